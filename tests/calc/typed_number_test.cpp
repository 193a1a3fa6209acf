// A field's text on a page in another language: a decimal number takes the page's separator,
// every other text stays as typed.
#include "typed_number.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
  const char* typed;
  const char* separator;
  const char* shown;
};

const Case kCases[] = {
    {"42,15", ".", "42.15"},
    {"42.15", ",", "42,15"},
    {"42.15", ".", "42.15"},
    {"-0,5", ".", "-0.5"},
    {"+,5", ".", "+.5"},
    {" 1,5 ", ".", " 1.5 "},
    // Whole numbers and texts that are not one decimal number, as typed.
    {"310", ".", "310"},
    {"", ".", ""},
    {"5,", ".", "5,"},
    {",", ".", ","},
    {"1,5x", ".", "1,5x"},
    {"1,2,3", ".", "1,2,3"},
    {"1 000,5", ".", "1 000,5"},
    {"2e3", ".", "2e3"},
    {"1,5e3", ".", "1,5e3"},
    {"--1,5", ".", "--1,5"},
};

TEST(TypedNumber, DecimalFieldsTakeThePagesSeparator) {
  for (const Case& c : kCases) {
    std::string shown = "=";
    AppendTypedNumber(shown, c.typed, c.separator);
    EXPECT_EQ(shown, std::string("=") + c.shown) << "typed '" << c.typed << "'";
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "qstring_printer.h"
#include "settings_file.h"

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(ParseCodeLine, ReadsWholeIntegers) {
  struct Case {
    const char* text;
    std::int32_t value;
  };
  const std::vector<Case> cases = {
      // decimal, with leading spaces and a sign
      {"3", 3},
      {" 3", 3},
      {"    3", 3},
      {"+5", 5},
      {"-1", -1},
      {" -7", -7},
      {"0", 0},
      {"-0", 0},
      {"007", 7},
      {"000000000000000000000000012", 12},
      {"276", 276},
      {"2147483647", kMax},
      {"-2147483648", kMin},
      // hexadecimal after each prefix, digits in either case, sign before the prefix
      {"$2", 2},
      {" $2", 2},
      {"$ff", 255},
      {"0x1F", 31},
      {"0X1f", 31},
      {"x1f", 31},
      {"X1F", 31},
      {"-$10", -16},
      {"+0x10", 16},
      {"$00000000000FF", 255},
      // hexadecimal takes any 32-bit pattern as a two's-complement value
      {"$7FFFFFFF", kMax},
      {"$80000000", kMin},
      {"$FFFFFFFF", -1},
      {"-$FFFFFFFF", 1},
      {"-$80000000", kMin},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseCodeLine(QString::fromUtf8(c.text)), c.value) << "text: '" << c.text << "'";
  }
}

TEST(ParseCodeLine, RejectsAnythingElse) {
  const std::vector<const char*> texts = {
      "",
      " ",
      // nothing may follow the number, and only spaces may precede it
      "3 ",
      "3\t",
      "\t3",
      " \t3",
      "\u00A03",  // a no-break space, then 3
      "12a",
      // not whole decimal integers
      "abc",
      "1.0",
      "1,0",
      "1e3",
      "\uFF13",  // a fullwidth digit three
      // signs and prefixes without digits, or in the wrong place
      "-",
      "+",
      "- 3",
      "+-3",
      "--3",
      "$",
      "0x",
      "x",
      "$-3",
      "$ 3",
      "0x$1",
      "00x1",
      "$g",
      "0b1",
      // outside the 32-bit range; must not wrap around
      "2147483648",
      "-2147483649",
      "4294967297",
      "99999999999999999999999999",
      "$100000000",
      "$1FFFFFFFF",
  };
  for (const char* text : texts) {
    EXPECT_EQ(ParseCodeLine(QString::fromUtf8(text)), std::nullopt) << "text: '" << text << "'";
  }
}

TEST(CodeLineErrorMessage, NamesTheTextAsItStands) {
  EXPECT_EQ(CodeLineErrorMessage(" 3 "), "' 3 ' is not a valid integer value");
  EXPECT_EQ(CodeLineErrorMessage(""), "'' is not a valid integer value");
  EXPECT_EQ(CodeLineErrorMessage("Кольцо %1"), "'Кольцо %1' is not a valid integer value");
}

}  // namespace

// Figures outside the report as plain decimal text: significant digits or decimals, the
// separator asked for, never an exponent, and no text too long for its buffer.
#include "decimal_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct Case {
  double value;
  Digits digits;
  const char* separator;
  const char* text;
};

constexpr Digits kFour = Digits::SignificantFigures(4);
constexpr Digits kSix = Digits::SignificantFigures(6);

TEST(DecimalText, Cases) {
  const Case kCases[] = {
      {1.60890484, kFour, ",", "1,609"},
      {1.60890484, kFour, ".", "1.609"},
      {0.0000123456, kFour, ".", "0.00001235"},  // small: no exponent
      {201113.1, kFour, ".", "201113"},          // large: the whole part stays
      {0.2, kFour, ",", "0,2"},                  // trailing zeros dropped
      {8.0, kFour, ",", "8"},
      {-12.3456, kFour, ".", "-12.35"},
      {0.0, kFour, ".", "0"},
      {-0.0, kSix, ".", "0"},
      {0.00000488889, kSix, ".", "0.00000488889"},
      {2.5, Digits::Decimals(0), ".", "2"},  // to nearest, ties to even
      {0.123456, Digits::Decimals(3), ",", "0,123"},
      {-0.0001, Digits::Decimals(2), ",", "0"},  // no negative zero
      {1.5, kFour, "", "15"},                    // an empty separator is the caller's
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(DecimalText(c.value, c.digits, c.separator), c.text) << c.value;
  }
}

TEST(DecimalText, ExtremesFitTheirBuffer) {
  const double largest = std::numeric_limits<double>::max();
  EXPECT_EQ(DecimalText(largest, Digits::Decimals(20)).size(), 309u);
  EXPECT_EQ(DecimalText(-largest, kSix).size(), 310u);
  const std::string tiny = DecimalText(std::numeric_limits<double>::denorm_min(), kSix);
  EXPECT_EQ(tiny.rfind("0.000", 0), 0u);
  EXPECT_EQ(tiny.substr(tiny.size() - 6), "494066");
  EXPECT_EQ(DecimalText(std::numeric_limits<double>::quiet_NaN(), kSix), "nan");
  EXPECT_EQ(DecimalText(-std::numeric_limits<double>::infinity(), kSix), "-inf");
}

}  // namespace

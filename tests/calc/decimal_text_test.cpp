// Figures outside the report as plain decimal text: significant digits or decimals, the
// separator asked for, never an exponent, and no text too long for its buffer.
#include "decimal_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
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

// Every double, however large or small, written in full and reading back as itself to six
// significant digits (the analysis figures of the tool: 1e70 °C, a current of 4.9e-324 A).
TEST(DecimalText, ExtremesReadBack) {
  const double largest = std::numeric_limits<double>::max();
  const double kCases[] = {1e70,   1e300,    -1e300,    largest, -largest,
                           1e-300, 4.9e-324, -4.9e-324, 17.24281};
  for (const double value : kCases) {
    SCOPED_TRACE(value);
    const std::string text = DecimalText(value, kSix);
    EXPECT_EQ(text.find_first_not_of("-0123456789."), std::string::npos) << text;
    EXPECT_NEAR(std::strtod(text.c_str(), nullptr), value, std::abs(value) * 1e-5) << text;
  }
}

}  // namespace

// The figures of vusko2-report's analysis as text: every double in full, whatever its size,
// reading back as the number to six significant digits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "report_analysis.h"

namespace {

TEST(PlainNumber, Ordinary) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"},
      {1, "1"},
      {17.24281, "17.2428"},
      {-4.6e-8, "-0.000000046"},
      {0.5, "0.5"},
      {123456.7, "123457"},
      {1e-5, "0.00001"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(PlainNumber(value), text) << value;
}

TEST(PlainNumber, AtTheExtremes) {
  const double largest = std::numeric_limits<double>::max();
  const double cases[] = {1e70, 1e300, -1e300, largest, -largest, 1e-300, 4.9e-324, -4.9e-324};
  for (const double value : cases) {
    const std::string text = PlainNumber(value);
    SCOPED_TRACE(value);
    EXPECT_EQ(text.find_first_not_of("-0123456789."), std::string::npos) << text;
    const double back = std::strtod(text.c_str(), nullptr);
    EXPECT_NEAR(back, value, std::abs(value) * 1e-5) << text;
  }
}

}  // namespace

#include "number_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Case {
  long double value;
  const char* text;
};

TEST(NumberText, FormatsWithACommaSeparator) {
  const std::vector<Case> cases = {
      {0.5L, "0,5"},
      {2.0L / 3.0L, "0,666666666666667"},
      {1e-4L, "0,0001"},
      {5e-5L, "5E-5"},
      {1e14L, "100000000000000"},
      {1e15L, "1E15"},
      {-0.25L, "-0,25"},
      {1.5e-7L, "1,5E-7"},
      {2.5e20L, "2,5E20"},
      {0.0L, "0"},
      {-0.0L, "0"},
      {1.0L, "1"},
      {-12.0L, "-12"},
      {7.854L, "7,854"},
      {0.1, "0,1"},  // the double nearest 0.1
      {4.0L / 3.0L * 1000, "1333,33333333333"},
      {123456789012345678.0L, "1,23456789012346E17"},
      {120000.0L, "120000"},
      {1234.5L, "1234,5"},
      {0.001234L, "0,001234"},
      {-5e-5L, "-5E-5"},
      {1e-300L, "1E-300"},
      {1e300L, "1E300"},
      {999999999999999.5L, "1E15"},  // rounding up carries into a new digit
      {99999.99999999999999L, "100000"},
      {0.00009999999999999999L, "0,0001"},  // rounds up into fixed notation
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberText(c.value), c.text) << static_cast<double>(c.value);
  }
}

TEST(NumberText, RoundsToEighteenDigitsBeforeCuttingToFifteen) {
  // 18 digits give ...345500, whose sixteenth digit 5 rounds up; rounding straight to 15
  // digits would give ...345.
  EXPECT_EQ(NumberText(1.2345678901234549999L), "1,23456789012346");
  // A sixteenth digit of 4 rounds down.
  EXPECT_EQ(NumberText(1.2345678901234544999L), "1,23456789012345");
}

TEST(NumberText, UsesTheGivenSeparator) {
  EXPECT_EQ(NumberText(2.5L, "."), "2.5");
  EXPECT_EQ(NumberText(1.5e-7L, "."), "1.5E-7");
  EXPECT_EQ(NumberText(0.0001L, "."), "0.0001");
  EXPECT_EQ(NumberText(3.0L, "."), "3");
}

}  // namespace

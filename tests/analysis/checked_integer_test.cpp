// Counts worked out in doubles become integers only where the integer holds them: at the
// edges of each type's range, and for NaN and the infinities, which no cast may take.
#include "checked_integer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(CheckedInteger, HoldsWhatTheTypeHoldsAndNothingElse) {
  const struct {
    double value;
    std::optional<std::int64_t> asInt;  // as int, widened for the table
  } intCases[] = {
      {0, 0},
      {-0.0, 0},
      {2.9, 2},
      {-2.9, -2},
      {2147483647.9, 2147483647},
      {2147483648.0, std::nullopt},
      {-2147483648.9, -2147483648LL},
      {-2147483649.0, std::nullopt},
      {1e300, std::nullopt},
      {kInf, std::nullopt},
      {-kInf, std::nullopt},
      {kNan, std::nullopt},
  };
  for (const auto& c : intCases) {
    const std::optional<int> got = CheckedInteger<int>(c.value);
    EXPECT_EQ(got.has_value(), c.asInt.has_value()) << c.value;
    if (got && c.asInt) {
      EXPECT_EQ(*got, *c.asInt) << c.value;
    }
  }
  // Sizes: nothing below zero; 2^64 and beyond are past the type.
  EXPECT_EQ(CheckedInteger<std::size_t>(-0.9), std::optional<std::size_t>(0));
  EXPECT_FALSE(CheckedInteger<std::size_t>(-1.0));
  EXPECT_FALSE(CheckedInteger<std::size_t>(std::ldexp(1.0, 64)));
  EXPECT_EQ(CheckedInteger<std::size_t>(std::ldexp(1.0, 63)),
            std::optional<std::size_t>(std::size_t{1} << 63));
  EXPECT_FALSE(CheckedInteger<std::int64_t>(std::ldexp(1.0, 63)));
  EXPECT_EQ(CheckedInteger<std::int64_t>(-std::ldexp(1.0, 63)),
            std::optional<std::int64_t>(std::numeric_limits<std::int64_t>::min()));
}

TEST(CheckedInteger, ClampedHoldsTheBoundsAndNanAtTheLeast) {
  const struct {
    double value;
    int expected;
  } cases[] = {{kNan, 1}, {-kInf, 1}, {-5, 1},      {1.5, 1},
               {7.9, 7},  {99, 99},   {1e300, 100}, {kInf, 100}};
  for (const auto& c : cases) EXPECT_EQ(ClampedInteger(c.value, 1, 100), c.expected) << c.value;
}

}  // namespace

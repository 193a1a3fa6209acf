// The report's digits by whole-number arithmetic give what the C library's conversion gives,
// across the range the arithmetic covers, on its edges and on exact ties.
#include "taken_digits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr long double kExactFrom = 1e-9L;
constexpr long double kExactBelow = 1e17L;

bool InExactRange(long double v) {
  return v >= kExactFrom && v < kExactBelow;
}

// Both conversions of `v`; the arithmetic must reach it.
void ExpectSameDigits(long double v) {
  const std::optional<TakenDigits> exact = ExactTakenDigits(v);
  ASSERT_TRUE(exact.has_value()) << static_cast<double>(v);
  const TakenDigits printed = PrintedTakenDigits(v);
  ASSERT_EQ(exact->digits, printed.digits) << static_cast<double>(v);
  ASSERT_EQ(exact->exponent, printed.exponent) << static_cast<double>(v);
}

TEST(TakenDigits, MatchTheLibraryOnAMillionRandomMagnitudes) {
  std::mt19937_64 random(20261218);
  std::uniform_int_distribution<int> binaryExponent(-30, 57);
  constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
  int checked = 0;
  while (checked < 1'000'000) {
    const long double v =
        std::ldexp(static_cast<long double>(random() | kTopBit), binaryExponent(random) - 63);
    if (!InExactRange(v)) continue;
    ExpectSameDigits(v);
    ++checked;
  }
}

// The report prints figures rounded to a step: whole numbers times 0.001, 0.01, 0.00001
// at the calculation's precision, and doubles stored from the calculation.
TEST(TakenDigits, MatchTheLibraryOnRoundedFigures) {
  const long double steps[] = {0.001L, 0.01L, 0.00001L, 1.0L};
  std::mt19937_64 random(7);
  std::uniform_int_distribution<std::int64_t> whole(1, 10'000'000'000);
  for (const long double step : steps) {
    for (int i = 0; i < 50'000; ++i) {
      const long double v = static_cast<long double>(whole(random)) * step;
      if (InExactRange(v)) ExpectSameDigits(v);
      const long double stored = static_cast<double>(v);
      if (InExactRange(stored)) ExpectSameDigits(stored);
    }
  }
}

// Magnitudes whose scaled value is exactly halfway between two 18-digit numbers: odd × 2^-(s+1)
// times 10^s ends in .5. The tie goes to the even last digit.
TEST(TakenDigits, TiesGoToTheEvenDigitAsTheLibraryHasThem) {
  std::mt19937_64 random(11);
  int ties = 0;
  for (int scale = 1; scale <= 27; ++scale) {
    const long double fivePower = std::pow(5.0L, scale);
    // odd × 5^scale / 2 from 10^17 up to below 10^18
    const long double low = 2e17L / fivePower;
    const long double high = 2e18L / fivePower;
    if (high - low < 4) continue;
    std::uniform_int_distribution<std::uint64_t> odd(static_cast<std::uint64_t>(std::ceil(low)),
                                                     static_cast<std::uint64_t>(high) - 1);
    for (int i = 0; i < 200; ++i) {
      const std::uint64_t m = odd(random) | 1;
      const long double v = std::ldexp(static_cast<long double>(m), -(scale + 1));
      if (!InExactRange(v) || static_cast<long double>(m) < low) continue;
      ExpectSameDigits(v);
      const std::optional<TakenDigits> exact = ExactTakenDigits(v);
      EXPECT_EQ(exact->digits % 2, 0u) << static_cast<double>(v);
      ++ties;
    }
  }
  EXPECT_GT(ties, 1000);
}

// Around powers of ten and the range's ends, where the first guess of the decimal exponent
// is off by one and where rounding carries into a new leading digit.
TEST(TakenDigits, MatchTheLibraryAroundPowersOfTen) {
  for (int power = -9; power <= 16; ++power) {
    const long double ten = std::pow(10.0L, power);
    long double below = ten;
    long double above = ten;
    for (int step = 0; step < 40; ++step) {
      below = std::nextafter(below, 0.0L);
      above = std::nextafter(above, kExactBelow);
      for (const long double v : {below, ten, above}) {
        if (InExactRange(v)) ExpectSameDigits(v);
      }
    }
  }
  const long double nines = std::nextafter(1.0L, 0.0L);  // 0.99...9945: rounds up to 1.00...0
  ExpectSameDigits(nines);
  EXPECT_EQ(ExactTakenDigits(nines), (TakenDigits{100'000'000'000'000'000, 1}));
}

TEST(TakenDigits, BeyondTheRangeTheLibraryConverts) {
  const std::vector<long double> beyond = {
      std::nextafter(kExactFrom, 0.0L), 1.5e-10L, 1e-300L, kExactBelow, 2.5e20L, 1e300L,
      std::ldexp(1.0L, 16000)};
  for (const long double v : beyond) {
    EXPECT_FALSE(ExactTakenDigits(v).has_value()) << static_cast<double>(v);
    EXPECT_EQ(TakeDigits(v), PrintedTakenDigits(v)) << static_cast<double>(v);
  }
  EXPECT_EQ(TakeDigits(2.5e20L), (TakenDigits{250'000'000'000'000'000, 21}));
}

}  // namespace

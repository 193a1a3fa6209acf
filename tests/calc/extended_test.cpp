/*
 * Checks arithmetic on Ext, where an operation throws a CalcError instead of handing back an
 * infinity, a NaN or an integer out of range. A table of faulting operations is set against values
 * just inside the limits, which must pass. The other tests fix the rounding, halves to even, and
 * the extra precision over double. The expected values need a long double with a 64-bit
 * significand.
 */
#include "extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <vector>

#include "calc_error.h"

namespace {

struct Fault {
  const char* what;
  std::function<void()> operation;
  CalcError::Kind kind;
};

TEST(Extended, TrapsTheFaultsOfTheArithmeticUnit) {
  // An ordinary value for a long double that reaches about 1.2e4932, while its square, 1e8000, is
  // beyond it.
  const Ext big = 1e4000L;
  const std::vector<Fault> faults = {
      {"1 / 0", [] { (void)(Ext(1) / Ext(0)); }, CalcError::Kind::DivisionByZero},
      {"-1 / -0", [] { (void)(Ext(-1) / Ext(-0.0L)); }, CalcError::Kind::DivisionByZero},
      {"0 / 0", [] { (void)(Ext(0) / Ext(0)); }, CalcError::Kind::InvalidOperation},
      {"sqrt(-1e-300)", [] { (void)Sqrt(Ext(-1e-300L)); }, CalcError::Kind::InvalidOperation},
      {"round(2^63)", [] { (void)Round(Ext(9223372036854775808.0L)); },
       CalcError::Kind::InvalidOperation},
      {"round(2^63 - 0.5)", [] { (void)Round(Ext(9223372036854775807.5L)); },
       CalcError::Kind::InvalidOperation},
      {"round(-2^63 - 1)", [] { (void)Round(Ext(-9223372036854775809.0L)); },
       CalcError::Kind::InvalidOperation},
      {"big * big", [big] { (void)(big * big); }, CalcError::Kind::Overflow},
      {"big / tiny", [big] { (void)(big / Ext(1e-4000L)); }, CalcError::Kind::Overflow},
      {"store 1e309", [] { (void)Store(Ext(1e309L)); }, CalcError::Kind::Overflow},
      {"store -1e309", [] { (void)Store(Ext(-1e309L)); }, CalcError::Kind::Overflow},
  };
  for (const auto& fault : faults) {
    // ADD_FAILURE records the failure and goes on, so an operation that does not throw leaves the
    // rest of the table to be tried.
    try {
      fault.operation();
      ADD_FAILURE() << fault.what << " did not fault";
    } catch (const CalcError& error) {
      EXPECT_EQ(error.kind(), fault.kind) << fault.what;
    }
  }
}

// Round takes -2^63 to 2^63 - 1. Half above that upper limit ties to the even 2^63 and faults, as
// the table above expects.
TEST(Extended, UnderflowAndTheEdgesOfTheRangesPass) {
  EXPECT_EQ(Store(Ext(1e-400L)), 0.0);
  EXPECT_EQ(Store(Ext(DBL_MAX)), DBL_MAX);
  EXPECT_EQ(Round(Ext(-9223372036854775808.0L)).value(), -9223372036854775808.0L);
  EXPECT_EQ(Round(Ext(9223372036854775807.0L)).value(), 9223372036854775807.0L);
  EXPECT_EQ(Sqrt(Ext(-0.0L)).value(), 0.0L);
  EXPECT_EQ((Ext(1e-4000L) * Ext(1e-4000L)).value(), 0.0L);
}

TEST(Extended, RoundsHalvesToEven) {
  const std::vector<std::pair<long double, long double>> cases = {
      {0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {-0.5L, 0}, {-1.5L, -2}, {2.4999L, 2}, {2.5001L, 3}};
  for (const auto& [x, expected] : cases) EXPECT_EQ(Round(Ext(x)).value(), expected) << (double)x;
}

TEST(Extended, CarriesSixtyFourBitsOfSignificand) {
  // A stored 0.4 times 10 lies a little above 4 at extended precision, so adding one half
  // rounds up to 5; at double precision the product is exactly 4 and the tie goes to 4.
  const double stored = 0.4;
  EXPECT_EQ(Round(Ext(stored) * 10 + Ext(0.5L)).value(), 5.0L);
  EXPECT_EQ(std::nearbyint(stored * 10 + 0.5), 4.0);
  EXPECT_EQ(constants::kTenth, 0.1L);
  // A double literal widened to long double keeps the double's error, so the constant needs a long
  // double literal.
  EXPECT_NE(static_cast<long double>(0.1), constants::kTenth);
}

}  // namespace

namespace {

TEST(Extended, StoringRoundsToTheLargestDoubleUpToHalfAUnitBeyondIt) {
  const long double halfUnit = std::ldexp(1.0L, 970);  // half the spacing at DBL_MAX
  EXPECT_EQ(Store(Ext(static_cast<long double>(DBL_MAX) + halfUnit / 2)), DBL_MAX);
  EXPECT_EQ(Store(Ext(-(static_cast<long double>(DBL_MAX) + halfUnit / 2))), -DBL_MAX);
  // DBL_MAX has an odd significand, so the exact halfway value ties away from it, to 2^1024, and
  // overflows.
  for (long double beyond : {static_cast<long double>(DBL_MAX) + halfUnit, 1e400L, -1e400L}) {
    try {
      Store(Ext(beyond));
      ADD_FAILURE() << "no overflow";
    } catch (const CalcError& error) {
      EXPECT_EQ(error.kind(), CalcError::Kind::Overflow);
    }
  }
}

}  // namespace

#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>

// Extended-precision arithmetic (64-bit significand, round to nearest, ties to even) that
// traps like the arithmetic unit the calculation was designed for: division by zero,
// invalid operations and overflow end the run with a CalcError at the first faulting
// operation; underflow and inexact results pass silently.
//
// Every value is finite: a fault is raised before an infinity or a NaN can be produced.
class Ext {
 public:
  constexpr Ext() = default;
  constexpr Ext(long double value) : value_(value) {}
  constexpr Ext(double value) : value_(value) {}
  constexpr Ext(int value) : value_(value) {}

  constexpr long double value() const { return value_; }

  // Inline, as most of a run's time is these few operations; a fault leaves through a call.
  friend Ext operator+(Ext a, Ext b) { return Checked(a.value_ + b.value_); }
  friend Ext operator-(Ext a, Ext b) { return Checked(a.value_ - b.value_); }
  friend Ext operator*(Ext a, Ext b) { return Checked(a.value_ * b.value_); }
  friend Ext operator/(Ext a, Ext b) {
    if (b.value_ == 0) ThrowDivisionFault(a.value_);
    return Checked(a.value_ / b.value_);
  }

  friend constexpr bool operator==(Ext a, Ext b) { return a.value_ == b.value_; }
  friend constexpr bool operator<(Ext a, Ext b) { return a.value_ < b.value_; }
  friend constexpr bool operator>(Ext a, Ext b) { return a.value_ > b.value_; }
  friend constexpr bool operator<=(Ext a, Ext b) { return a.value_ <= b.value_; }
  friend constexpr bool operator>=(Ext a, Ext b) { return a.value_ >= b.value_; }

 private:
  // A result of + - * or / on finite operands: infinite only by overflow, NaN only by an
  // invalid operation.
  static Ext Checked(long double result) {
    if (!std::isfinite(result)) [[unlikely]]
      ThrowFault(result);
    return Ext(result);
  }
  // Throws the CalcError of a result that is not finite.
  [[noreturn, gnu::cold]] static void ThrowFault(long double result);
  // Throws the CalcError of a division by zero: 0 / 0 is an invalid operation.
  [[noreturn, gnu::cold]] static void ThrowDivisionFault(long double dividend);
  [[noreturn, gnu::cold]] static void ThrowInvalidOperation();
  [[noreturn, gnu::cold]] static void ThrowOverflow();

  friend Ext Round(Ext x);
  friend double Store(Ext x);

  long double value_ = 0;
};

// The decimal constants of the calculation, each the nearest extended-precision value.
namespace constants {
inline constexpr long double kPi = 3.141592653589793238462643383279502884L;
inline constexpr long double kTenth = 0.1L;
inline constexpr long double kThousandth = 0.001L;
inline constexpr long double kHundredth = 0.01L;
inline constexpr long double kHundredThousandth = 0.00001L;
inline constexpr long double kMillionth = 0.000001L;
inline constexpr long double kSpikeFactor = 0.965L;
inline constexpr long double kUpperBoundFactor = 1.3L;
inline constexpr long double kMagneticFactor = 0.26L;
inline constexpr long double kTurnAllowance = 0.4L;
inline constexpr long double kWindingDiameterFactor = 1.2L;
inline constexpr long double kElevenNinths = 11.0L / 9.0L;
inline constexpr long double kTwentyNinths = 20.0L / 9.0L;
}  // namespace constants

// The square root of 2 at extended precision.
Ext SquareRootOfTwo();

// Square root; a negative operand is an invalid operation.
Ext Sqrt(Ext x);

// The nearest whole number, ties to the even one, as a signed 64-bit integer used again
// as a number; a value outside the 64-bit integer range is an invalid operation.
inline Ext Round(Ext x) {
  // rint rounds in the current mode, which is always to nearest with ties to even; unlike
  // nearbyint it does not save and restore the floating-point environment on every call.
  const long double rounded = std::rint(x.value());
  constexpr long double kTwoTo63 = 9223372036854775808.0L;
  if (!(rounded >= -kTwoTo63 && rounded < kTwoTo63)) [[unlikely]]
    Ext::ThrowInvalidOperation();
  return Ext(rounded);
}

// Rounds to a 64-bit float, as when a value is stored into the calculation state;
// a value beyond the 64-bit float range is an overflow.
inline double Store(Ext x) {
  // Values from the largest double up to half a unit in its last place round down to it;
  // from there on (the tie included, its significand being odd) rounding gives infinity.
  constexpr long double kOverflowsFrom =
      static_cast<long double>(DBL_MAX) + 0x1p970L;  // 2^(1024 - 53 - 1)
  static_assert(DBL_MAX_EXP - DBL_MANT_DIG - 1 == 970);
  if (std::fabs(x.value()) >= kOverflowsFrom) [[unlikely]]
    Ext::ThrowOverflow();
  return static_cast<double>(x.value());
}

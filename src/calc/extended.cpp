#include "extended.h"

#include <cfloat>
#include <cmath>

#include "calc_error.h"

void Ext::ThrowFault(long double result) {
  if (std::isnan(result)) throw CalcError::InvalidOperation();
  throw CalcError::Overflow();
}

void Ext::ThrowDivisionFault(long double dividend) {
  if (dividend == 0) throw CalcError::InvalidOperation();
  throw CalcError::DivisionByZero();
}

Ext SquareRootOfTwo() {
  static const long double root = std::sqrt(2.0L);
  return Ext(root);
}

Ext Sqrt(Ext x) {
  if (x.value() < 0) throw CalcError::InvalidOperation();
  return Ext(std::sqrt(x.value()));
}

Ext Round(Ext x) {
  // rint rounds in the current mode, which is always to nearest with ties to even; unlike
  // nearbyint it does not save and restore the floating-point environment on every call.
  const long double rounded = std::rint(x.value());
  constexpr long double kTwoTo63 = 9223372036854775808.0L;
  if (!(rounded >= -kTwoTo63 && rounded < kTwoTo63)) throw CalcError::InvalidOperation();
  return Ext(rounded);
}

double Store(Ext x) {
  // Values from the largest double up to half a unit in its last place round down to it;
  // from there on (the tie included, its significand being odd) rounding gives infinity.
  constexpr long double kLargest = DBL_MAX;
  const long double overflowsFrom = kLargest + std::ldexp(1.0L, DBL_MAX_EXP - DBL_MANT_DIG - 1);
  if (std::fabs(x.value()) >= overflowsFrom) throw CalcError::Overflow();
  return static_cast<double>(x.value());
}

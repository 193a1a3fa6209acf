/*
 * Keeps the throwing ends of the inline arithmetic out of line, together with the square roots,
 * whose results go unchecked because the root of a finite non-negative number is finite.
 */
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
  // Negative zero is not below 0, so it passes.
  if (x.value() < 0) throw CalcError::InvalidOperation();
  return Ext(std::sqrt(x.value()));
}

void Ext::ThrowInvalidOperation() {
  throw CalcError::InvalidOperation();
}

void Ext::ThrowOverflow() {
  throw CalcError::Overflow();
}

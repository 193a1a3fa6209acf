#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

// A count worked out in doubles (turns, layers, strands, harmonics) as an integer. A double
// the integer type cannot hold, NaN or infinite included, is no count at all: converting it
// as it stands is undefined, so every such conversion of the analysis and the adviser comes
// here, and the caller says what a figure past the type means.

// `value` truncated toward zero, as a cast would; nothing when the result is NaN or lies
// outside `Integer`'s range.
template <typename Integer>
std::optional<Integer> CheckedInteger(double value) {
  static_assert(std::is_integral_v<Integer>);
  using Limits = std::numeric_limits<Integer>;
  // Both bounds are 0 or a power of two, which a double holds exactly.
  constexpr double kLowest = static_cast<double>(Limits::lowest());
  const double above = std::ldexp(1.0, Limits::digits);  // one past the largest
  const double whole = std::trunc(value);
  if (!(whole >= kLowest && whole < above)) return std::nullopt;
  return static_cast<Integer>(whole);
}

// `value` truncated toward zero and held within `least` to `most`; NaN gives `least`.
template <typename Integer>
Integer ClampedInteger(double value, Integer least, Integer most) {
  if (!(value > static_cast<double>(least))) return least;
  if (value >= static_cast<double>(most)) return most;
  return *CheckedInteger<Integer>(value);
}

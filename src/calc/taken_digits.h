#pragma once

#include <cstdint>
#include <optional>

// The first 18 significant decimal digits of a positive finite number, taken to nearest
// (a tie to the even last digit) from its exact binary value: `digits` holds them as a whole
// number from 10^17 up to below 10^18, and the number is 0.d1d2...d18 × 10^exponent.
struct TakenDigits {
  std::uint64_t digits = 0;
  int exponent = 0;

  friend bool operator==(const TakenDigits&, const TakenDigits&) = default;
};

inline constexpr int kTakenDigitCount = 18;

// By whole-number arithmetic, for magnitudes from 1E-9 up to below 1E17 (every number a
// report shows in fixed notation, and more); nothing outside that range.
std::optional<TakenDigits> ExactTakenDigits(long double magnitude);

// By the C library's conversion, for any positive finite magnitude.
TakenDigits PrintedTakenDigits(long double magnitude);

// Either way: the whole-number arithmetic where it reaches, the C library beyond it.
TakenDigits TakeDigits(long double magnitude);

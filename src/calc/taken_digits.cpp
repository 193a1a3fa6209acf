#include "taken_digits.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the calculation's extended precision: a 64-bit significand, bit 63 set");

__extension__ typedef unsigned __int128 Wide;  // GCC and Clang on x86-64

constexpr std::uint64_t kLowestTaken = 100'000'000'000'000'000;   // 10^17
constexpr std::uint64_t kAboveTaken = 1'000'000'000'000'000'000;  // 10^18
constexpr long double kExactFrom = 1e-9L;
constexpr long double kExactBelow = 1e17L;
// The widest scale the range needs: 18 digits before the point for 1E-9 and a little below.
constexpr int kMostScale = 27;
constexpr int kExponentBias = 16383;
constexpr int kSignificandBits = 64;

constexpr std::array<std::uint64_t, kMostScale + 1> PowersOfFive() {
  std::array<std::uint64_t, kMostScale + 1> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& p : powers) {
    p = power;
    power *= 5;
  }
  return powers;
}
constexpr auto kPowersOfFive = PowersOfFive();  // 5^27 < 2^63: a product fits 127 bits

struct Binary {
  std::uint64_t significand;  // bit 63 set for a normal number
  int exponent;               // the number lies in [2^exponent, 2^(exponent + 1))
};

Binary Decompose(long double magnitude) {
  std::uint64_t significand = 0;
  std::uint16_t signAndExponent = 0;
  std::memcpy(&significand, &magnitude, sizeof significand);
  std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&magnitude) + sizeof significand,
              sizeof signAndExponent);
  return {significand, (signAndExponent & 0x7fff) - kExponentBias};
}

// floor(exponent × log10 2), give or take one; the caller corrects it.
int DecimalExponentOf(int binaryExponent) {
  constexpr int kLog10Of2Times2To18 = 78913;
  return (binaryExponent * kLog10Of2Times2To18) >> 18;
}

}  // namespace

std::optional<TakenDigits> ExactTakenDigits(long double magnitude) {
  if (!(magnitude >= kExactFrom && magnitude < kExactBelow)) return std::nullopt;
  const Binary binary = Decompose(magnitude);
  int decimal = DecimalExponentOf(binary.exponent);  // the magnitude is about 10^decimal
  for (;;) {
    // magnitude × 10^scale = significand × 5^scale × 2^(scale + exponent - 63), with 18
    // digits before the point when the decimal exponent is right.
    const int scale = kTakenDigitCount - 1 - decimal;
    if (scale < 0 || scale > kMostScale) return std::nullopt;
    const Wide product = Wide{binary.significand} * kPowersOfFive[static_cast<std::size_t>(scale)];
    const int shift = (kSignificandBits - 1) - binary.exponent - scale;
    if (shift <= 0 || shift >= 127) return std::nullopt;
    const Wide whole = product >> shift;
    if (whole < kLowestTaken) {
      --decimal;
      continue;
    }
    if (whole >= kAboveTaken) {
      ++decimal;
      continue;
    }
    const Wide rest = product & ((Wide{1} << shift) - 1);
    const Wide half = Wide{1} << (shift - 1);
    auto digits = static_cast<std::uint64_t>(whole);
    if (rest > half || (rest == half && (digits & 1) != 0)) ++digits;
    if (digits == kAboveTaken) {  // 99...9 and more rounds up to 10...0
      digits = kLowestTaken;
      ++decimal;
    }
    return TakenDigits{digits, decimal + 1};
  }
}

TakenDigits PrintedTakenDigits(long double magnitude) {
  // "d.ddddddddddddddddde±x"
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*Le", kTakenDigitCount - 1, magnitude);
  TakenDigits taken;
  taken.digits = static_cast<std::uint64_t>(buffer[0] - '0');
  for (int i = 0; i < kTakenDigitCount - 1; ++i) {
    taken.digits = taken.digits * 10 + static_cast<std::uint64_t>(buffer[2 + i] - '0');
  }
  taken.exponent = std::atoi(buffer + 2 + (kTakenDigitCount - 1) + 1) + 1;  // 0.d1d2... form
  return taken;
}

TakenDigits TakeDigits(long double magnitude) {
  if (const std::optional<TakenDigits> exact = ExactTakenDigits(magnitude)) return *exact;
  return PrintedTakenDigits(magnitude);
}

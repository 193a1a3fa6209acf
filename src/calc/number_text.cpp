#include "number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "taken_digits.h"

namespace {

constexpr int kShownDigits = 15;             // digits kept, rounding up on a following 5 or more
constexpr std::uint64_t kCutDivisor = 1000;  // 10^(taken - shown)
constexpr std::uint64_t kHalfCut = kCutDivisor / 2;
constexpr std::uint64_t kAboveShown = 1'000'000'000'000'000;  // 10^15
static_assert(kTakenDigitCount - kShownDigits == 3, "the cut divides by 10^3");

// The decimal digits of a magnitude: d1 d2 ... dn with the magnitude 0.d1d2...dn × 10^exponent.
struct Digits {
  std::array<char, kShownDigits> digits;
  int count = 0;
  int exponent = 0;
};

constexpr std::array<char, 200> TwoDigitTable() {
  std::array<char, 200> table{};
  for (int i = 0; i < 100; ++i) {
    table[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    table[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return table;
}
constexpr auto kTwoDigits = TwoDigitTable();

// Eight decimal digits of `n` below 10^8, leading zeros included: four pairs, found apart
// from one another rather than one after the other.
void WriteEightDigits(std::uint32_t n, char* to) {
  const std::uint32_t high = n / 10000;
  const std::uint32_t low = n % 10000;
  std::memcpy(to, &kTwoDigits[2 * (high / 100)], 2);
  std::memcpy(to + 2, &kTwoDigits[2 * (high % 100)], 2);
  std::memcpy(to + 4, &kTwoDigits[2 * (low / 100)], 2);
  std::memcpy(to + 6, &kTwoDigits[2 * (low % 100)], 2);
}

// The taken digits rounded to the shown precision, on the sixteenth digit alone: at most
// kShownDigits digits without trailing zeros, the exponent one up when rounding up carries
// into a new leading digit.
Digits ShownDigits(long double magnitude) {
  const TakenDigits taken = TakeDigits(magnitude);
  std::uint64_t shown = taken.digits / kCutDivisor;
  Digits d;
  d.exponent = taken.exponent;
  if (taken.digits % kCutDivisor >= kHalfCut && ++shown == kAboveShown) {
    shown = kAboveShown / 10;  // 99...9 rounds up to 10...0
    ++d.exponent;
  }
  // Sixteen digits, a zero first, in two parts of 32 bits.
  constexpr std::uint64_t kLowPart = 100'000'000;
  std::array<char, kShownDigits + 1> sixteen;
  WriteEightDigits(static_cast<std::uint32_t>(shown / kLowPart), sixteen.data());
  WriteEightDigits(static_cast<std::uint32_t>(shown % kLowPart), sixteen.data() + 8);
  std::memcpy(d.digits.data(), sixteen.data() + 1, kShownDigits);
  d.count = kShownDigits;
  while (d.digits[static_cast<std::size_t>(d.count - 1)] == '0') --d.count;  // d1 is not 0
  return d;
}

}  // namespace

std::string NumberText(long double value, const std::string& decimalSeparator) {
  std::string text;
  AppendNumberText(text, value, decimalSeparator);
  return text;
}

void AppendNumberText(std::string& text, long double value, std::string_view decimalSeparator) {
  if (value == 0) {
    text += '0';
    return;
  }
  if (std::isnan(value)) {
    text += "NAN";
    return;
  }
  if (std::isinf(value)) {
    text += value < 0 ? "-INF" : "INF";
    return;
  }
  const Digits d = ShownDigits(std::fabs(value));
  const char* digits = d.digits.data();
  const int exponent = d.exponent;
  const int count = d.count;

  // The text before the separator and after it, each made in place, then added at once.
  constexpr std::size_t kLongestPart = 32;
  std::array<char, kLongestPart> before;
  std::array<char, kLongestPart> after;
  char* b = before.data();
  char* a = after.data();
  const auto put = [](char*& to, const char* from, int n) {
    std::memcpy(to, from, static_cast<std::size_t>(n));
    to += n;
  };
  if (value < 0) *b++ = '-';
  if (exponent >= -3 && exponent <= 15) {
    if (exponent >= 1) {
      if (count <= exponent) {
        put(b, digits, count);
        b = std::fill_n(b, exponent - count, '0');
      } else {
        put(b, digits, exponent);
        put(a, digits + exponent, count - exponent);
      }
    } else {
      *b++ = '0';
      a = std::fill_n(a, -exponent, '0');
      put(a, digits, count);
    }
  } else {
    *b++ = digits[0];
    char*& mark = count > 1 ? a : b;  // the exponent ends what the text has
    put(a, digits + 1, count - 1);
    *mark++ = 'E';
    mark = std::to_chars(mark, mark + 8, exponent - 1).ptr;
  }
  text.append(before.data(), b);
  if (a != after.data()) {
    text += decimalSeparator;
    text.append(after.data(), a);
  }
}

#include "number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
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
  d.count = kShownDigits;
  while (shown % 10 == 0) {  // the leading digit is never zero
    shown /= 10;
    --d.count;
  }
  for (int i = d.count - 1; i >= 0; --i) {
    d.digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + shown % 10);
    shown /= 10;
  }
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
  const std::string_view digits(d.digits.data(), static_cast<std::size_t>(d.count));
  const int exponent = d.exponent;
  const int count = d.count;

  if (value < 0) text += '-';
  if (exponent >= -3 && exponent <= 15) {
    if (exponent >= 1) {
      if (count <= exponent) {
        text += digits;
        text.append(static_cast<std::size_t>(exponent - count), '0');
      } else {
        text += digits.substr(0, static_cast<std::size_t>(exponent));
        text += decimalSeparator;
        text += digits.substr(static_cast<std::size_t>(exponent));
      }
    } else {
      text += '0';
      text += decimalSeparator;
      text.append(static_cast<std::size_t>(-exponent), '0');
      text += digits;
    }
  } else {
    text += digits[0];
    if (count > 1) {
      text += decimalSeparator;
      text += digits.substr(1);
    }
    text += 'E';
    char exponentText[8];
    const auto written =
        std::to_chars(std::begin(exponentText), std::end(exponentText), exponent - 1);
    text.append(exponentText, written.ptr);
  }
}

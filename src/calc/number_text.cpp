#include "number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

constexpr int kTakenDigits = 18;  // digits taken to nearest from the binary value
constexpr int kShownDigits = 15;  // digits kept, rounding up on a following 5 or more

// The decimal digits of a magnitude: d1 d2 ... dn with the magnitude 0.d1d2...dn × 10^exponent.
struct Digits {
  std::array<char, kTakenDigits> digits;
  int count = 0;
  int exponent = 0;
};

// Rounds digits taken to kTakenDigits to the shown precision: at most kShownDigits digits
// without trailing zeros, the exponent one up when rounding up carries into a new leading
// digit.
void CutToShownDigits(Digits& d) {
  const bool roundUp = d.digits[kShownDigits] >= '5';
  d.count = kShownDigits;
  if (roundUp) {
    int i = kShownDigits - 1;
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
      d.digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++d.digits[static_cast<std::size_t>(i)];
    } else {
      d.digits[0] = '1';  // 99...9 rounds up to 10...0
      ++d.exponent;
    }
  }
  while (d.count > 0 && d.digits[static_cast<std::size_t>(d.count - 1)] == '0') --d.count;
}

// The magnitude to kTakenDigits significant digits, nearest, then cut to the shown ones.
Digits ShownDigits(long double magnitude) {
  // "d.ddddddddddddddddde±x"
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*Le", kTakenDigits - 1, magnitude);
  Digits d;
  d.digits[0] = buffer[0];
  std::memcpy(d.digits.data() + 1, buffer + 2, kTakenDigits - 1);
  d.exponent = std::atoi(buffer + 2 + (kTakenDigits - 1) + 1) + 1;  // 0.d1d2... form
  CutToShownDigits(d);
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

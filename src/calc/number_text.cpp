#include "number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kTakenDigits = 18;  // digits taken to nearest from the binary value
constexpr int kShownDigits = 15;  // digits kept, rounding up on a following 5 or more

// Rounds the decimal digits of a magnitude to the shown precision. `digits` holds
// kTakenDigits digits d1 d2 ... with the magnitude 0.d1d2... × 10^exponent; on return it
// holds at most kShownDigits digits without trailing zeros, and `exponent` is adjusted
// when rounding up carries into a new leading digit.
void CutToShownDigits(std::string& digits, int& exponent) {
  const bool roundUp = digits[kShownDigits] >= '5';
  digits.resize(kShownDigits);
  if (roundUp) {
    int i = kShownDigits - 1;
    while (i >= 0 && digits[i] == '9') {
      digits[i] = '0';
      --i;
    }
    if (i >= 0) {
      ++digits[i];
    } else {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    }
  }
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
}

}  // namespace

std::string NumberText(long double value, const std::string& decimalSeparator) {
  if (value == 0) return "0";
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

  // "d.ddddddddddddddddde±x": the magnitude to 18 significant digits, nearest.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*Le", kTakenDigits - 1, std::fabs(value));
  std::string digits;
  digits.push_back(buffer[0]);
  digits.append(buffer + 2, kTakenDigits - 1);
  int exponent = std::atoi(buffer + 2 + (kTakenDigits - 1) + 1) + 1;  // 0.d1d2... form
  CutToShownDigits(digits, exponent);
  const int count = static_cast<int>(digits.size());

  std::string text = value < 0 ? "-" : "";
  if (exponent >= -3 && exponent <= 15) {
    if (exponent >= 1) {
      if (count <= exponent) {
        text += digits;
        text.append(exponent - count, '0');
      } else {
        text.append(digits, 0, exponent);
        text += decimalSeparator;
        text.append(digits, exponent);
      }
    } else {
      text += "0";
      text += decimalSeparator;
      text.append(-exponent, '0');
      text += digits;
    }
  } else {
    text += digits[0];
    if (count > 1) {
      text += decimalSeparator;
      text.append(digits, 1);
    }
    text += "E";
    text += std::to_string(exponent - 1);
  }
  return text;
}

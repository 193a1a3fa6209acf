#include "parse_number.h"

#include <locale.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "calc_error.h"

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Takes a run of decimal digits starting at `pos`.
std::string TakeDigits(const std::string& text, std::size_t& pos) {
  const std::size_t start = pos;
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  return text.substr(start, pos - start);
}

// The "C" locale, so that the conversion never depends on the user's regional settings.
locale_t CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return locale;
}

}  // namespace

double ParseNumber(const std::string& text) {
  // The decimal comma and the decimal point are alike; spaces (and only spaces) go.
  std::string normal;
  for (char c : text.empty() ? std::string("0") : text) {
    if (c == '.') {
      normal += ',';
    } else if (c != ' ') {
      normal += c;
    }
  }

  // [sign] [digits] [, [digits]] [(E|e) [sign] [digits]], with a digit or the comma in the
  // mantissa, and nothing after.
  std::size_t pos = 0;
  std::string sign;
  if (pos < normal.size() && (normal[pos] == '+' || normal[pos] == '-')) sign = normal[pos++];
  const std::string whole = TakeDigits(normal, pos);
  bool comma = false;
  std::string fraction;
  if (pos < normal.size() && normal[pos] == ',') {
    comma = true;
    ++pos;
    fraction = TakeDigits(normal, pos);
  }
  std::string exponentSign;
  std::string exponent;
  if (pos < normal.size() && (normal[pos] == 'E' || normal[pos] == 'e')) {
    ++pos;
    if (pos < normal.size() && (normal[pos] == '+' || normal[pos] == '-')) {
      exponentSign = normal[pos++];
    }
    exponent = TakeDigits(normal, pos);
  }
  if (pos != normal.size() || (whole.empty() && !comma)) throw CalcError::NotANumber(normal);

  // Exponents beyond nine digits send any non-zero mantissa far out of range either way.
  const std::size_t firstSignificant = exponent.find_first_not_of('0');
  exponent = firstSignificant == std::string::npos ? "0" : exponent.substr(firstSignificant);
  if (exponent.size() > 9) exponent = "999999999";

  const std::string plain = sign + (whole.empty() ? "0" : whole) + "." +
                            (fraction.empty() ? "0" : fraction) + "e" + exponentSign + exponent;
  // from_chars rounds correctly to the nearest double and takes no sign "+"; a value out of
  // its range goes to strtod, which gives zero on underflow and an infinity on overflow.
  double value = 0;
  const char* first = plain.data() + (sign == "+" ? 1 : 0);
  const char* last = plain.data() + plain.size();
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last) value = strtod_l(plain.c_str(), nullptr, CLocale());
  if (std::isinf(value)) throw CalcError::Overflow();
  return value;
}

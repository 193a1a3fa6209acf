// Any text typed into a field, read as a number. The text is held against an independent
// reading of the accepted form:
//   - a text of the form gives a finite number, or the overflow fault when its magnitude
//     is beyond the 64-bit range; a text not of the form gives the conversion failure,
//     naming the text with "." made "," and the spaces left out; nothing else is thrown;
//   - the sign of the text is the sign of the number;
//   - magnitudes well inside the range give a non-zero number, those far below it give 0;
//   - the normalised text reads the same as the text as typed.
// The number then goes into the report as text, which must read back as the same number to
// 15 significant digits, in fixed notation exactly from 1E-4 up to below 1E15.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "calc_error.h"
#include "fuzz_check.h"
#include "number_text.h"
#include "parse_number.h"

namespace {

// The text as the conversion sees it: "." made ",", spaces left out, empty read as "0".
std::string Normalised(const std::string& text) {
  std::string normal;
  for (char c : text.empty() ? std::string("0") : text) {
    if (c == '.') {
      normal += ',';
    } else if (c != ' ') {
      normal += c;
    }
  }
  return normal;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The accepted form, taken apart: [sign] digits [, digits] [(E|e) [sign] digits], with at
// least a digit or the comma in the mantissa and nothing after.
struct NumberForm {
  bool negative = false;
  std::string whole;
  std::string fraction;
  bool exponentNegative = false;
  std::string exponent;
};

bool Parse(const std::string& text, NumberForm& form) {
  std::size_t i = 0;
  const auto digits = [&](std::string& out) {
    while (i < text.size() && IsDigit(text[i])) out += text[i++];
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) form.negative = text[i++] == '-';
  digits(form.whole);
  bool comma = false;
  if (i < text.size() && text[i] == ',') {
    comma = true;
    ++i;
    digits(form.fraction);
  }
  if (form.whole.empty() && !comma) return false;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      form.exponentNegative = text[i++] == '-';
    }
    digits(form.exponent);
  }
  return i == text.size();
}

// The decimal exponent of the leading significant digit (the magnitude lies in
// [10^e, 10^(e+1))), or nothing when every digit is zero. Clamped far outside the range of
// any floating-point type.
bool LeadingExponent(const NumberForm& form, long long& result) {
  const std::string digits = form.whole + form.fraction;
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return false;
  constexpr long long kFar = 1'000'000'000'000LL;
  long long exponent = 0;
  for (char c : form.exponent) exponent = std::min(kFar, exponent * 10 + (c - '0'));
  if (form.exponentNegative) exponent = -exponent;
  result = exponent + static_cast<long long>(form.whole.size()) - 1 - static_cast<long long>(first);
  return true;
}

// The report's text of `value`: "-", digits with at most one ",", then "E" and a signed
// exponent in scientific notation; at most 15 significant digits, no trailing zeros after
// the separator. The text read back lies within half a unit of the 15th digit.
void CheckNumberText(double value) {
  const std::string text = NumberText(value);
  if (value == 0) {
    FUZZ_CHECK(text == "0", "zero is written 0");
    return;
  }
  std::string replaced = text;
  for (char& c : replaced) c = c == ',' ? '.' : c;
  FUZZ_CHECK(NumberText(value, ".") == replaced, "the separator is the one asked for");

  NumberForm form;
  FUZZ_CHECK(Parse(text, form), "the text is a number");
  FUZZ_CHECK(form.negative == (value < 0) && text[0] != '+', "a sign only for a negative value");
  const std::size_t e = text.find('E');
  FUZZ_CHECK(e == std::string::npos || text[e + 1] != '+', "no plus sign in the exponent");
  const std::string digits = form.whole + form.fraction;
  const std::size_t first = digits.find_first_not_of('0');
  const std::size_t last = digits.find_last_not_of('0');
  FUZZ_CHECK(first != std::string::npos && last - first < 15, "at most 15 significant digits");
  FUZZ_CHECK(form.fraction.empty() || form.fraction.back() != '0', "no trailing zeros");

  double back = 0;
  try {
    back = ParseNumber(text);
  } catch (const CalcError&) {
    // Only the largest values round up beyond the 64-bit range at 15 digits.
    FUZZ_CHECK(std::fabs(value) > 1.797693134862315e308, "the text reads back");
    return;
  }
  FUZZ_CHECK(back == value || std::fabs(back - value) <= 1e-14 * std::fabs(value),
             "the text reads back as the number to 15 digits");
  const bool scientific = e != std::string::npos;
  FUZZ_CHECK(scientific == (std::fabs(back) < 1e-4 || std::fabs(back) >= 1e15),
             "fixed notation from 1E-4 up to below 1E15");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string normal = Normalised(text);
  NumberForm form;
  const bool wellFormed = Parse(normal, form);
  long long leading = 0;
  const bool nonZero = wellFormed && LeadingExponent(form, leading);

  double value = 0;
  try {
    value = ParseNumber(text);
  } catch (const CalcError& error) {
    const std::string message = error.what();
    if (error.kind() == CalcError::Kind::Conversion) {
      FUZZ_CHECK(!wellFormed, "a number of the accepted form failed to convert");
      // The message is a C string: a NUL typed into the text ends it there.
      const std::string full = "'" + normal + "' is not a valid floating point value";
      FUZZ_CHECK(message == full.substr(0, full.find('\0')),
                 "the conversion message names the normalised text");
    } else {
      FUZZ_CHECK(error.kind() == CalcError::Kind::Overflow, "only conversion or overflow");
      FUZZ_CHECK(message == "Floating point overflow", "the overflow message");
      FUZZ_CHECK(nonZero && leading >= 308, "overflow only beyond the 64-bit range");
    }
    return 0;
  } catch (...) {
    FUZZ_CHECK(false, "ParseNumber threw something other than CalcError");
  }

  FUZZ_CHECK(wellFormed, "a text not of the accepted form converted");
  FUZZ_CHECK(std::isfinite(value), "the number is finite");
  FUZZ_CHECK(value == 0 || std::signbit(value) == form.negative, "the sign is kept");
  if (!nonZero) FUZZ_CHECK(value == 0, "zero digits give zero");
  if (nonZero) {
    FUZZ_CHECK(leading <= 308, "magnitudes beyond the range overflow");
    if (leading >= -323) FUZZ_CHECK(value != 0, "a magnitude within range is not lost");
    if (leading <= -325) FUZZ_CHECK(value == 0, "a magnitude below the subnormals is zero");
  }
  CheckNumberText(value);
  if (normal != text) {
    const double again = ParseNumber(normal);
    FUZZ_CHECK(std::memcmp(&again, &value, sizeof value) == 0,
               "the normalised text reads the same");
  }
  return 0;
}

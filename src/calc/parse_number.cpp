#include "parse_number.h"

#include <locale.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string_view>

#include "calc_error.h"

namespace {

// Exponents beyond nine digits send any non-zero mantissa far out of range either way.
constexpr std::size_t kMostExponentDigits = 9;
constexpr std::string_view kLargestExponent = "999999999";

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The text as the conversion sees it: spaces (and only spaces) left out, the decimal point
// read as the comma.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) { SkipSpaces(); }

  bool AtEnd() const { return pos_ == text_.size(); }
  char Peek() const {
    if (AtEnd()) return '\0';
    return text_[pos_] == '.' ? ',' : text_[pos_];
  }
  bool Take(char a, char b = '\0') {
    const char c = Peek();
    if (AtEnd() || (c != a && c != b)) return false;
    ++pos_;
    SkipSpaces();
    return true;
  }
  // Adds a run of decimal digits to `to`; how many.
  std::size_t TakeDigits(std::string& to) {
    std::size_t count = 0;
    while (IsDigit(Peek())) {
      to += Peek();
      ++count;
      ++pos_;
      SkipSpaces();
    }
    return count;
  }

 private:
  void SkipSpaces() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// The text as a refusal names it.
std::string Normalized(const std::string& text) {
  std::string normal;
  for (char c : text) {
    if (c != ' ') normal += c == '.' ? ',' : c;
  }
  return normal;
}

// [sign] [digits] [, [digits]] [(E|e) [sign] [digits]], with a digit or the comma in the
// mantissa, and nothing after; written into `plain` as the conversion takes it, "-0.5e3".
bool Rewrite(const std::string& text, std::string& plain) {
  Reader reader(text);
  if (reader.Take('-')) {
    plain += '-';
  } else {
    reader.Take('+');  // the conversion takes no "+"
  }
  const bool whole = reader.TakeDigits(plain) > 0;
  if (!whole) plain += '0';
  plain += '.';
  const bool comma = reader.Take(',');
  if (reader.TakeDigits(plain) == 0) plain += '0';
  if (reader.Take('E', 'e')) {
    plain += 'e';
    if (reader.Take('-')) {
      plain += '-';
    } else {
      reader.Take('+');
    }
    while (reader.Peek() == '0') reader.Take('0');
    const std::size_t start = plain.size();
    const std::size_t digits = reader.TakeDigits(plain);
    if (digits == 0) plain += '0';
    if (digits > kMostExponentDigits) plain.replace(start, std::string::npos, kLargestExponent);
  }
  return reader.AtEnd() && (whole || comma);
}

// A text of digits with at most one separator, spaces anywhere, a sign in front and no
// exponent, whose digits make a whole number that a double holds exactly: that number over
// a power of ten a double holds exactly, a single correctly rounded division, as the full
// conversion gives it. Nothing for another text.
std::optional<double> PlainDecimal(std::string_view text) {
  constexpr std::uint64_t kExactWhole = std::uint64_t{1} << 53;
  constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr std::size_t kMostDecimals = std::size(kPowersOfTen) - 1;
  Reader reader(text);
  const bool negative = reader.Take('-');
  if (!negative) reader.Take('+');
  std::uint64_t whole = 0;
  std::size_t digits = 0;
  std::size_t decimals = 0;
  bool comma = false;
  for (;;) {
    const char c = reader.Peek();
    if (IsDigit(c)) {
      whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
      if (whole > kExactWhole) return std::nullopt;
      ++digits;
      if (comma) ++decimals;
    } else if (c == ',' && !comma) {
      comma = true;
    } else {
      break;
    }
    reader.Take(c);
  }
  if (!reader.AtEnd() || (digits == 0 && !comma) || decimals > kMostDecimals) return std::nullopt;
  const double value = static_cast<double>(whole) / kPowersOfTen[decimals];
  return negative ? -value : value;
}

// The "C" locale, so that the conversion never depends on the user's regional settings.
locale_t CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return locale;
}

}  // namespace

double ParseNumber(const std::string& text) {
  if (text.empty()) return 0;
  if (const std::optional<double> plain = PlainDecimal(text)) return *plain;
  // Kept from call to call, so that reading a field asks for no memory.
  thread_local std::string plain;
  plain.clear();
  if (!Rewrite(text, plain)) throw CalcError::NotANumber(Normalized(text));
  // from_chars rounds correctly to the nearest double; a value out of its range goes to
  // strtod, which gives zero on underflow and an infinity on overflow.
  double value = 0;
  const char* first = plain.data();
  const char* last = plain.data() + plain.size();
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last) value = strtod_l(plain.c_str(), nullptr, CLocale());
  if (std::isinf(value)) throw CalcError::Overflow();
  return value;
}

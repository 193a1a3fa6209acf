#include "decimal_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// The longest fixed text of a double: sign, every integer digit the largest one has, the
// point and the decimals asked for.
std::size_t FixedLength(int decimals) {
  constexpr int kIntegerDigits = std::numeric_limits<double>::max_exponent10 + 1;
  return static_cast<std::size_t>(1 + kIntegerDigits + 1 + std::max(decimals, 0) + 1);
}

int DecimalsFor(double value, Digits digits) {
  if (digits.kind == Digits::Kind::Decimals) return std::max(0, digits.count);
  const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  return std::max(0, digits.count - 1 - exponent);
}

}  // namespace

std::string DecimalText(double value, Digits digits, std::string_view separator) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == 0) return "0";
  const int decimals = DecimalsFor(value, digits);
  std::vector<char> buffer(FixedLength(decimals));
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::fixed, decimals);
  if (error != std::errc()) return "nan";  // cannot happen with the buffer sized as above
  std::string text(buffer.data(), end);
  const auto point = text.find('.');
  if (point == std::string::npos) return text == "-0" ? "0" : text;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  if (text == "-0") return "0";
  if (text.size() > point) text.replace(point, 1, separator);
  return text;
}

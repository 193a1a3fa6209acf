#include <cstdint>
#include <limits>
#include <optional>

#include "settings_file.h"

// A code line is read the way the platform's text-to-integer conversion reads it:
//   - leading spaces are skipped (spaces only: a tab or any other blank is an error);
//   - then an optional "+" or "-";
//   - then decimal digits, or hexadecimal digits after "$", "x", "X", "0x" or "0X";
//   - and nothing else, not even a trailing blank.
// A decimal number must lie in the signed 32-bit range. A hexadecimal number may have up to
// 32 significant bits and is taken as the two's-complement pattern, so "$FFFFFFFF" is -1 and
// "$80000000" is -2147483648; a sign before it negates that value with 32-bit wrap-around.
// Either way the code stored is the low 8 bits, which are the same under both readings.

namespace {

int DigitValue(char16_t c, int base) {
  if (c >= u'0' && c <= u'9') {
    return c - u'0';
  }
  if (base == 16 && c >= u'a' && c <= u'f') {
    return c - u'a' + 10;
  }
  if (base == 16 && c >= u'A' && c <= u'F') {
    return c - u'A' + 10;
  }
  return -1;
}

bool IsX(char16_t c) {
  return c == u'x' || c == u'X';
}

}  // namespace

std::optional<std::int32_t> ParseCodeLine(const QString& text) {
  const qsizetype size = text.size();
  qsizetype i = 0;
  while (i < size && text[i] == u' ') {
    ++i;
  }
  bool negative = false;
  if (i < size && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  int base = 10;
  if (i < size && (text[i] == u'$' || IsX(text[i].unicode()))) {
    base = 16;
    ++i;
  } else if (i + 1 < size && text[i] == u'0' && IsX(text[i + 1].unicode())) {
    base = 16;
    i += 2;
  }
  if (i == size) {
    return std::nullopt;  // empty, or a sign or prefix with no digits after it
  }

  // Decimal: the magnitude may reach 2^31 only for a negative number. Hexadecimal: any
  // 32-bit pattern.
  const std::uint64_t limit = base == 16 ? std::numeric_limits<std::uint32_t>::max()
                              : negative ? std::uint64_t{1} << 31
                                         : std::numeric_limits<std::int32_t>::max();
  std::uint64_t magnitude = 0;
  for (; i < size; ++i) {
    const int digit = DigitValue(text[i].unicode(), base);
    if (digit < 0) {
      return std::nullopt;
    }
    magnitude = magnitude * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
    if (magnitude > limit) {
      return std::nullopt;
    }
  }

  auto bits = static_cast<std::uint32_t>(magnitude);
  if (negative) {
    bits = 0u - bits;
  }
  return static_cast<std::int32_t>(bits);
}

QString CodeLineErrorMessage(const QString& text) {
  return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

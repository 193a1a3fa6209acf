/*
 * Appends a field's text to a string with its decimal mark replaced: DecimalMark parses the whole
 * text and returns the mark's index, and AppendTypedNumber copies what stands on either side of
 * it, blanks and sign included.
 */
#include "typed_number.h"

#include <optional>

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The place of the decimal mark of a plain decimal number, nothing for any other text.
std::optional<std::size_t> DecimalMark(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  if (i == text.size() || (text[i] != ',' && text[i] != '.')) return std::nullopt;
  const std::size_t mark = i++;
  const std::size_t fraction = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  // Digits before the mark may be missing, digits after it may not: ",5" gives index 0, "5," gives
  // nothing.
  if (i == fraction) return std::nullopt;
  while (i < text.size() && IsBlank(text[i])) ++i;
  if (i != text.size()) return std::nullopt;
  return mark;
}

}  // namespace

void AppendTypedNumber(std::string& to, std::string_view typed, std::string_view separator) {
  const std::optional<std::size_t> mark = DecimalMark(typed);
  if (!mark) {
    to += typed;
    return;
  }
  to += typed.substr(0, *mark);
  to += separator;
  to += typed.substr(*mark + 1);
}

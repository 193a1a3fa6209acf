#include "visible_text.h"

namespace {

// Characters that are not drawn, or that reorder the text around them.
bool Invisible(char16_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F)  // control characters, NUL among them
         || c == 0x061C                        // Arabic letter mark
         || (c >= 0x200B && c <= 0x200F)       // zero-width characters, LRM, RLM
         || (c >= 0x2028 && c <= 0x202E)  // line and paragraph separators, embeddings, overrides
         || (c >= 0x2060 && c <= 0x2069)  // word joiner, invisible operators, isolates
         || c == 0xFEFF;                  // zero-width no-break space
}

QString CodePoint(char16_t c) {
  return QStringLiteral("‹U+%1›").arg(static_cast<unsigned>(c), 4, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

QString VisibleText(QStringView text) {
  QString shown;
  shown.reserve(text.size());
  for (const QChar ch : text) {
    const char16_t c = ch.unicode();
    if (Invisible(c)) {
      shown += CodePoint(c);
    } else {
      shown += ch;
    }
  }
  return shown;
}

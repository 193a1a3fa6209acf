#include "window/font_substitutions.h"

#include <QFont>
#include <QStringList>

void RegisterFontSubstitutions() {
  // Liberation Serif has the advance widths of Times New Roman; Liberation Sans those of
  // Arial, the nearest scalable face to the bitmap MS Sans Serif.
  QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                             {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

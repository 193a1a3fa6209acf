#pragma once

#include <QString>
#include <QStringView>

// A text from outside (a field, a file name, a system's reason) with every character that
// is not drawn or that turns the direction of text shown as its code point, "‹U+0010›":
// control characters such as NUL, CR and LF, the right-to-left mark, the bidirectional
// overrides and isolates, zero-width characters. The code point, unlike a control picture,
// is drawn by every font, and a line break inside the text cannot pass for a line of its own.
QString VisibleText(QStringView text);

#pragma once

#include <QString>
#include <QStringList>

// The text an error message box shows for `message`: every character of it visible and in
// the order it has, however odd the text, and short enough to lay out at once.
//   - Characters that are not drawn or that turn the direction of text (control characters
//     such as NUL, the right-to-left mark, the bidirectional overrides and isolates,
//     zero-width characters) show as their code point: "‹U+0000›", "‹U+200F›". The code
//     point, unlike a control picture, is drawn by every font.
//   - The text is laid out left to right as a whole, whatever letters come first (a
//     left-to-right mark goes before a message that begins with right-to-left letters).
//   - A message longer than kMessageBoxLongest characters keeps its start and its end; the
//     middle is replaced by a note saying how many characters are left out.
// The message itself is not changed: only the box shows it this way.
QString MessageBoxText(const QString& message);

// A message in the program's own words, `own`, with %1, %2 … standing for texts that came
// from outside (a file name, a field, a system's reason). The program's own text is kept as
// it is, its line breaks among it; each outside text is shown as MessageBoxText shows a
// message, so that a line break or a direction mark in a file name cannot pass for the
// program's own.
QString MessageBoxText(const QString& own, const QStringList& outside);

inline constexpr qsizetype kMessageBoxLongest = 1000;

// A file name as a menu or a list shows it: the characters MessageBoxText makes visible
// show as their code points, and the whole is laid out left to right; nothing is cut.
QString VisibleName(const QString& name);

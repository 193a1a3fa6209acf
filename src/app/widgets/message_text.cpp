#include "widgets/message_text.h"

#include <QChar>
#include <QCoreApplication>

#include "visible_text.h"

namespace {

constexpr qsizetype kHeadShown = 200;  // characters kept from the start of a long message
constexpr qsizetype kTailShown = 100;  // and from its end, where the message's own words are
constexpr char16_t kLeftToRightMark = u'\u200E';

QString LeftOutNote(qsizetype count) {
  return QCoreApplication::translate("MessageText", " … (пропущено знаков: %1) … ").arg(count);
}

// A cut between the two halves of a surrogate pair moves by one, so no character is split.
qsizetype CutBefore(const QString& text, qsizetype at) {
  return at > 0 && at < text.size() && text[at].isLowSurrogate() ? at + 1 : at;
}

}  // namespace

QString MessageBoxText(const QString& message) {
  QString shown;
  if (message.size() <= kMessageBoxLongest) {
    shown = VisibleText(message);
  } else {
    const qsizetype headEnd = CutBefore(message, kHeadShown);
    const qsizetype tailStart = CutBefore(message, message.size() - kTailShown);
    shown = VisibleText(QStringView(message).first(headEnd)) + LeftOutNote(tailStart - headEnd) +
            VisibleText(QStringView(message).sliced(tailStart));
  }
  // A message that begins with right-to-left letters would be laid out from the right.
  if (shown.isRightToLeft()) shown.prepend(QChar(kLeftToRightMark));
  return shown;
}

QString VisibleName(const QString& name) {
  QString shown = VisibleText(name);
  if (shown.isRightToLeft()) shown.prepend(QChar(kLeftToRightMark));
  return shown;
}

QString MessageBoxText(const QString& own, const QStringList& outside) {
  // One pass over the program's text, so that an outside text holding "%2" stays as it is.
  QString shown;
  for (qsizetype i = 0; i < own.size(); ++i) {
    const qsizetype number = i + 1 < own.size() ? own[i + 1].digitValue() : -1;
    if (own[i] == QLatin1Char('%') && number >= 1 && number <= outside.size()) {
      shown += MessageBoxText(outside[number - 1]);
      ++i;
    } else {
      shown += own[i];
    }
  }
  return shown;
}

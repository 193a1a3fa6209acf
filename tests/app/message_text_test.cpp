// The text of an error message box: odd characters shown as their code points in place, a text that
// would be laid out from the right turned left to right, and a very long message shortened without
// splitting a character.
#include "widgets/message_text.h"

#include <QtTest>

class MessageTextTest : public QObject {
  Q_OBJECT

 private slots:
  void shownWholeAndInOrder_data();
  void shownWholeAndInOrder();
  void longMessageKeepsItsStartAndEnd();
  void ownWordsKeepTheirLineBreaks();
};

void MessageTextTest::shownWholeAndInOrder_data() {
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("shown");

  QTest::newRow("ordinary text") << QStringLiteral("'4x5' is not a valid floating point value")
                                 << QStringLiteral("'4x5' is not a valid floating point value");
  QTest::newRow("control characters")
      << QStringLiteral("a\u0000b\tc\r\nd\u007F")
      << QStringLiteral("a‹U+0000›b‹U+0009›c‹U+000D›‹U+000A›d‹U+007F›");
  QTest::newRow("direction marks, overrides, isolates, invisible characters")
      << QStringLiteral("1\u200F2\u202E3\u2066\u20694\u200B5\uFEFF\u0085")
      << QStringLiteral("1‹U+200F›2‹U+202E›3‹U+2066›‹U+2069›4‹U+200B›5‹U+FEFF›‹U+0085›");
  QTest::newRow("right-to-left letters first")
      << QStringLiteral("'\u05E9\u05DC\u05D5\u05DD' is not a valid floating point value")
      << QStringLiteral("\u200E'\u05E9\u05DC\u05D5\u05DD' is not a valid floating point value");
}

void MessageTextTest::shownWholeAndInOrder() {
  QFETCH(QString, message);
  QFETCH(QString, shown);
  QCOMPARE(MessageBoxText(message), shown);
}

void MessageTextTest::longMessageKeepsItsStartAndEnd() {
  // Characters of two UTF-16 units from an odd position on: a cut at 200 would split one.
  const QString face = QStringLiteral("\U0001F600");
  const QString message = "'" + face.repeated(3000) + "' is not a valid floating point value";
  const QString shown = MessageBoxText(message);
  QVERIFY(QStringView(shown).isValidUtf16());
  QVERIFY(shown.startsWith("'" + face.repeated(100) + " … (пропущено знаков: "));
  QVERIFY(shown.endsWith(face.repeated(31) + "' is not a valid floating point value"));
  QVERIFY(shown.size() < 2 * kMessageBoxLongest);
}

// Only the outside texts are made visible, each in one pass: a "%2" in a file name stays.
void MessageTextTest::ownWordsKeepTheirLineBreaks() {
  QCOMPARE(MessageBoxText(QStringLiteral("Не удалось открыть проект «%1».\n%2"),
                          {QStringLiteral("a\n%2.pelnora"), QStringLiteral("Нет такого файла.")}),
           QStringLiteral("Не удалось открыть проект «a‹U+000A›%2.pelnora».\nНет такого файла."));
}

QTEST_MAIN(MessageTextTest)
#include "message_text_test.moc"

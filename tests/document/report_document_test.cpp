// The printable document: which inputs it lists for a selection and by what names in each
// converter mode, the pictures it shows,
// HTML that keeps the typed texts as text, and further sections on the page.
#include "report_document.h"

#include <QBuffer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "translations.h"

namespace {

// A run's record as the window leaves it: the fields "v1" to "v14", the dimensions' captions
// with the blanks of the window's labels.
RunRecord Source(std::uint8_t coreKind, std::uint8_t converterMode) {
  RunRecord record;
  for (std::size_t i = 0; i < record.fields.size(); ++i) {
    record.fields[i] = "v" + std::to_string(i + 1);
  }
  record.coreKind = coreKind;
  record.converterMode = converterMode;
  record.captions = {"D1 ", " D2", "H", "L2", "mode"};
  return record;
}

// Its page, with three report lines.
Page PageWithLines(const RunRecord& record) {
  Page page = PageOf(record);
  page.lines = {"Режим работы преобразователя: x", "", "Частота=1 КГц"};
  return page;
}

std::vector<DocumentRow> InputRowsOf(const RunRecord& record) {
  return MakeReportDocument(PageOf(record), {}, QDateTime()).inputs;
}

QStringList Values(const std::vector<DocumentRow>& rows) {
  QStringList values;
  for (const DocumentRow& row : rows) values << row.value;
  return values;
}

QStringList Fields(std::initializer_list<int> numbers) {
  QStringList values;
  for (int number : numbers) values << QStringLiteral("v%1").arg(number);
  return values;
}

const QDateTime kWhen(QDate(2026, 3, 1), QTime(9, 5));

}  // namespace

class ReportDocumentTest : public QObject {
  Q_OBJECT

 private slots:
  void inputsAreTheFieldsShown_data();
  void inputsAreTheFieldsShown();
  void inputsNamedForWhatTheModeMakesThem_data();
  void inputsNamedForWhatTheModeMakesThem();
  void picturesFollowTheSelection_data();
  void picturesFollowTheSelection();
  void htmlKeepsTypedTextAsText();
  void sectionsFollowTheReportOnThePage();
  void pageSpeaksTheLanguageOfItsRun_data();
  void pageSpeaksTheLanguageOfItsRun();
};

void ReportDocumentTest::inputsAreTheFieldsShown_data() {
  QTest::addColumn<int>("coreKind");
  QTest::addColumn<int>("converterMode");
  QTest::addColumn<QStringList>("values");

  QTest::newRow("ring, forward") << 1 << 21 << Fields({1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 14});
  QTest::newRow("E core, flyback")
      << 2 << 3 << Fields({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
  // A code out of range leaves the window's fields as they were: nothing is left out.
  QTest::newRow("core out of range")
      << 7 << 1 << Fields({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14});
  QTest::newRow("mode out of range")
      << 3 << 0 << Fields({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14});
}

void ReportDocumentTest::inputsAreTheFieldsShown() {
  QFETCH(int, coreKind);
  QFETCH(int, converterMode);
  QFETCH(QStringList, values);
  const std::vector<DocumentRow> rows = InputRowsOf(Source(coreKind, converterMode));
  QCOMPARE(Values(rows), values);
  QCOMPARE(rows.front().caption, QStringLiteral("D1"));
  QCOMPARE(rows.front().unit, QStringLiteral("мм"));
  QCOMPARE(rows.back().caption, QStringLiteral("Максим. ток А"));
  QCOMPARE(rows.back().unit, QStringLiteral("А"));
}

void ReportDocumentTest::inputsNamedForWhatTheModeMakesThem_data() {
  QTest::addColumn<int>("converterMode");
  QTest::addColumn<QString>("induction");  // Edit12's caption in English
  QTest::addColumn<QString>("current");    // Edit14's
  QTest::newRow("single-ended") << 1 << "Flux density swing ΔB"
                                << "Maximum primary current";
  QTest::newRow("double-ended") << 21 << "Peak flux density Bpk"
                                << "Maximum primary current";
  QTest::newRow("double-ended, tapped") << 24 << "Peak flux density Bpk"
                                        << "Maximum primary current";
  QTest::newRow("flyback") << 3 << "Flux density swing ΔB"
                           << "Average input current";
}

// The Russian captions are the window's in every mode; English names the induction field
// and the current field for what the mode makes them, and the strands carry no unit.
void ReportDocumentTest::inputsNamedForWhatTheModeMakesThem() {
  QFETCH(int, converterMode);
  QFETCH(QString, induction);
  QFETCH(QString, current);
  const auto rowOf = [](const std::vector<DocumentRow>& rows, int field) {
    return rows[static_cast<std::size_t>(field - 2)];  // a ring: no fourth dimension
  };
  const std::vector<DocumentRow> russian = InputRowsOf(Source(1, converterMode));
  QCOMPARE(rowOf(russian, 12).caption, QStringLiteral("Индукция dB"));
  QCOMPARE(russian.back().caption, QStringLiteral("Максим. ток А"));

  RunRecord record = Source(1, converterMode);
  record.language = Language::English;
  const std::vector<DocumentRow> rows = InputRowsOf(record);
  QCOMPARE(rowOf(rows, 12).caption, induction);
  QCOMPARE(rowOf(rows, 12).unit, QStringLiteral("T"));
  QCOMPARE(rows.back().caption, current);
  QCOMPARE(rows.back().unit, QStringLiteral("A"));
  QCOMPARE(rowOf(rows, 8).caption, QStringLiteral("Primary strands"));
  QCOMPARE(rowOf(rows, 8).unit, QString());
}

void ReportDocumentTest::picturesFollowTheSelection_data() {
  QTest::addColumn<int>("coreKind");
  QTest::addColumn<int>("converterMode");
  QTest::addColumn<int>("core");       // -1: none
  QTest::addColumn<int>("schematic");  // -1: none

  QTest::newRow("ring, single-ended") << 1 << 1 << int(Picture::RingCore) << int(Picture::Mode1);
  QTest::newRow("U core, tapped") << 3 << 24 << int(Picture::UCore) << int(Picture::Mode24);
  QTest::newRow("E core, flyback") << 2 << 3 << int(Picture::ECore) << int(Picture::Mode3);
  QTest::newRow("out of range") << 0 << 20 << -1 << -1;
}

void ReportDocumentTest::picturesFollowTheSelection() {
  QFETCH(int, coreKind);
  QFETCH(int, converterMode);
  QFETCH(int, core);
  QFETCH(int, schematic);
  const ReportDocument document =
      MakeReportDocument(PageWithLines(Source(coreKind, converterMode)), {}, kWhen);
  QCOMPARE(document.core ? int(*document.core) : -1, core);
  QCOMPARE(document.schematic ? int(*document.schematic) : -1, schematic);
}

void ReportDocumentTest::htmlKeepsTypedTextAsText() {
  RunRecord record = Source(2, 3);
  record.fields[0] = "<b>20</b> & \"x\"";
  Page page = PageWithLines(record);
  page.lines.push_back("H1 Высота=<b>20</b> & \"x\" мм");
  page.color = ReportColor::Red;
  const QString html = QString::fromUtf8(ReportHtml(MakeReportDocument(page, {}, kWhen)));
  QVERIFY(!html.contains("<b>"));
  QVERIFY(html.contains("&lt;b&gt;20&lt;/b&gt; &amp; &quot;x&quot;"));
  QVERIFY(html.contains("<div>H1 Высота=&lt;b&gt;20&lt;/b&gt; &amp; &quot;x&quot; мм</div>"));
  QVERIFY(html.contains("<div>&nbsp;</div>"));  // an empty report line keeps its place
  QVERIFY(html.contains("color: #ff0000"));
  QVERIFY(html.contains("01.03.2026 09:05"));
}

void ReportDocumentTest::sectionsFollowTheReportOnThePage() {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext not installed");
  Page page = PageWithLines(Source(1, 1));
  for (int i = 0; i < 60; ++i) page.lines.push_back("Строка " + std::to_string(i));  // too tall
  page.sections = {{"Потери и нагрев", {{"Потери в меди", "0,42", "Вт"}}}};
  const ReportDocument document = MakeReportDocument(page, {}, kWhen);
  QTemporaryDir dir;
  QFile pdf(dir.filePath("document.pdf"));
  QVERIFY(pdf.open(QIODevice::WriteOnly));
  WriteReportPdf(pdf, {document});
  pdf.close();

  QProcess text;
  text.start("pdftotext", {"-layout", pdf.fileName(), "-"});
  QVERIFY(text.waitForFinished(60000));
  const QString raw = QString::fromUtf8(text.readAllStandardOutput());
  QCOMPARE(raw.split('\f', Qt::SkipEmptyParts).size(), 1);
  const QString printed = raw.simplified();
  // Scaled down to one page, the last report line and the section after it are on it.
  const qsizetype report = printed.indexOf("Строка 59");
  const qsizetype section = printed.indexOf("Потери и нагрев");
  QVERIFY(report > 0);
  QVERIFY(section > report);
  QVERIFY(printed.contains("Потери в меди 0,42 Вт"));
}

void ReportDocumentTest::pageSpeaksTheLanguageOfItsRun_data() {
  QTest::addColumn<int>("language");
  QTest::addColumn<QString>("separator");
  QTest::addColumn<QString>("code");
  QTest::addColumn<QStringList>("present");
  QTest::addColumn<QStringList>("absent");
  QTest::newRow("Russian") << int(Language::Russian) << ","
                           << "ru" << QStringList{"Исходные данные",
                                                  "Результаты расчета",
                                                  "Напряжение первички",
                                                  "42,15",
                                                  "0,2",
                                                  "Дата: 01.03.2026 09:05"}
                           << QStringList{"Input data", "Results", "Primary voltage",
                                          "42.15",      "0.2",     "2026-03-01"};
  QTest::newRow("English") << int(Language::English) << "."
                           << "en" << QStringList{"Input data", "Results", "Primary voltage",
                                                  "42.15",      "0.2",     "Date: 2026-03-01 09:05"}
                           << QStringList{"Исходные", "Напряжение", "42,15", "0,2", "01.03.2026"};
}

// Every text of a page is in its run's language and every echoed figure has the run's
// separator, whichever language the program's translator speaks when the page is made.
void ReportDocumentTest::pageSpeaksTheLanguageOfItsRun() {
  QFETCH(int, language);
  QFETCH(QString, separator);
  QFETCH(QString, code);
  QFETCH(QStringList, present);
  QFETCH(QStringList, absent);
  RunRecord record = Source(2, 3);
  record.language = Language(language);
  record.decimalSeparator = separator.toStdString();
  record.fields[1] = "42,15";  // as typed in either language
  record.fields[11] = "0.2";
  record.fields[12] = "v,13";  // not a number: kept as typed
  Page page = PageOf(record);
  page.lines = {"x"};

  // The window switched to the other language before the page was saved.
  QTranslator english;
  QVERIFY(LoadProgramEnglishTexts(english));
  if (record.language == Language::Russian) QCoreApplication::installTranslator(&english);
  const ReportDocument document = MakeReportDocument(page, {}, kWhen);
  QCoreApplication::removeTranslator(&english);

  const QString html = QString::fromUtf8(ReportHtml(document));
  QVERIFY2(html.contains(QStringLiteral("<html lang=\"%1\">").arg(code)), qPrintable(code));
  QVERIFY(html.contains("v,13"));
  for (const QString& text : present) QVERIFY2(html.contains(text), qPrintable(text));
  for (const QString& text : absent) QVERIFY2(!html.contains(text), qPrintable(text));
  if (record.language == Language::English) {
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    QVERIFY2(!html.contains(cyrillic), qPrintable(html.mid(html.indexOf(cyrillic) - 40, 80)));
  }
}

QTEST_MAIN(ReportDocumentTest)
#include "report_document_test.moc"

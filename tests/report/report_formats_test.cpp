// vusko2-report's JSON and PDF: the JSON's lines are the text output's lines for every
// kept settings file, and the PDF of a flyback design holds every report line and shows
// the pictures; in English the tool writes no Cyrillic.
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "tool_run.h"

namespace {

QStringList CaseFiles() {
  return QDir(QStringLiteral(CASES_DIR)).entryList({"*.pelnora"}, QDir::Files, QDir::Name);
}

// The text output, file by file, in the shape of the JSON.
QJsonArray ParseText(const QByteArray& text) {
  QJsonArray files;
  QJsonObject file;
  QStringList lines;
  const auto flush = [&] {
    if (file.isEmpty()) return;
    file["lines"] = QJsonArray::fromStringList(lines);
    files.append(file);
  };
  for (const QString& line : QString::fromUtf8(text).split('\n')) {
    if (line.startsWith("== ")) {
      flush();
      file = {{"name", line.mid(3)}, {"load_failure", QJsonValue()}, {"failure", QJsonValue()}};
      lines.clear();
    } else if (line.startsWith("| ")) {
      lines << line.mid(2);
    } else if (line.startsWith("load failure: ")) {
      file["load_failure"] = line.mid(14);
    } else if (line.startsWith("colour: ")) {
      file["colour"] = line.mid(8);
    } else if (line.startsWith("failure: ")) {
      file["failure"] = line.mid(9);
    }
  }
  flush();
  return files;
}

QString Simplified(const QString& text) {
  return text.simplified();
}

// pdftotext's text of the PDF, laid out as on the page.
QString PdfText(const QString& pdf) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

class ReportFormatsTest : public QObject {
  Q_OBJECT

 private slots:
  void jsonLinesAreTheTextLines();
  void analysisJsonIsTypedByRow_data();
  void analysisJsonIsTypedByRow();
  void badOptionsEndWithUsage_data();
  void badOptionsEndWithUsage();
  void pdfHoldsEveryReportLine();
  void pdfPageShowsThePictures();
  void pdfThatCannotBeWrittenFails();
  void englishOutputHasNoCyrillic_data();
  void englishOutputHasNoCyrillic();
};

void ReportFormatsTest::jsonLinesAreTheTextLines() {
  // All files in one run, so that the state carried from file to file is the same in both.
  const QStringList files = CaseFiles();
  QVERIFY(files.size() > 10);
  // "--": a kept file is named like an option.
  const Run text = Report(QStringList{"--"} + files);
  const Run json = Report(QStringList{"--format=json", "--"} + files);
  QCOMPARE(text.status, 0);
  QCOMPARE(json.status, 0);

  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(json.out, &error);
  QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
  const QJsonArray fromJson = document.object()["files"].toArray();
  const QJsonArray fromText = ParseText(text.out);
  QCOMPARE(fromJson.size(), files.size());
  QCOMPARE(fromText.size(), files.size());
  for (qsizetype i = 0; i < files.size(); ++i) {
    const QJsonObject expected = fromText[i].toObject();
    const QJsonObject actual = fromJson[i].toObject();
    for (const char* key : {"name", "load_failure", "lines", "colour", "failure"}) {
      QVERIFY2(actual[key] == expected[key], qPrintable(files[i] + ": " + key));
    }
  }
  // The kept files include a load failure, a run ended by a fault and a red report.
  const QString all = QString::fromUtf8(json.out);
  QVERIFY(all.contains("\"load_failure\": \""));
  QVERIFY(all.contains("\"failure\": \""));
  QVERIFY(all.contains("\"colour\": \"red\""));
}

void ReportFormatsTest::analysisJsonIsTypedByRow_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("bounds");  // figures that are only lower bounds
  QTest::newRow("material named 77") << QStringList{"--material", "77", "e_1.pelnora"} << 0;
  QTest::newRow("thermal runaway")
      << QStringList{"--material", "N87", "--core",         "T 20/10/15",
                     "--ambient",  "100", "ring_21.pelnora"}
      << 2;
  QTest::newRow("no loss data") << QStringList{"--material", "PC95", "e_3_widegap.pelnora"} << 1;
}

// Each analysis key's JSON value has its row's type, whatever its text looks like: the
// material named "77" is a name, yes and no are booleans, a figure not known is null, a
// number is the text's number, and a bound ("above 210") is its number with
// KEY_lower_bound true beside it.
void ReportFormatsTest::analysisJsonIsTypedByRow() {
  QFETCH(QStringList, arguments);
  QFETCH(int, bounds);
  arguments.prepend("--analysis");
  const Run text = Report(arguments);
  const Run json = Report(QStringList{"--format=json"} + arguments);
  QCOMPARE(text.status, 0);
  QCOMPARE(json.status, 0);
  const QJsonObject analysis =
      QJsonDocument::fromJson(json.out).object()["files"][0]["analysis"].toObject();
  if (arguments.contains("77")) QCOMPARE(analysis["material"], QJsonValue(QStringLiteral("77")));

  const QStringList names = {"material",         "core",   "loss_model", "loss_data",
                             "loss_model_other", "verdict"};
  const QString prefix = QStringLiteral("analysis: ");
  int keys = 0;
  for (const QString& line : QString::fromUtf8(text.out).split('\n')) {
    if (!line.startsWith(prefix)) continue;
    ++keys;
    const QString key = line.mid(prefix.size()).section('=', 0, 0);
    QString value = line.section('=', 1);
    const QJsonValue typed = analysis[key];
    static const QRegularExpression bound(QStringLiteral("^(above|at least) "));
    if (value.contains(bound)) {
      QVERIFY2(analysis[key + "_lower_bound"] == QJsonValue(true), qPrintable(key));
      value.remove(bound);
      --bounds;
    }
    if (names.contains(key)) {
      QVERIFY2(typed.isString() && typed.toString() == value, qPrintable(key));
    } else if (value == "yes" || value == "no") {
      QVERIFY2(typed.isBool() && typed.toBool() == (value == "yes"), qPrintable(key));
    } else if (value == "unknown") {
      QVERIFY2(typed.isNull(), qPrintable(key));
    } else {
      // The text has six significant digits.
      QVERIFY2(typed.isDouble() &&
                   qAbs(typed.toDouble() - value.toDouble()) <= 1e-5 * qAbs(value.toDouble()),
               qPrintable(key));
    }
  }
  QVERIFY(keys > 40);
  QCOMPARE(bounds, 0);
  QCOMPARE(analysis.size(), keys + QJsonObject(analysis).keys().filter("_lower_bound").size());
}

void ReportFormatsTest::badOptionsEndWithUsage_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::newRow("unknown format") << QStringList{"--format=xml", "e_3.pelnora"};
  QTest::newRow("pdf without a name") << QStringList{"--pdf=", "e_3.pelnora"};
}

void ReportFormatsTest::badOptionsEndWithUsage() {
  QFETCH(QStringList, arguments);
  const Run run = Report(arguments);
  QCOMPARE(run.status, 2);
  QVERIFY(run.out.isEmpty());
  QVERIFY(run.err.contains("usage:"));
}

void ReportFormatsTest::pdfHoldsEveryReportLine() {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext not installed");
  QTemporaryDir dir;
  const QString pdf = dir.filePath("report.pdf");
  const QStringList files = {"e_3.pelnora", "e_3_widegap.pelnora"};
  const Run run = Report(QStringList{"--pdf=" + pdf} + files);
  QCOMPARE(run.status, 0);
  // The text output goes on as without the option.
  QCOMPARE(ParseText(run.out).size(), files.size());

  const QStringList pages = PdfText(pdf).split('\f', Qt::SkipEmptyParts);
  QCOMPARE(pages.size(), files.size());  // one page a file
  const QJsonArray reports = ParseText(run.out);
  for (qsizetype i = 0; i < files.size(); ++i) {
    const QString page = Simplified(pages[i]);
    QVERIFY(page.contains("Расчет обмоток трансформатора"));
    QVERIFY(page.contains("Проект: " + files[i]));
    QVERIFY(page.contains("Напр. выброса 500 В"));
    for (const QJsonValue& line : reports[i].toObject()["lines"].toArray()) {
      QVERIFY2(page.contains(Simplified(line.toString())), qPrintable(line.toString()));
    }
  }
}

// The page drawn as an image: the schematic's yellow and the core's blue are on it.
void ReportFormatsTest::pdfPageShowsThePictures() {
  if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) QSKIP("pdftoppm not installed");
  QTemporaryDir dir;
  const QString pdf = dir.filePath("report.pdf");
  QCOMPARE(Report({"--pdf=" + pdf, "e_3.pelnora"}).status, 0);
  QCOMPARE(
      QProcess::execute("pdftoppm", {"-r", "40", "-png", "-singlefile", pdf, dir.filePath("page")}),
      0);
  const QImage page(dir.filePath("page.png"));
  QVERIFY(!page.isNull());
  int yellow = 0;
  int blue = 0;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      if (c.red() > 200 && c.green() > 200 && c.blue() < 80) ++yellow;
      if (c.blue() > 150 && c.red() < 120 && c.green() < 150) ++blue;
    }
  }
  const int pixels = page.width() * page.height();
  QVERIFY2(yellow > pixels / 200, qPrintable(QString::number(yellow)));
  QVERIFY2(blue > pixels / 200, qPrintable(QString::number(blue)));
}

void ReportFormatsTest::pdfThatCannotBeWrittenFails() {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("no-such-folder/report.pdf");
  const Run run = Report({"--pdf=" + pdf, "e_3.pelnora"});
  QCOMPARE(run.status, 1);
  QVERIFY(run.err.contains("cannot write"));
  QVERIFY(!QFile::exists(pdf));
}

// In English every word the tool writes is English: the reports of every kept file, their
// analysis, a ring named by its designation, and every refusal of a core name. Only the
// kept files' typed texts could bring Cyrillic, and none does; a refused name is quoted as
// typed.
void ReportFormatsTest::englishOutputHasNoCyrillic_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("status");
  const QStringList files = CaseFiles();
  const QStringList english{"--language=en"};
  const QStringList analysis = english + QStringList{"--analysis", "--material", "N87"};
  QTest::newRow("reports") << english + QStringList{"--"} + files << 0;
  QTest::newRow("reports as JSON") << english + QStringList{"--format=json", "--"} + files << 0;
  QTest::newRow("analysis") << analysis + QStringList{"--"} + files << 0;
  QTest::newRow("ring by designation")
      << analysis + QStringList{"--core", "К28×16×9", "ring_21.pelnora"} << 0;
  QTest::newRow("ring in Latin letters")
      << analysis + QStringList{"--core", "k31x18,5x7", "ring_21.pelnora"} << 0;
  const char* refused[] = {
      "E 99/99",         // not in the catalogue
      "К28×16",          // not a ring's designation
      "К16×28×9",        // inner diameter above the outer
      "К28×16×0,0001",   // rounds to nothing
      "К1000,001×16×9",  // larger than any ring
      "K28x16x1e999",    // beyond any number
  };
  for (const char* name : refused) {
    QTest::addRow("analysis refuses %s", name)
        << analysis + QStringList{"--core", QString::fromUtf8(name), "ring_21.pelnora"} << 2;
    QTest::addRow("report refuses %s", name)
        << english + QStringList{"--core", QString::fromUtf8(name), "ring_21.pelnora"} << 2;
  }
}

void ReportFormatsTest::englishOutputHasNoCyrillic() {
  QFETCH(QStringList, arguments);
  QFETCH(int, status);
  const Run run = Report(arguments);
  QCOMPARE(run.status, status);
  static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
  for (const QByteArray& output : {run.out, run.err}) {
    // The name as typed is quoted as typed.
    QString text = QString::fromUtf8(output);
    for (const QString& argument : arguments) text.remove(argument);
    const QRegularExpressionMatch found = cyrillic.match(text);
    QVERIFY2(!found.hasMatch(),
             qPrintable(text.mid(std::max<qsizetype>(0, found.capturedStart() - 80), 160)));
  }
  // A refusal says why.
  if (status != 0) QVERIFY(!run.err.isEmpty());
}

QTEST_GUILESS_MAIN(ReportFormatsTest)
#include "report_formats_test.moc"

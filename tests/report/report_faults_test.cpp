// vusko2-report where the world fails it: an output that cannot be written is an error
// told on the error stream with a non-zero status, never a silent success.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "tool_run.h"

namespace {

QByteArray Content(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class ReportFaultsTest : public QObject {
  Q_OBJECT

 private slots:
  void outputThatCannotBeWrittenFails_data();
  void outputThatCannotBeWrittenFails();
  void pdfOnAFullDiskKeepsTheOldFile();
  void refusedOptionsAndFiles_data();
  void refusedOptionsAndFiles();
  void controlCharactersShowAsCodePoints();
  void filesAfterTheEndOfOptionsAreFiles();

 private:
  QTemporaryDir folder_;  // holds a named pipe for the cases
};

void ReportFaultsTest::outputThatCannotBeWrittenFails_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<bool>("closedPipe");  // else /dev/full
  const QStringList text{"ring_21.pelnora", "e_3.pelnora"};
  const QStringList modes[] = {
      text,
      QStringList{"--format=json"} + text,
      {"--list-cores"},
      {"--pdf=" + folder_.filePath(QStringLiteral("out.pdf")), "ring_21.pelnora"},
      QStringList{"--analysis", "--material", "N87"} + text,
      {"--advise", "--frequency", "100000", "--material", "N87", "e_1.pelnora"},
      {"--advise", "--frequency", "100000", "--material", "N87", "--format=json", "e_1.pelnora"},
  };
  for (const QStringList& mode : modes) {
    for (const bool pipe : {false, true}) {
      QTest::addRow("%s, %s", qPrintable(mode.join(' ')), pipe ? "closed pipe" : "/dev/full")
          << mode << pipe;
    }
  }
}

void ReportFaultsTest::outputThatCannotBeWrittenFails() {
  QFETCH(QStringList, arguments);
  QFETCH(bool, closedPipe);
  const Run run = Report(arguments, [closedPipe](QProcess& process) {
    if (!closedPipe) {
      process.setStandardOutputFile(QStringLiteral("/dev/full"));
      return;
    }
    // A pipe whose reader has gone before the tool writes; the signal such a write raises
    // takes its default action, as in a shell.
    process.setChildProcessModifier([] {
      int ends[2];
      if (::pipe(ends) != 0) ::_exit(111);
      ::close(ends[0]);
      ::dup2(ends[1], STDOUT_FILENO);
      ::signal(SIGPIPE, SIG_DFL);
    });
  });
  QVERIFY2(run.status > 0, run.err.constData());
  // With the system's reason.
  QVERIFY2(run.err.contains("vusko2-report: cannot write the output: "), run.err.constData());
}

// The disk fills while the PDF is written over an earlier one: the tool says so, ends with
// a failure, and the earlier PDF stays whole.
void ReportFaultsTest::pdfOnAFullDiskKeepsTheOldFile() {
  QTemporaryDir folder;
  const QString pdf = folder.filePath(QStringLiteral("out.pdf"));
  {
    QFile old(pdf);
    QVERIFY(old.open(QIODevice::WriteOnly));
    QVERIFY(old.write("%PDF-old\n%%EOF\n") > 0);
  }
  const QByteArray before = Content(pdf);
  const Run run = Report({"--pdf=" + pdf, "ring_21.pelnora"}, [](QProcess& process) {
    process.setChildProcessModifier([] {
      ::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{8192, 8192};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    });
  });
  QVERIFY2(run.status > 0, run.err.constData());
  QVERIFY2(run.err.contains("vusko2-report: cannot write " + pdf.toUtf8()), run.err.constData());
  QCOMPARE(Content(pdf), before);
  QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.pdf"});
  QVERIFY(run.out.startsWith("== ring_21.pelnora"));
}

void ReportFaultsTest::refusedOptionsAndFiles_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QByteArray>("reason");  // part of the message on the error stream
  const QStringList analysis{"--analysis", "--material", "N87"};
  const QStringList advise{"--advise", "--material", "N87"};
  const QStringList at100kHz = advise + QStringList{"--frequency", "100000"};
  // Temperatures the windows do not take: below about -235 °C copper's resistance would
  // come out negative.
  for (const char* celsius : {"-273.15", "-250", "-60.5", "150.5", "nan", "inf", "-inf"}) {
    QTest::addRow("--ambient %s", celsius)
        << analysis + QStringList{"--ambient", celsius, "e_1.pelnora"}
        << QByteArray("the ambient temperature ");
    QTest::addRow("--advise --ambient %s", celsius)
        << at100kHz + QStringList{"--ambient", celsius, "e_1.pelnora"}
        << QByteArray("the ambient temperature ");
  }
  for (const char* celsius : {"-273.15", "-61", "400.5", "nan", "inf"}) {
    QTest::addRow("--core-temperature %s", celsius)
        << analysis + QStringList{"--core-temperature", celsius, "e_1.pelnora"}
        << QByteArray("the core temperature ");
  }
  // Frequencies the adviser's window does not take.
  const std::pair<const char*, const char*> frequencies[] = {
      {"inf", "inf"},    {"1e-300", "1e-300"}, {"4.9e-324", "4.94066e-324"},
      {"1e-7", "1e-07"}, {"999", "999"},       {"10000001", "1e+07"},
  };
  for (const auto& [hertz, shown] : frequencies) {
    QTest::addRow("--frequency %s", hertz)
        << advise + QStringList{"--frequency", hertz, "e_1.pelnora"}
        << "the frequency " + QByteArray(shown) + " Hz is outside the range";
  }
  QTest::newRow("--frequency past every double")
      << advise + QStringList{"--frequency", "1e7001", "e_1.pelnora"}
      << QByteArray("a bad value for --frequency");
  // Files the adviser cannot take, as the report refuses them.
  const QString pipe = folder_.filePath(QStringLiteral("pipe.pelnora"));
  QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
  for (const QByteArray& file : {QByteArray("no-such-file.pelnora"), QByteArray("/"),
                                 QByteArray("/dev/null"), QFile::encodeName(pipe)}) {
    QTest::addRow("--advise %s", file.constData())
        << at100kHz + QStringList{QFile::decodeName(file)} << "no such file: " + file;
  }
  QTest::newRow("--advise on a file whose mode line fails to load")
      << at100kHz + QStringList{"bad_mode_line.pelnora"}
      << QByteArray("bad_mode_line.pelnora: load failure: 'flyback' is not a valid integer value");
}

void ReportFaultsTest::refusedOptionsAndFiles() {
  QFETCH(QStringList, arguments);
  QFETCH(QByteArray, reason);
  const Run run = Report(arguments);
  QCOMPARE(run.status, 2);
  QVERIFY2(run.err.contains(reason), run.err.constData());
  QVERIFY2(run.out.isEmpty(), run.out.left(200).constData());
}

// A field holding a control character: the failure that quotes it shows its code point,
// and the output keeps one line per line.
void ReportFaultsTest::controlCharactersShowAsCodePoints() {
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("control.pelnora"));
  QByteArray lines = Content(QStringLiteral(CASES_DIR "/e_1.pelnora"));
  lines.replace("100\r\n", "1\x10\r\n");
  QFile out(file);
  QVERIFY(out.open(QIODevice::WriteOnly) && out.write(lines) == lines.size());
  out.close();
  const Run run = Report({file});
  QCOMPARE(run.status, 0);
  QVERIFY2(run.out.contains("failure: '1\xe2\x80\xb9U+0010\xe2\x80\xba'"), run.out.constData());
  for (char c = 0; c < 0x20; ++c) {
    if (c != '\n') QVERIFY2(!run.out.contains(c), qPrintable(QString::number(c)));
  }
}

// After "--" every argument is a file, even one named like an option.
void ReportFaultsTest::filesAfterTheEndOfOptionsAreFiles() {
  QTemporaryDir folder;
  for (const char* name : {"--material", "--analysis"}) {
    QVERIFY(QFile::copy(QStringLiteral(CASES_DIR "/e_1.pelnora"), folder.filePath(name)));
  }
  const auto inFolder = [&folder](QProcess& process) {
    process.setWorkingDirectory(folder.path());
  };
  const Run plain = Report({"--", "--material", "--analysis"}, inFolder);
  QCOMPARE(plain.status, 0);
  QVERIFY2(plain.err.isEmpty(), plain.err.constData());
  QVERIFY(plain.out.startsWith("== --material\n"));
  QVERIFY(plain.out.contains("\n== --analysis\n"));
  QVERIFY(!plain.out.contains("analysis: "));

  const Run analysed = Report({"--analysis", "--material", "N87", "--", "--material"}, inFolder);
  QCOMPARE(analysed.status, 0);
  QVERIFY(analysed.out.startsWith("== --material\n"));
  QVERIFY(analysed.out.contains("analysis: material=N87\n"));
}

QTEST_GUILESS_MAIN(ReportFaultsTest)
#include "report_faults_test.moc"

// vusko2-report where the world fails it: an output that cannot be written is an error
// told on the error stream with a non-zero status, never a silent success.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

namespace {

struct Run {
  int status = -1;  // -1: ended by a signal, or did not end
  QByteArray out;
  QByteArray err;
};

// Runs the tool in the folder of the kept settings files; `prepare` runs in the tool's
// process before it starts (its output file, its limits).
Run Report(const QStringList& arguments, const std::function<void(QProcess&)>& prepare = {}) {
  QProcess process;
  process.setWorkingDirectory(QStringLiteral(CASES_DIR));
  if (prepare) prepare(process);
  process.start(QStringLiteral(REPORT_TOOL), arguments);
  Run run;
  if (!process.waitForFinished(60000)) return run;
  run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  return run;
}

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
};

void ReportFaultsTest::outputThatCannotBeWrittenFails_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<bool>("closedPipe");  // else /dev/full
  const QStringList text{"ring_21.pelnora", "e_3.pelnora"};
  const QStringList modes[] = {
      text,
      QStringList{"--format=json"} + text,
      {"--list-cores"},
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
  QVERIFY2(run.err.contains("vusko2-report: cannot write the output"), run.err.constData());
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

QTEST_GUILESS_MAIN(ReportFaultsTest)
#include "report_faults_test.moc"

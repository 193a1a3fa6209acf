#pragma once

// vusko2-report run as a separate process in the folder of the kept settings files
// (REPORT_TOOL and CASES_DIR come from the build).

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <functional>

struct Run {
  int status = -1;  // -1: ended by a signal, or did not end
  QByteArray out;
  QByteArray err;
};

// `prepare` runs on the process before it starts (its output file, its limits).
inline Run Report(const QStringList& arguments,
                  const std::function<void(QProcess&)>& prepare = {}) {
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

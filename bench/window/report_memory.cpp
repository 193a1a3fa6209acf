// Resident memory of the real window over many calculations: the same inputs every time,
// a report that turns red (an E core too small for a flyback's current and a gap too
// small). Prints the resident set after every block of runs; a window that switches the
// list's colour without allocation churn levels off after the first blocks.
//
//   bench_report_memory [RUNS] [BLOCK]      (defaults: 3000, 250)
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "program/program_window.h"
#include "window/font_substitutions.h"

namespace {

long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const int runs = argc > 1 ? std::atoi(argv[1]) : 3000;
  const int block = argc > 2 ? std::atoi(argv[2]) : 250;
  RegisterFontSubstitutions();

  QTemporaryDir dir;
  QDir::setCurrent(dir.path());
  QFile settings(QStringLiteral("vusko2.pelnora"));
  if (!settings.open(QIODevice::WriteOnly)) return 1;
  for (const char* line : {"20", "30", "10", "10", "300", "12", "40", "1", "1", "0,5", "2000",
                           "0,1", "500", "0,5", "2", "3"}) {
    settings.write(line);
    settings.write("\r\n");
  }
  settings.close();

  ProgramWindow form;
  form.show();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  form.Timer1Timer();

  std::printf("runs rss_kb\n0 %ld\n", ResidentKb());
  for (int run = 1; run <= runs; ++run) {
    form.N11Click();
    QApplication::processEvents();  // the list is drawn, as after a click
    if (run % block == 0) std::printf("%d %ld\n", run, ResidentKb());
  }
  std::fflush(stdout);
  return 0;
}

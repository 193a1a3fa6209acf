// Linked into both benchmark programs: notes the moment the first top-level window has
// been exposed and drawn, then lets the program idle, measures the processor time it uses
// over the idle period, and ends it, printing
//   shown_ns=<CLOCK_REALTIME at the first drawn frame> idle_cpu_ms=<...> max_rss_kb=<...>
// BENCH_IDLE_SECONDS (default 10) sets the idle period; 0 ends the program once shown.
#include <sys/resource.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

long long RealtimeNs() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

double CpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

long MaxRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

class FirstFrameProbe : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (done_ || event->type() != QEvent::Expose || !watched->isWindowType()) return false;
    auto* window = static_cast<QWindow*>(watched);
    if (!window->isTopLevel() || !window->isExposed()) return false;
    done_ = true;
    // The frame is drawn while the expose event is handled; note the time right after.
    QTimer::singleShot(0, this, &FirstFrameProbe::Shown);
    return false;
  }

 private:
  void Shown() {
    shownNs_ = RealtimeNs();
    const char* env = std::getenv("BENCH_IDLE_SECONDS");
    const int idleSeconds = env ? std::atoi(env) : 10;
    if (idleSeconds <= 0) {
      Finish(0);
      return;
    }
    // One second for the window to settle, then the idle period.
    QTimer::singleShot(1000, this, [this, idleSeconds] {
      const double start = CpuMs();
      QTimer::singleShot(idleSeconds * 1000, this, [this, start] { Finish(CpuMs() - start); });
    });
  }

  void Finish(double idleCpuMs) {
    std::printf("shown_ns=%lld idle_cpu_ms=%.1f max_rss_kb=%ld\n", shownNs_, idleCpuMs, MaxRssKb());
    std::fflush(stdout);
    QCoreApplication::exit(0);
  }

  bool done_ = false;
  long long shownNs_ = 0;
};

void InstallProbe() {
  auto* probe = new FirstFrameProbe;
  probe->moveToThread(QCoreApplication::instance()->thread());
  QCoreApplication::instance()->installEventFilter(probe);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)

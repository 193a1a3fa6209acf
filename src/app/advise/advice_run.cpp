/*
 * Runs the search on a worker thread that touches only the cancel flag directly; progress and
 * results go back as calls queued to the object's own thread. The generation number ties each such
 * call to its search.
 */
#include "advice_run.h"

AdviceRun::AdviceRun(QObject* parent) : QObject(parent) {}

AdviceRun::~AdviceRun() {
  Stop();
}

void AdviceRun::Start(const Catalogue& catalogue, std::vector<WireSize> wires, CalcState state,
                      AdviceRequest request) {
  // The old thread must have ended before the flag is cleared, or it would see false again and go
  // on searching.
  Stop();
  cancel_ = false;
  running_ = true;
  const int generation = ++generation_;
  // Called from the adviser's threads: the figures are posted to this object's thread.
  request.progress = [this, generation](std::size_t done, std::size_t total) {
    QMetaObject::invokeMethod(
        this,
        [this, generation, done, total] {
          if (generation == generation_ && running_) {
            emit Progress(static_cast<int>(done), static_cast<int>(total));
          }
        },
        Qt::QueuedConnection);
    return !cancel_.load();
  };
  thread_ = std::thread([this, &catalogue, generation, wires = std::move(wires), state,
                         request = std::move(request)] {
    AdviceTally tally;
    std::vector<Candidate> found = Advise(catalogue, wires, state, request, &tally);
    const bool cancelled = cancel_.load();
    QMetaObject::invokeMethod(
        this,
        [this, generation, cancelled, tally, found = std::move(found)]() mutable {
          // By now thread_ may belong to a newer search, and joining that one would block the
          // window until it ended.
          if (generation != generation_) return;
          if (thread_.joinable()) thread_.join();
          running_ = false;
          results_ = std::move(found);
          tally_ = tally;
          emit Finished(cancelled);
        },
        Qt::QueuedConnection);
  });
}

void AdviceRun::Cancel() {
  cancel_ = true;
}

void AdviceRun::Stop() {
  Cancel();
  if (thread_.joinable()) thread_.join();
}

#pragma once

#include <QObject>
#include <atomic>
#include <thread>
#include <vector>

#include "advice.h"

// One search of the adviser at a time, off the window's thread: its progress and its end
// come to the window's thread as queued signals, and cancelling answers the adviser's
// progress with false, so that it stops after the cores it is on. Destroying the run stops
// the search and waits for it.
class AdviceRun : public QObject {
  Q_OBJECT

 public:
  explicit AdviceRun(QObject* parent = nullptr);
  ~AdviceRun() override;

  bool Running() const { return running_; }
  // Starts a search (after stopping one that runs). `catalogue` must outlive the run; the
  // request's progress is the run's own.
  void Start(const Catalogue& catalogue, std::vector<WireSize> wires, CalcState state,
             AdviceRequest request);
  // Asks the search to stop; Finished follows with what it found so far.
  void Cancel();
  // Cancels and waits for the search's thread; its Finished still follows.
  void Stop();

  // The last finished search's candidates, best first.
  const std::vector<Candidate>& Results() const { return results_; }
  // Why the pairs of core and material without a candidate gave none, in the last search.
  const AdviceTally& Tally() const { return tally_; }

 signals:
  void Progress(int done, int total);
  void Finished(bool cancelled);

 private:
  std::thread thread_;
  std::atomic<bool> cancel_{false};
  bool running_ = false;
  int generation_ = 0;  // a search's signals that come after the next one started are dropped
  std::vector<Candidate> results_;
  AdviceTally tally_;
};

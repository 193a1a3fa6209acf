/*
 * Searches the allowed cores in parallel and merges what each gives into one ranked list. Advise
 * fixes the core list and the swing ceiling first, lets the threads claim cores through an atomic
 * index, and joins them before it reads their slots. The candidates point into the catalogue and
 * at the request's materials, which must outlive them.
 */
#include "advice.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "core_loss.h"
#include "core_search.h"
#include "ranking.h"

namespace {

bool Allowed(const Core& core, const std::vector<CoreShape>& kinds) {
  return kinds.empty() || std::find(kinds.begin(), kinds.end(), core.shape) != kinds.end();
}

unsigned ThreadCount(unsigned asked, std::size_t work) {
  const unsigned machine = std::max(1u, std::thread::hardware_concurrency());
  const unsigned threads = asked > 0 ? asked : machine;
  // The calling thread counts as one of these: 3 cores with 8 threads allowed give 3, and no cores
  // still give 1.
  return static_cast<unsigned>(std::clamp<std::size_t>(work, 1, threads));
}

}  // namespace

std::vector<const Material*> MaterialsWithLossData(const Catalogue& catalogue,
                                                   LossDataChoice choice) {
  std::vector<const Material*> out;
  for (const Material& m : catalogue.materials) {
    if (ChooseLossSource(m, choice)) out.push_back(&m);
  }
  return out;
}

AdviceTally& AdviceTally::operator+=(const AdviceTally& other) {
  pairs += other.pairs;
  accepted += other.accepted;
  noFit += other.noFit;
  notOk += other.notOk;
  outsideData += other.outsideData;
  overLimit += other.overLimit;
  return *this;
}

std::vector<Candidate> Advise(const Catalogue& catalogue, const std::vector<WireSize>& wires,
                              const CalcState& state, const AdviceRequest& request,
                              AdviceTally* tally) {
  std::vector<const Core*> cores;
  for (const Core& core : catalogue.cores) {
    if (Allowed(core, request.kinds)) cores.push_back(&core);
  }
  const double ceiling = SwingCeilingT(request.materials);
  // Each core is one piece of work, taken in turn by whichever thread is free; each writes
  // only its own slot.
  std::vector<std::vector<Candidate>> perCore(cores.size());
  std::vector<AdviceTally> tallies(cores.size());
  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> done{0};
  std::atomic<bool> stopped{false};
  const auto work = [&] {
    // The stop is read before an index is claimed, so a core once claimed is searched to its end.
    for (std::size_t i; !stopped && (i = next.fetch_add(1)) < cores.size();) {
      perCore[i] = AdviseCore(*cores[i], state, wires, request, ceiling, tallies[i]);
      if (request.progress && !request.progress(++done, cores.size())) stopped = true;
    }
  };
  {
    // Leaving this block joins the helpers, so the slots are complete before the merge below.
    std::vector<std::jthread> helpers;
    for (unsigned t = 1; t < ThreadCount(request.threads, cores.size()); ++t) {
      helpers.emplace_back(work);
    }
    work();
  }
  std::vector<Candidate> candidates;
  // The slots are joined in catalogue order, whichever thread finished first, so the order handed
  // to the ranking does not hang on timing.
  for (auto& some : perCore) {
    std::move(some.begin(), some.end(), std::back_inserter(candidates));
  }
  if (tally) {
    *tally = {};
    for (const AdviceTally& t : tallies) *tally += t;
  }
  MarkParetoFront(candidates);
  Rank(candidates, request.ranking);
  return candidates;
}

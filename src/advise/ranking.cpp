#include "ranking.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <tuple>

namespace {

// Below this, a span of logarithms counts as none: every candidate alike in that figure.
constexpr double kTinySpan = 1e-12;

// Volume, then loss, then the names: the order ties fall back on.
bool SmallerFirst(const Candidate& a, const Candidate& b) {
  return std::forward_as_tuple(a.result.veM3, a.result.totalLossW, a.core->name, a.material->name) <
         std::forward_as_tuple(b.result.veM3, b.result.totalLossW, b.core->name, b.material->name);
}

bool LessLossFirst(const Candidate& a, const Candidate& b) {
  return std::forward_as_tuple(a.result.totalLossW, a.result.veM3, a.core->name, a.material->name) <
         std::forward_as_tuple(b.result.totalLossW, b.result.veM3, b.core->name, b.material->name);
}

// By loss, losses within kLossTieShare of the least left counting as equal: the least left
// opens a group of all within the share of it, the group goes smallest core first, and the
// next group opens at the least loss after it.
void RankByLoss(std::vector<Candidate>& candidates) {
  std::sort(candidates.begin(), candidates.end(), LessLossFirst);
  for (auto group = candidates.begin(); group != candidates.end();) {
    const double tie = group->result.totalLossW * (1 + kLossTieShare);
    const auto end = std::find_if(group, candidates.end(),
                                  [tie](const Candidate& c) { return c.result.totalLossW > tie; });
    std::sort(group, end, SmallerFirst);
    group = end;
  }
}

// Each candidate's distance from the ideal of the least volume and the least loss of all,
// in logarithms of each spread to one over the candidates' span.
void RankByKnee(std::vector<Candidate>& candidates) {
  if (candidates.empty()) return;
  const auto [leastV, mostV] = std::minmax_element(
      candidates.begin(), candidates.end(),
      [](const Candidate& a, const Candidate& b) { return a.result.veM3 < b.result.veM3; });
  const auto [leastP, mostP] = std::minmax_element(
      candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.result.totalLossW < b.result.totalLossW;
      });
  const double v0 = std::log(leastV->result.veM3);
  const double vSpan = std::max(std::log(mostV->result.veM3) - v0, kTinySpan);
  const double p0 = std::log(leastP->result.totalLossW);
  const double pSpan = std::max(std::log(mostP->result.totalLossW) - p0, kTinySpan);
  const auto score = [&](const Candidate& c) {
    return (std::log(c.result.veM3) - v0) / vSpan + (std::log(c.result.totalLossW) - p0) / pSpan;
  };
  std::stable_sort(candidates.begin(), candidates.end(), SmallerFirst);
  std::stable_sort(candidates.begin(), candidates.end(),
                   [&](const Candidate& a, const Candidate& b) { return score(a) < score(b); });
}

}  // namespace

void Rank(std::vector<Candidate>& candidates, Ranking ranking) {
  switch (ranking) {
    case Ranking::Volume:
      std::sort(candidates.begin(), candidates.end(), SmallerFirst);
      return;
    case Ranking::TotalLoss:
      RankByLoss(candidates);
      return;
    case Ranking::Knee:
      RankByKnee(candidates);
      return;
  }
}

void MarkParetoFront(std::vector<Candidate>& candidates) {
  std::vector<std::size_t> order(candidates.size());
  std::iota(order.begin(), order.end(), 0);
  const auto volume = [&](std::size_t i) { return candidates[i].result.veM3; };
  const auto loss = [&](std::size_t i) { return candidates[i].result.totalLossW; };
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return std::pair(volume(a), loss(a)) < std::pair(volume(b), loss(b));
  });
  // In rising volume: the least loss of all smaller cores so far. A candidate is on the
  // front when its loss is below that and the least among cores of its own volume (the
  // first of its volume in this order).
  double leastSmaller = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < order.size();) {
    std::size_t j = i;
    while (j < order.size() && volume(order[j]) == volume(order[i])) ++j;
    const double leastHere = loss(order[i]);
    for (std::size_t k = i; k < j; ++k) {
      candidates[order[k]].pareto = loss(order[k]) < leastSmaller && loss(order[k]) == leastHere;
    }
    leastSmaller = std::min(leastSmaller, leastHere);
    i = j;
  }
}

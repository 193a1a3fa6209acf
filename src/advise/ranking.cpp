#include "ranking.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <tuple>

namespace {

double Key(const Candidate& c, Ranking ranking) {
  switch (ranking) {
    case Ranking::Volume:
      return c.result.veM3;
    case Ranking::TemperatureRise:
      return c.result.temperatureRiseK;
    case Ranking::TotalLoss:
      break;
  }
  return c.result.totalLossW;
}

}  // namespace

void Rank(std::vector<Candidate>& candidates, Ranking ranking) {
  std::sort(candidates.begin(), candidates.end(),
            [ranking](const Candidate& a, const Candidate& b) {
              return std::forward_as_tuple(Key(a, ranking), a.result.totalLossW, a.core->name,
                                           a.material->name) <
                     std::forward_as_tuple(Key(b, ranking), b.result.totalLossW, b.core->name,
                                           b.material->name);
            });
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

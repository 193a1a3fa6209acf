#include "core_search.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "catalogue_inputs.h"
#include "core_design.h"
#include "parse_number.h"

namespace {

// Turns beyond which no core is tried: thousands of turns fit no catalogue window.
constexpr int kMaxTurns = 4000;
// The points tried first over a core's turns; the best of them is then refined turn by turn.
constexpr int kGridPoints = 40;
// Without any saturation induction known, the ceiling of the swing: more than any ferrite
// or powder core carries.
constexpr double kUnknownSwingCeilingT = 2.0;

// The most turns that fit, from `first` that fits: doubling, then bisection. The fill of the
// window grows with the turns (both windings' turns grow with the primary's, the wire sizes
// do not depend on them), so whatever fits above `first` is an unbroken run.
int LastFittingByBisection(CoreDesigns& designs, int first) {
  int fits = first;
  int fails = kMaxTurns + 1;
  for (int n = std::max(2, 2 * first); n <= kMaxTurns; n *= 2) {
    if (!designs.Fits(n)) {
      fails = n;
      break;
    }
    fits = n;
  }
  while (fails - fits > 1) {
    const int mid = fits + (fails - fits) / 2;
    (designs.Fits(mid) ? fits : fails) = mid;
  }
  return fits;
}

int LastFittingOneByOne(CoreDesigns& designs, int first) {
  int n = first;
  while (n <= kMaxTurns && designs.Fits(n)) ++n;
  return n - 1;
}

TurnsRange RangeOf(CoreDesigns& designs, double swingCeilingT, bool prune) {
  TurnsRange range;
  range.first = std::max(1, static_cast<int>(std::ceil(designs.TurnsTimesSwing() / swingCeilingT)));
  if (range.first > kMaxTurns) return range;
  if (!prune) {
    range.last = LastFittingOneByOne(designs, range.first);
  } else if (designs.Fits(range.first)) {
    range.last = LastFittingByBisection(designs, range.first);
  }
  return range;
}

// Beyond its data's range (frequency, flux, temperature) a loss model is extrapolated, and the
// least loss would be sought where the figures mean least: far below the curves' flux, the
// makers' curves extrapolate to a falling, even negative, loss.
// Why a point is not a candidate, or Accepted.
enum class Outcome { Accepted, NoDesign, Rejected, OutsideData, OverLimit };

Outcome Judge(const AnalysisResult& r, const AdviceLimits& limits) {
  if (r.verdict != Verdict::Ok) return Outcome::Rejected;
  if (!r.lossModel.inRange || r.coreLossW < 0) return Outcome::OutsideData;
  if (r.temperatureRiseK > limits.maxTemperatureRiseK ||
      (r.fluxMarginT && *r.fluxMarginT < limits.minFluxMarginT)) {
    return Outcome::OverLimit;
  }
  return Outcome::Accepted;
}

struct Best {
  int turns = 0;
  std::optional<AnalysisResult> result;
};

class MaterialSearch {
 public:
  MaterialSearch(CoreDesigns& designs, const Material& material,
                 const std::optional<CoreInput>& core, const std::vector<WireSize>& wires,
                 const AdviceRequest& request)
      : designs_(designs), material_(material), core_(core), wires_(wires), request_(request) {}

  Outcome Try(int turns) {
    const auto& design = designs_.At(turns);
    if (!design) return Outcome::NoDesign;
    AnalysisResult r = Analyse(*design, material_, core_, wires_, request_.ambientC);
    const Outcome outcome = Judge(r, request_.limits);
    if (outcome != Outcome::Accepted) return outcome;
    if (!best_.result || r.totalLossW < best_.result->totalLossW) best_ = {turns, std::move(r)};
    return outcome;
  }
  const Best& Result() const { return best_; }

 private:
  CoreDesigns& designs_;
  const Material& material_;
  const std::optional<CoreInput>& core_;
  const std::vector<WireSize>& wires_;
  const AdviceRequest& request_;
  Best best_;
};

// Every whole turn strictly between `from` and `to`.
void TryEveryTurn(MaterialSearch& search, int from, int to) {
  for (int n = from + 1; n < to; ++n) search.Try(n);
}

// Between grid points `from` and `to` failing for different reasons, where the reasons hold
// over unbroken runs of turns (too much swing below, too little for the loss data above):
// bisection for where one gives way to the other, and the span turn by turn once a point
// there is accepted. A third reason met on the way: the span turn by turn.
void TryBetween(MaterialSearch& search, int from, Outcome low, int to, Outcome high, bool prune) {
  if (!prune) return TryEveryTurn(search, from, to);
  const int first = from;
  const int last = to;
  while (to - from > 1) {
    const int mid = from + (to - from) / 2;
    const Outcome outcome = search.Try(mid);
    if (outcome == low) {
      from = mid;
    } else if (outcome == high) {
      to = mid;
    } else {
      return TryEveryTurn(search, first, last);
    }
  }
}

// The least loss over the grid, then every whole turn between the grid points either side.
// Where the grid finds nothing, the accepted turns may lie between two grid points that fail
// for different reasons.
Best SearchMaterial(MaterialSearch& search, const std::vector<int>& grid, bool prune) {
  std::vector<Outcome> outcomes;
  outcomes.reserve(grid.size());
  for (const int n : grid) outcomes.push_back(search.Try(n));
  if (!search.Result().result) {
    for (std::size_t i = 1; i < grid.size(); ++i) {
      if (outcomes[i] == outcomes[i - 1]) continue;
      TryBetween(search, grid[i - 1], outcomes[i - 1], grid[i], outcomes[i], prune);
    }
    return search.Result();
  }
  const auto at = std::find(grid.begin(), grid.end(), search.Result().turns);
  const int from = at == grid.begin() ? *at : *(at - 1) + 1;
  const int to = at + 1 == grid.end() ? *at : *(at + 1) - 1;
  for (int n = from; n <= to; ++n) {
    if (!std::binary_search(grid.begin(), grid.end(), n)) search.Try(n);
  }
  return search.Result();
}

}  // namespace

double SwingCeilingT(const std::vector<const Material*>& materials) {
  double bsat = 0;
  for (const Material* m : materials) {
    bsat = std::max({bsat, m->bsat25T.value_or(0), m->bsat100T.value_or(0)});
  }
  return bsat > 0 ? 2 * bsat : kUnknownSwingCeilingT;
}

std::vector<int> TurnsGrid(const TurnsRange& range) {
  std::vector<int> grid;
  if (range.Empty()) return grid;
  const int span = range.last - range.first;
  if (span < kGridPoints) {
    for (int n = range.first; n <= range.last; ++n) grid.push_back(n);
    return grid;
  }
  for (int i = 0; i < kGridPoints; ++i) {
    grid.push_back(range.first + static_cast<int>(std::lround(static_cast<double>(span) * i /
                                                              (kGridPoints - 1))));
  }
  grid.erase(std::unique(grid.begin(), grid.end()), grid.end());
  return grid;
}

std::vector<Candidate> AdviseCore(const Core& core, const CalcState& state,
                                  const std::vector<WireSize>& wires, const AdviceRequest& request,
                                  double swingCeilingT) {
  CoreDesigns designs(state, request.design, core);
  if (!designs.Aim(request.frequencyHz)) return {};
  const std::vector<int> grid = TurnsGrid(RangeOf(designs, swingCeilingT, request.prune));
  if (grid.empty()) return {};
  const std::optional<CoreInput> coreInput = CoreInputOf(core);
  std::vector<Candidate> out;
  for (const Material* material : request.materials) {
    MaterialSearch search(designs, *material, coreInput, wires, request);
    Best best = SearchMaterial(search, grid, request.prune);
    if (!best.result) continue;
    Candidate& c = out.emplace_back();
    c.core = &core;
    c.material = material;
    c.fields = designs.FieldsAt(best.turns);
    c.turns = best.turns;
    c.swingT = ParseNumber(c.fields.fields[kFieldInductionSwing - 1]);
    c.result = std::move(*best.result);
  }
  return out;
}

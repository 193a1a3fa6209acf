#include "core_search.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "calc_error.h"
#include "catalogue_inputs.h"
#include "checked_integer.h"
#include "converter_modes.h"
#include "core_design.h"
#include "core_loss.h"
#include "curve_loss.h"
#include "parse_number.h"
#include "remanence.h"

namespace {

// Turns beyond which no core is tried: thousands of turns fit no catalogue window.
constexpr int kMaxTurns = 4000;
// The points tried first over a core's turns; the best of them is then refined turn by turn.
constexpr int kGridPoints = 40;
// One in how many of the grid's points the coarse first pass tries.
constexpr std::size_t kCoarseStride = 5;
// Without any saturation induction known, the ceiling of the swing: more than any ferrite
// or powder core carries.
constexpr double kUnknownSwingCeilingT = 2.0;

// Where the window stops holding the windings, as a design that fits at `turns` foretells it:
// the calculation gives each conductor its share of the winding length, so the diameter that
// fits falls as 1/turns, and a winding fits while that diameter is at least the one its
// current requires (its range's lower bound). The range's upper bound is that fitting
// diameter unless it is held at 1.3 times the required one (wire_sizing.cpp): a winding whose
// bound is held foretells nothing but that it fits well beyond. 0 where neither winding
// foretells anything.
int ForetoldLast(const DesignInput& d, int turns) {
  constexpr double kHeldBound = 1.3;
  constexpr double kHeldTolerance = 1e-6;
  double last = 0;
  for (const WindingInput* w : {&d.primary, &d.secondary}) {
    if (!(w->minDiameterM > 0) ||
        w->maxDiameterM >= kHeldBound * w->minDiameterM * (1 - kHeldTolerance)) {
      continue;
    }
    const double here = std::floor(turns * w->maxDiameterM / w->minDiameterM);
    last = last > 0 ? std::min(last, here) : here;
  }
  return ClampedInteger(last, 0, kMaxTurns);
}

// The most turns that fit, from `first` that fits. The fill of the window grows with the
// turns (both windings' turns grow with the primary's, the wire sizes do not depend on them),
// so whatever fits above `first` is an unbroken run, and its end is found between the most
// turns known to fit and the fewest known not to: at the turns the last fitting design
// foretells (ForetoldLast) while that narrows the interval, else by doubling while no
// failure is known, else by bisection.
int LastFittingByBisection(CoreDesigns& designs, int first) {
  int fits = first;
  int fails = kMaxTurns + 1;
  // Foretelling gives up for bisection after this many tries: the calculation rounds the
  // fitting diameter, so near the end the foretold turns may miss it by a turn or two.
  constexpr int kForetellings = 4;
  int foretellings = 0;
  while (fails - fits > 1) {
    int next = 0;
    if (foretellings < kForetellings) {
      const auto& d = designs.At(fits);
      const int foretold = d ? ForetoldLast(*d, fits) : 0;
      if (foretold > 0) {
        ++foretellings;
        // The foretold end, or the nearest turns still open: each try narrows.
        next = std::clamp(foretold, fits + 1, fails - 1);
      }
    }
    if (next == 0) {
      const bool doubling = fails > kMaxTurns && 2 * fits <= kMaxTurns;
      next = doubling ? std::max(2, 2 * fits) : fits + (fails - fits) / 2;
    }
    (designs.Fits(next) ? fits : fails) = next;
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
  // Turns past what any window holds (or no number at all, from a frequency or a voltage
  // no design has) leave the range empty.
  range.first =
      ClampedInteger(std::ceil(designs.TurnsTimesSwing() / swingCeilingT), 1, kMaxTurns + 1);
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
// NotBetter: not analysed, its copper and core losses surely no less than the least found.
// Surely…: the reason told without a run (SurelyRejected), which stands for the point whether
// it is analysed or not. The flux falls as the turns rise, so no turns between two points over
// the margin, or two below the fluxes of the loss data, or two above them, can be accepted;
// a flux between those fluxes that the data still do not hold tells nothing of its
// neighbours (SurelyInAGap is like no other point's reason).
enum class Outcome {
  Accepted,
  NoDesign,
  Rejected,
  OutsideData,
  OverLimit,
  NotBetter,
  SurelyOverMargin,
  SurelyBelowData,
  SurelyAboveData,
  SurelyInAGap
};

// Whether no turns between two points of these outcomes can be accepted: only where both
// have the same reason told from the flux alone, which moves one way with the turns. A reason
// found by a run (the verdict, the loss data's range, a limit) holds for that point only: the
// wire sizes, and with them the copper loss and the temperature, step with the turns.
bool SameReason(Outcome a, Outcome b) {
  const bool fromFlux = a == Outcome::SurelyOverMargin || a == Outcome::SurelyBelowData ||
                        a == Outcome::SurelyAboveData;
  return a == b && fromFlux;
}

Outcome Judge(const AnalysisResult& r, const AdviceLimits& limits, double remanenceT) {
  if (r.verdict != Verdict::Ok) return Outcome::Rejected;
  if (!r.lossModel.inRange || r.coreLossW < 0) return Outcome::OutsideData;
  if (r.temperatureRiseK > limits.maxTemperatureRiseK || r.totalLossW > limits.maxTotalLossW ||
      (r.fluxMarginT && *r.fluxMarginT - remanenceT < limits.minFluxMarginT)) {
    return Outcome::OverLimit;
  }
  return Outcome::Accepted;
}

// How far a design got, for the tally: a flux over the saturation margin told without a run
// is over the limit of the margin (or the verdict's, at none), one beyond the loss data
// outside them.
enum class TallyStage { NoFit, NotOk, OutsideData, OverLimit, Accepted };

TallyStage Stage(Outcome outcome) {
  switch (outcome) {
    case Outcome::Accepted:
    case Outcome::NotBetter:
      return TallyStage::Accepted;
    case Outcome::Rejected:
      return TallyStage::NotOk;
    case Outcome::OutsideData:
    case Outcome::SurelyBelowData:
    case Outcome::SurelyAboveData:
    case Outcome::SurelyInAGap:
      return TallyStage::OutsideData;
    case Outcome::OverLimit:
    case Outcome::SurelyOverMargin:
      return TallyStage::OverLimit;
    case Outcome::NoDesign:
      break;
  }
  return TallyStage::NoFit;
}

// Over the limit of the rise or of the loss, and within the flux margin: what a winding of
// less loss may bring within the limits.
bool OverByHeatOrLoss(const AnalysisResult& r, const AdviceLimits& limits, double remanenceT) {
  const bool fluxWithin = !r.fluxMarginT || *r.fluxMarginT - remanenceT >= limits.minFluxMarginT;
  return fluxWithin &&
         (r.temperatureRiseK > limits.maxTemperatureRiseK || r.totalLossW > limits.maxTotalLossW);
}

bool Fits(const DesignInput& d) {
  return d.primary.maxDiameterM > 0 && d.secondary.maxDiameterM > 0;
}

// More than the temperature loop of the analysis leaves between the temperature it settles
// at and the one the losses there give (0.01 K).
constexpr double kSettledWithinK = 0.1;
// The flux the search foretells differs from the run's by the rounding of the pulse, a few
// parts in a million of the frequency: the core loss floor is lowered by more.
constexpr double kForetoldShare = 1 - 1e-4;
// How many times the floors are taken again from the temperature the last ones give.
constexpr int kFloorRounds = 3;

struct Best {
  int turns = 0;
  std::optional<AnalysisResult> result;
  DesignFields fields;  // the fields it was run from
};

// The largest saturation induction a material has at any temperature (SaturationAt lies
// between its figures at 25 and 100 °C, and below them beyond); none without either.
std::optional<double> MostSaturation(const Material& m) {
  if (m.bsat25T && m.bsat100T) return std::max(*m.bsat25T, *m.bsat100T);
  return m.bsat25T ? m.bsat25T : m.bsat100T;
}

class MaterialSearch {
 public:
  MaterialSearch(CoreDesigns& designs, const Material& material,
                 const std::optional<CoreInput>& core, const std::vector<WireSize>& wires,
                 const AdviceRequest& request)
      : designs_(designs),
        material_(material),
        core_(core),
        wires_(wires),
        request_(request),
        prune_(request.prune),
        mostSaturationT_(MostSaturation(material)),
        remanence_(
            RemanenceAllowance(designs.TopologyOfDesign(), designs.EnteredGapMm() > 0, material)),
        dataSpan_(LossDataFluxSpan(material, request.frequencyHz, request.choices.lossData)) {}

  // The search compares losses only: the strand suggestions are left out here and taken for
  // the best turns at the end (Result), with the same figures.
  Outcome Try(int turns) {
    // The floors and the analysis read the loss curves at this flux, at many temperatures.
    const CurveReadingsKept readings;
    if (prune_ && best_.result && CoreLossFloorW(turns, request_.ambientC) >= Least()) {
      return Outcome::NotBetter;
    }
    const auto& design = designs_.At(turns);
    if (!design) return Outcome::NoDesign;
    if (!Fits(*design)) return Note(Outcome::Rejected);
    // Once a loss is found, a design whose copper and core losses together surely reach it
    // is not analysed: it could not be the least. Its copper loss at any temperature it could
    // settle at has a floor, which heats the core by at least that much: the core loss floor
    // is taken from there. The floors are a little lowered for the rounding.
    if (prune_ && best_.result && SurelyNotBetter(*design, turns)) return Outcome::NotBetter;
    AnalysisResult r =
        Analyse(*design, designs_.WindingsAt(turns, wires_), material_, core_, wires_,
                request_.ambientC, std::nullopt, StrandAdvice::Skip, request_.choices);
    const Outcome outcome = Note(Judge(r, request_.limits, remanence_.allowanceT));
    if (outcome == Outcome::OverLimit &&
        OverByHeatOrLoss(r, request_.limits, remanence_.allowanceT) &&
        (!nearest_ || r.totalLossW < nearest_->result.totalLossW)) {
      nearest_ = Nearest{turns, r};
    }
    if (outcome != Outcome::Accepted) return outcome;
    if (!best_.result || r.totalLossW < best_.result->totalLossW) {
      best_ = {turns, std::move(r), {}};
    }
    return outcome;
  }

  // Whether the floors of the copper and core losses of `design` at `turns` reach the least
  // loss found. The floors at the ambient heat the core by at least their sum, so the design
  // settles no cooler than that (less what the temperature loop leaves): the floors from
  // there, a few rounds, each no lower than the last.
  bool SurelyNotBetter(const DesignInput& design, int turns) const {
    constexpr double kFloorShare = 1 - 1e-9;
    const double hottest = Hottest();
    const double kelvinPerWatt = best_.result->thermalResistanceKW;
    const double copper =
        kFloorShare * CopperLossFloorW(design, wires_, request_.ambientC, hottest);
    if (copper >= Least()) return true;
    double warmest = request_.ambientC + kelvinPerWatt * copper;
    double floor = copper + CoreLossFloorW(turns, warmest);
    if (floor >= Least()) return true;
    // Closer: the whole series' AC factor at the hottest.
    const CopperFloor closer(design, designs_.WindingsAt(turns, wires_), hottest);
    for (int round = 0; floor < Least() && round < kFloorRounds; ++round) {
      warmest = request_.ambientC + kelvinPerWatt * floor;
      floor = closer.AtLeastW(warmest - kSettledWithinK) + CoreLossFloorW(turns, warmest);
    }
    return floor >= Least();
  }

  // Why `turns` surely give no accepted design, told without running the calculation from
  // the swing they imply on this core: the peak flux density leaves less than the required
  // margin below the most saturation the material has at any temperature, or lies where the
  // loss data do not reach at any temperature. Either makes the verdict something else than
  // "ok" or the outcome OutsideData or OverLimit. Accepted where they may give one.
  Outcome SurelyRejected(int turns) const {
    const double peakT = designs_.PeakAt(turns);
    // Allows for the rounding of the product that gives the run's peak flux density.
    constexpr double kFluxToleranceT = 1e-9;
    if (mostSaturationT_) {
      const double margin =
          kSaturationShare * *mostSaturationT_ - peakT - remanence_.allowanceT + kFluxToleranceT;
      if (margin <= 0 || margin < request_.limits.minFluxMarginT) {
        return Outcome::SurelyOverMargin;
      }
    }
    // ChooseLossModel takes the peak of the sine of the same swing, half the swing.
    const double dataPeakT = designs_.AnalysedSwingAt(turns) / 2;
    if (LossDataMayCover(material_, request_.frequencyHz, dataPeakT, request_.choices.lossData)) {
      return Outcome::Accepted;
    }
    if (dataSpan_.Empty() || dataPeakT < dataSpan_.leastT) return Outcome::SurelyBelowData;
    return dataPeakT > dataSpan_.mostT ? Outcome::SurelyAboveData : Outcome::SurelyInAGap;
  }

  // Whether the search goes past `turns` without a run: pruning, where they surely give no
  // accepted design.
  bool Skips(int turns) { return prune_ && NoteSure(SurelyRejected(turns)) != Outcome::Accepted; }

  // Keeps the furthest a design of this material got, for the tally; returns `outcome`.
  Outcome Note(Outcome outcome) {
    furthest_ = std::max(furthest_, Stage(outcome));
    return outcome;
  }
  // Likewise for a reason told without a run: its Accepted only says that the point may be.
  Outcome NoteSure(Outcome outcome) {
    return outcome == Outcome::Accepted ? outcome : Note(outcome);
  }
  // Counts this material under its reason, where it gave no candidate.
  void Tally(AdviceTally& tally) const {
    ++tally.pairs;
    switch (furthest_) {
      case TallyStage::NoFit:
        ++tally.noFit;
        return;
      case TallyStage::NotOk:
        ++tally.notOk;
        return;
      case TallyStage::OutsideData:
        ++tally.outsideData;
        return;
      case TallyStage::OverLimit:
        ++tally.overLimit;
        return;
      case TallyStage::Accepted:
        ++tally.accepted;
        return;
    }
  }

  double Least() const { return best_.result->totalLossW; }

  // Once a loss is found, a floor of the core loss at `turns`, told without running the
  // calculation, over every core temperature a design losing less could settle at: from
  // `coolestC` to where the least loss found would take the core, within the limits. Where
  // the loss data hold the point at none of those temperatures, no design there is accepted:
  // infinity. The core's volume and thermal resistance are the same at every turns.
  double CoreLossFloorW(int turns, double coolestC) const {
    const FluxWaveform flux = designs_.FluxAt(turns);
    const double biasAm = DcBiasFieldAm(designs_.TopologyOfDesign(), flux, material_);
    return kForetoldShare * best_.result->veM3 *
           LossDensityFloor(material_, designs_.FrequencyHz(), flux, coolestC - kSettledWithinK,
                            Hottest(), request_.choices.lossData, biasAm);
  }

  // The hottest a design losing less than the least found could settle at: where that loss
  // would take the core, within the limits.
  double Hottest() const {
    const AnalysisResult& best = *best_.result;
    const double ambient = request_.ambientC;
    return std::min({ambient + best.thermalResistanceKW * best.totalLossW,
                     ambient + request_.limits.maxTemperatureRiseK, best.temperatureLimitC,
                     request_.choices.maxCoreTemperatureC}) +
           kSettledWithinK;
  }

  // The best turns found, their figures with the strand suggestions; wound with the strands
  // suggested where that design is accepted and loses less.
  Best Result() const {
    if (!best_.result) return {};
    const auto& design = designs_.At(best_.turns);
    // The search's own figures with the suggestions added: the same as analysing it again
    // with them.
    Best plain{best_.turns, best_.result, designs_.FieldsAt(best_.turns)};
    AddStrandSuggestions(*design, designs_.WindingsAt(best_.turns, wires_), wires_, *plain.result);
    const auto suggested = [](const WindingFigures& w, int own) {
      return w.strands ? w.strands->strands : own;
    };
    const int primary = suggested(plain.result->primary, design->primary.strands);
    const int secondary = suggested(plain.result->secondary, design->secondary.strands);
    if (primary == design->primary.strands && secondary == design->secondary.strands) return plain;
    Best stranded{best_.turns, std::nullopt, {}};
    const auto again = designs_.StrandedAt(best_.turns, primary, secondary, stranded.fields);
    if (!again) return plain;
    stranded.result = Analyse(*again, material_, core_, wires_, request_.ambientC, std::nullopt,
                              StrandAdvice::Give, request_.choices);
    const bool better =
        Judge(*stranded.result, request_.limits, remanence_.allowanceT) == Outcome::Accepted &&
        stranded.result->totalLossW < plain.result->totalLossW;
    return better ? stranded : plain;
  }
  const Remanence& RemanenceTaken() const { return remanence_; }

  // Where nothing was accepted: the strands the analysis suggests at the turns that came
  // nearest, over the limit of the rise or the loss only, where they differ from the
  // design's; a winding of those strands loses less and may come within the limits.
  std::optional<std::pair<int, int>> StrandsToRetry() const {
    if (best_.result || !nearest_) return std::nullopt;
    const auto& design = designs_.At(nearest_->turns);
    AnalysisResult r = nearest_->result;
    AddStrandSuggestions(*design, designs_.WindingsAt(nearest_->turns, wires_), wires_, r);
    const int primary = r.primary.strands ? r.primary.strands->strands : design->primary.strands;
    const int secondary =
        r.secondary.strands ? r.secondary.strands->strands : design->secondary.strands;
    if (primary == design->primary.strands && secondary == design->secondary.strands) {
      return std::nullopt;
    }
    return std::pair(primary, secondary);
  }
  bool Found() const { return best_.result.has_value(); }
  int BestTurns() const { return best_.turns; }

 private:
  CoreDesigns& designs_;
  const Material& material_;
  const std::optional<CoreInput>& core_;
  const std::vector<WireSize>& wires_;
  const AdviceRequest& request_;
  bool prune_ = true;
  std::optional<double> mostSaturationT_;
  Remanence remanence_;
  FluxSpan dataSpan_;
  Best best_;
  TallyStage furthest_ = TallyStage::NoFit;
  struct Nearest {
    int turns = 0;
    AnalysisResult result;  // without the strand suggestions
  };
  std::optional<Nearest> nearest_;  // over the rise or loss limit only, at the least loss
};

// The order the grid's points are tried in: first a coarse pass over the whole range, every
// kCoarseStride-th point and the last, which finds a low loss early; then the others, the
// nearest to the best of the coarse pass first, which the floors of the copper and core
// losses then mostly leave unanalysed. Without a best, the others in turn.
std::vector<std::size_t> CoarseFirst(std::size_t size) {
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < size; i += kCoarseStride) order.push_back(i);
  if (size > 0 && (size - 1) % kCoarseStride != 0) order.push_back(size - 1);
  return order;
}

std::vector<std::size_t> NearestFirst(std::size_t size, std::size_t centre) {
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < size; ++i) {
    if (i % kCoarseStride != 0 && i + 1 != size) order.push_back(i);
  }
  const auto distance = [centre](std::size_t i) { return i > centre ? i - centre : centre - i; };
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return distance(a) < distance(b); });
  return order;
}

// The turns off the grid that are still to be tried: every whole turn strictly between two
// neighbouring grid points, unless both fail for the same reason told from the flux alone
// (SameReason), which no turn between them can escape; nearest to `centre` first, where the
// floors of the copper and core losses then leave most of them unanalysed.
std::vector<int> TurnsBetween(const std::vector<int>& grid, const std::vector<Outcome>& outcomes,
                              int centre) {
  std::vector<int> turns;
  for (std::size_t i = 1; i < grid.size(); ++i) {
    if (SameReason(outcomes[i], outcomes[i - 1])) continue;
    for (int n = grid[i - 1] + 1; n < grid[i]; ++n) turns.push_back(n);
  }
  std::stable_sort(turns.begin(), turns.end(),
                   [centre](int a, int b) { return std::abs(a - centre) < std::abs(b - centre); });
  return turns;
}

// The least loss over the grid, then over every other whole turn of the range that may be
// accepted: each is tried, or left out because its flux surely fails (SurelyRejected) or its
// floors of the core and copper losses reach the least loss found (MaterialSearch::Try). A
// grid point that surely gives no accepted design has the reason told without a run, analysed
// or not, so that the search between the grid's points is the same with pruning as without;
// pruning leaves such points unrun.
Best SearchMaterial(MaterialSearch& search, const std::vector<int>& grid, bool prune) {
  std::vector<Outcome> outcomes(grid.size(), Outcome::NoDesign);
  const auto tryAt = [&](std::size_t i) {
    outcomes[i] = search.NoteSure(search.SurelyRejected(grid[i]));
    if (outcomes[i] == Outcome::Accepted) {
      outcomes[i] = search.Try(grid[i]);
    } else if (!prune) {
      search.Try(grid[i]);
    }
  };
  for (std::size_t i : CoarseFirst(grid.size())) tryAt(i);
  const auto bestIndex = [&] {
    const auto at = std::find(grid.begin(), grid.end(), search.BestTurns());
    return static_cast<std::size_t>(at - grid.begin());
  };
  for (std::size_t i : NearestFirst(grid.size(), search.Found() ? bestIndex() : 0)) tryAt(i);
  const int centre = search.Found() ? search.BestTurns() : grid.front();
  for (int n : TurnsBetween(grid, outcomes, centre)) {
    if (!search.Skips(n)) search.Try(n);
  }
  return search.Result();
}

double FieldNumber(const DesignFields& fields, int field) {
  try {
    return ParseNumber(fields.fields[field - 1]);
  } catch (const CalcError&) {
    return 0;
  }
}

Candidate CandidateOf(const Core& core, const Material& material, Best best,
                      const Remanence& remanence) {
  Candidate c;
  c.core = &core;
  c.material = &material;
  c.fields = std::move(best.fields);
  c.turns = best.turns;
  c.swingT = FieldNumber(c.fields, kFieldInductionSwing);
  c.gapMm = FieldNumber(c.fields, kFieldAirGap);
  c.strandsPrimary = static_cast<int>(FieldNumber(c.fields, kFieldPrimaryStrands));
  c.strandsSecondary = static_cast<int>(FieldNumber(c.fields, kFieldSecondaryStrands));
  c.remanenceT = remanence.allowanceT;
  c.result = std::move(*best.result);
  c.fluxMarginT = c.result.fluxMarginT.value_or(0) - remanence.allowanceT;
  return c;
}

// The candidates of `materials` on one core's designs, added to `out`.
void SearchCore(CoreDesigns& designs, const Core& core,
                const std::vector<const Material*>& materials, const std::vector<WireSize>& wires,
                const AdviceRequest& request, double swingCeilingT, std::vector<Candidate>& out,
                AdviceTally& tally, bool retryStrands = true) {
  const bool aimed = designs.Aim(request.frequencyHz);
  const std::vector<int> grid =
      aimed ? TurnsGrid(RangeOf(designs, swingCeilingT, request.prune)) : std::vector<int>{};
  if (grid.empty()) {
    tally.pairs += materials.size();
    tally.noFit += materials.size();
    return;
  }
  const std::optional<CoreInput> coreInput = CoreInputOf(core);
  for (const Material* material : materials) {
    MaterialSearch search(designs, *material, coreInput, wires, request);
    Best best = SearchMaterial(search, grid, request.prune);
    if (!best.result && retryStrands) {
      if (const auto strands = search.StrandsToRetry()) {
        // The whole search again with the suggested strands as the design's.
        CoreDesigns stranded = designs.WithStrands(strands->first, strands->second);
        std::vector<Candidate> again;
        AdviceTally ignored;
        SearchCore(stranded, core, {material}, wires, request, swingCeilingT, again, ignored,
                   false);
        if (!again.empty()) {
          ++tally.pairs;
          ++tally.accepted;
          out.push_back(std::move(again.front()));
          continue;
        }
      }
    }
    search.Tally(tally);
    if (best.result) {
      out.push_back(CandidateOf(core, *material, std::move(best), search.RemanenceTaken()));
    }
  }
}

// Edit11 for a powder ring: its material's initial permeability.
std::string PermeabilityText(double permeability) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, permeability).ptr;
  return std::string(buffer, end);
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
    grid.push_back(
        range.first +
        ClampedInteger(std::round(static_cast<double>(span) * i / (kGridPoints - 1)), 0, span));
  }
  grid.erase(std::unique(grid.begin(), grid.end()), grid.end());
  return grid;
}

std::vector<Candidate> AdviseCore(const Core& core, const CalcState& state,
                                  const std::vector<WireSize>& wires, const AdviceRequest& request,
                                  double swingCeilingT, AdviceTally& tally) {
  std::vector<Candidate> out;
  const bool ring = core.shape == CoreShape::Ring;
  if (!ring || !IsFlyback(request.design.converterMode)) {
    // A ring is not gapped: its report keeps the design's gap, and a converter that needs one
    // gets a red report on it.
    CoreDesigns designs(
        state, request.design, core,
        ring ? CoreDesigns::GapRule::AsEntered : CoreDesigns::GapRule::AtLeastMinimum);
    SearchCore(designs, core, request.materials, wires, request, swingCeilingT, out, tally);
    return out;
  }
  // A flyback stores its energy in a gap, which a ferrite ring cannot have; a powder ring
  // carries it distributed in the material, at the material's own permeability and no gap
  // more.
  DesignFields design = request.design;
  design.fields[kFieldAirGap - 1] = std::string(1, '0');
  for (const Material* material : request.materials) {
    if (material->kind != MaterialKind::Powder || !(material->initialPermeability > 0)) {
      ++tally.pairs;
      ++tally.notOk;  // its report would ask for a gap the ring cannot have
      continue;
    }
    CoreDesigns designs(state, design, core, CoreDesigns::GapRule::AsEntered,
                        PermeabilityText(material->initialPermeability));
    SearchCore(designs, core, {material}, wires, request, swingCeilingT, out, tally);
  }
  return out;
}

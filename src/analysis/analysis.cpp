#include "analysis.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "checked_integer.h"
#include "copper.h"
#include "curve_loss.h"
#include "design_limits.h"
#include "thermal.h"
#include "winding_current.h"

namespace {

// Overall diameter used to count the layers: the grade-2 enamel, the usual build.
double OuterDiameter(const WireSize& wire) {
  return wire.gradeTwoM > 0 ? wire.gradeTwoM : wire.nominalM;
}

// A wire is worth splitting into strands when it is thicker than about two skin depths.
constexpr double kSkinDepthsBeforeStrands = 2;
// How many of the standard sizes below two skin depths are tried for strands.
constexpr std::size_t kStrandCandidates = 6;
// An AC resistance at least this many times the DC one is worth strands.
constexpr double kWorthwhileAcFactor = 1.05;
// A bunch carries the same current with about the copper of the chosen wire: whole strands
// round it up, by no more than this share, so that it does not win by copper alone.
constexpr double kStrandCopperAllowance = 1.25;
// The temperature loop: converged when the core temperature moves less than this, and
// given up as a thermal runaway above the other figure or after that many rounds.
constexpr double kConvergedK = 0.01;
constexpr int kMaxRounds = 100;

// What a winding's current is made of, for its copper loss: the harmonics of the switching
// frequency, found once per design.
using Spectrum = HarmonicSeries;

// The harmonics summed one by one; the rest of the series is taken in closed form.
constexpr int kHarmonics = 128;

struct Resistance {
  int layers = 0;
  double rdc = 0;
  double rac = 0;
};

// Ceilings on the AC resistance and on the AC factor beyond which a resistance is of no use:
// the harmonics are summed only as far as it takes to tell that one is reached, and the `rac`
// returned is then no smaller than that ceiling (or `rac / rdc` than the factor's), not the AC
// resistance.
struct Ceilings {
  double racOhm = std::numeric_limits<double>::infinity();
  double factor = std::numeric_limits<double>::infinity();
};

// The layers of `strands` × `wire` side by side across the winding length.
int LayersOf(const WindingInput& w, const WireSize& wire, int strands, double breadthM) {
  const double conductors = w.turns * strands * (w.tapped ? 2 : 1);
  // Counted in a double first: a count past what an int holds is no winding, and is held at
  // the largest int rather than overflowing it.
  const double layerCount = std::ceil(conductors * OuterDiameter(wire) / breadthM);
  return ClampedInteger(layerCount, 1, std::numeric_limits<int>::max());
}

// DC and AC resistance of one winding (one half) wound of `strands` × `wire` in layers
// across the winding length; both halves of a centre-tapped winding share the layers. The
// conductors of a layer lie side by side (pitch = overall diameter), as in a full layer: for
// a layer that is only partly filled this overstates the eddy loss rather than missing it.
Resistance Resist(const WindingInput& w, const Spectrum& current, const WireSize& wire, int strands,
                  double breadthM, double skinDepthM, double temperatureC, AcCache* cache = nullptr,
                  Ceilings ceilings = {}) {
  const double od = OuterDiameter(wire);
  const int layers = LayersOf(w, wire, strands, breadthM);
  const double rdc = DcResistance(w.wireLengthM, wire.nominalM, strands, temperatureC);
  const bool kept = cache && cache->valid && cache->wireM == wire.nominalM &&
                    cache->strands == strands && cache->layers == layers;
  // The factor's ceiling a little above the ceilings, so that a factor reaching it surely
  // gives rdc · factor ≥ the resistance's ceiling, and (rdc · factor) / rdc ≥ the factor's,
  // whatever the rounding.
  constexpr double kRoundingAllowance = 1 + 1e-12;
  const double frCeiling = std::min(ceilings.racOhm / rdc, ceilings.factor) * kRoundingAllowance;
  const double fr = kept ? cache->factor
                         : HarmonicAcFactor(current, RoundWireDelta(wire.nominalM, od, skinDepthM),
                                            layers, frCeiling);
  if (cache) *cache = {true, wire.nominalM, strands, layers, fr};
  return {layers, rdc, rdc * fr};
}

// Strands of a thinner standard wire with at least, and about, the copper of the chosen
// wire, which carry the same current; suggested when the chosen wire is over about two skin depths
// thick and loses noticeably to eddy currents, and only a bunch with a smaller AC factor (less AC
// loss for its copper) and a smaller AC resistance is offered, the least of those tried.
std::optional<StrandSuggestion> SuggestStrands(const WindingInput& w, const Spectrum& current,
                                               const WireSize& chosen, const WindingFigures& f,
                                               const std::vector<WireSize>& wires, double breadthM,
                                               double skinDepthM, double temperatureC) {
  const double chosenFactor = f.racOhm / f.rdcOhm;
  if (chosen.nominalM <= kSkinDepthsBeforeStrands * skinDepthM ||
      chosenFactor < kWorthwhileAcFactor) {
    return std::nullopt;
  }
  const double copper = w.strands * chosen.nominalM * chosen.nominalM;
  std::optional<StrandSuggestion> best;
  for (const WireSize* candidate :
       ThickestUpTo(wires, kSkinDepthsBeforeStrands * skinDepthM, kStrandCandidates)) {
    const WireSize& thin = *candidate;
    const double strandCount = std::ceil(copper / (thin.nominalM * thin.nominalM) - 1e-9);
    const std::optional<int> counted = CheckedInteger<int>(strandCount);
    if (!(strandCount <= kMostStrands) || !counted) continue;  // no bunch has that many
    const int strands = *counted;
    if (strands * thin.nominalM * thin.nominalM > kStrandCopperAllowance * copper) continue;
    // Only a bunch below both the chosen wire's and the best bunch's AC resistance can be
    // offered: summing the harmonics stops as soon as it is clear that it is not.
    const Ceilings ceilings{best ? std::min(f.racOhm, best->racOhm) : f.racOhm, chosenFactor};
    const Resistance r =
        Resist(w, current, thin, strands, breadthM, skinDepthM, temperatureC, nullptr, ceilings);
    const bool better = r.rac < f.racOhm && r.rac / r.rdc < chosenFactor;
    if (better && (!best || r.rac < best->racOhm)) best = StrandSuggestion{thin, strands, r.rac};
  }
  return best;
}

WindingFigures Winding(const WindingInput& w, const Spectrum& current,
                       const std::optional<WireChoice>& choice, double breadthM, double skinDepthM,
                       double temperatureC, AcCache* cache) {
  WindingFigures f;
  f.rmsA = current.rmsA;
  f.wire = choice;
  const WireSize wire = f.wire ? f.wire->wire : WireSize{"", w.minDiameterM, 0, 0};
  f.diameterM = wire.nominalM;
  const Resistance r =
      Resist(w, current, wire, w.strands, breadthM, skinDepthM, temperatureC, cache);
  f.layers = r.layers;
  f.rdcOhm = r.rdc;
  f.racOhm = r.rac;
  f.lossW = current.rmsA * current.rmsA * r.rac * (w.tapped ? 2 : 1);
  return f;
}

// Everything that depends on the temperature of core and winding, taken as one.
using Currents = PreparedWindings;

// The two windings' AC factors kept over the rounds; none: each taken afresh.
struct AcCaches {
  AcCache primary;
  AcCache secondary;
};

// A winding's AC factor at the temperature every estimate starts from, as `Resist` keeps it.
AcCache AtStart(const PreparedWindings::StartFactor& start, double temperatureC) {
  return start.temperatureC == temperatureC ? start.factor : AcCache{};
}

void KeepStart(PreparedWindings::StartFactor& start, const AcCache& cache, double temperatureC) {
  if (cache.valid) start = {cache, temperatureC};
}

// The loss data a design's core loss comes from: the chosen source and the bias it is taken at.
struct CoreLossData {
  const Material& material;
  const LossSource* source;  // nullptr: no loss data
  double biasAm = 0;
};

void EvaluateAt(const DesignInput& d, const CoreLossData& loss, const Currents& currents,
                double temperatureC, AnalysisResult& r, AcCaches* caches = nullptr) {
  r.lossModel = loss.source ? loss.source->ModelAt(loss.material, {r.frequencyHz, r.flux.swingT / 2,
                                                                   temperatureC, loss.biasAm})
                            : LossModel{};
  r.pvWm3 = r.lossModel.Known()
                ? IgseLossDensity(r.lossModel.ki, r.lossModel.alpha, r.lossModel.beta, r.flux)
                : 0;
  r.coreLossW = r.pvWm3 * r.veM3;
  r.skinDepthM = SkinDepth(r.frequencyHz, temperatureC);
  r.primary = Winding(d.primary, currents.primary, currents.primaryWire, d.windingBreadthM,
                      r.skinDepthM, temperatureC, caches ? &caches->primary : nullptr);
  r.secondary = Winding(d.secondary, currents.secondary, currents.secondaryWire, d.windingBreadthM,
                        r.skinDepthM, temperatureC, caches ? &caches->secondary : nullptr);
  r.copperLossW = r.primary.lossW + r.secondary.lossW;
  r.totalLossW = r.coreLossW + r.copperLossW;
}

bool Fits(const WindingInput& w) {
  return w.maxDiameterM > 0;
}

Verdict Judge(const DesignInput& d, const AnalysisResult& r) {
  if (d.reportWarns || !Fits(d.primary) || !Fits(d.secondary)) return Verdict::DoesNotFit;
  if (!r.lossModel.Known()) return Verdict::Unknown;
  const double reached = ReachedCoreTemperatureC(r);
  if (r.thermalRunaway || reached > r.maxCoreTemperatureC || reached >= r.temperatureLimitC) {
    return Verdict::Overheats;
  }
  if (r.fixedTemperature && reached > r.coreTemperatureC) return Verdict::AboveGivenTemperature;
  if (r.fluxMarginT && *r.fluxMarginT <= 0) return Verdict::Saturates;
  return Verdict::Ok;
}

// The core temperature the losses settle at from `ambientC`, found by iteration: core and
// copper losses depend on the temperature they cause. `r` is left evaluated at the returned
// temperature; a temperature past the limit is a thermal runaway, evaluated at the limit.
double SettleTemperature(const DesignInput& d, const CoreLossData& loss, Currents& currents,
                         double ambientC, AnalysisResult& r) {
  double temperature = ambientC;
  // The first round's AC factors are the same for every analysis of the design at this
  // ambient: kept with its windings.
  AcCaches caches{AtStart(currents.primaryStart, ambientC),
                  AtStart(currents.secondaryStart, ambientC)};
  for (int round = 0; round < kMaxRounds; ++round) {
    EvaluateAt(d, loss, currents, temperature, r, &caches);
    if (round == 0) {
      KeepStart(currents.primaryStart, caches.primary, ambientC);
      KeepStart(currents.secondaryStart, caches.secondary, ambientC);
    }
    double next = ambientC + r.thermalResistanceKW * r.totalLossW;
    if (std::abs(next - temperature) < kConvergedK) {
      // Settled with the AC factors kept from earlier rounds: the figures afresh at this
      // temperature, and on from there if they move it.
      EvaluateAt(d, loss, currents, temperature, r);
      next = ambientC + r.thermalResistanceKW * r.totalLossW;
      if (std::abs(next - temperature) < kConvergedK) return temperature;
      caches = {};
    }
    if (next >= r.temperatureLimitC) break;
    temperature = next;
  }
  r.thermalRunaway = true;
  temperature = std::max(r.temperatureLimitC, ambientC);
  EvaluateAt(d, loss, currents, temperature, r);
  return temperature;
}

}  // namespace

const char* VerdictKey(Verdict verdict) {
  switch (verdict) {
    case Verdict::DoesNotFit:
      return "does_not_fit";
    case Verdict::Unknown:
      return "unknown";
    case Verdict::Overheats:
      return "overheats";
    case Verdict::AboveGivenTemperature:
      return "above_given_temperature";
    case Verdict::Saturates:
      return "saturates";
    case Verdict::Ok:
      break;
  }
  return "ok";
}

PreparedWindings PrepareWindings(const DesignInput& d, const std::vector<WireSize>& wires) {
  const double frequencyHz = 1 / (d.pulseS + d.pauseS);
  const double duty = d.pulseS / (d.pulseS + d.pauseS);
  const WindingCurrents waveforms =
      CurrentsFor({d.topology, d.primaryCurrentA, d.primary.turns / d.secondary.turns, duty,
                   d.primary.tapped, d.secondary.tapped, 1 / frequencyHz});
  PreparedWindings w;
  w.primary = SeriesOf(waveforms.primary, kHarmonics);
  w.secondary = SeriesOf(waveforms.secondary, kHarmonics);
  w.primaryWire = ChooseWire(wires, d.primary.minDiameterM, d.primary.maxDiameterM);
  w.secondaryWire = ChooseWire(wires, d.secondary.minDiameterM, d.secondary.maxDiameterM);
  return w;
}

AnalysisResult Analyse(const DesignInput& d, const Material& material,
                       const std::optional<CoreInput>& core, const std::vector<WireSize>& wires,
                       double ambientC, std::optional<double> coreTemperatureC,
                       StrandAdvice strands, const AnalysisChoices& choices) {
  PreparedWindings windings = PrepareWindings(d, wires);
  return Analyse(d, windings, material, core, wires, ambientC, coreTemperatureC, strands, choices);
}

AnalysisResult Analyse(const DesignInput& d, PreparedWindings& currents, const Material& material,
                       const std::optional<CoreInput>& core, const std::vector<WireSize>& wires,
                       double ambientC, std::optional<double> coreTemperatureC,
                       StrandAdvice strands, const AnalysisChoices& choices) {
  // The rounds of the temperature estimate read the loss curves at one frequency and flux.
  const CurveReadingsKept readings;
  AnalysisResult r;
  r.material = material.name;
  const LossSource* source = ChooseLossSource(material, choices.lossData);
  if (source) r.lossData = source->DataSource(material);
  const double area = core ? core->aeM2 : d.coreAreaM2;
  r.core = core ? core->name : std::string();
  r.veM3 = core ? core->veM3 : d.coreAreaM2 * d.pathLengthM;
  r.frequencyHz = 1 / (d.pulseS + d.pauseS);
  // The same volt-seconds on another cross-section give the swing in proportion.
  r.flux = FluxFor(d.topology, d.pulseS, d.pauseS, d.inductionSwingT * d.coreAreaM2 / area);
  r.biasAm = DcBiasFieldAm(d.topology, r.flux, material);
  const CoreLossData loss{material, source, r.biasAm};

  r.thermalResistanceKW = ThermalResistance(r.veM3);
  r.ambientC = ambientC;
  r.temperatureLimitC = std::min(material.curieC.value_or(kRunawayC), kRunawayC);
  r.maxCoreTemperatureC = choices.maxCoreTemperatureC;

  double temperature = 0;
  if (coreTemperatureC) {
    temperature = *coreTemperatureC;
    r.fixedTemperature = true;
    EvaluateAt(d, loss, currents, temperature, r);
  } else {
    temperature = SettleTemperature(d, loss, currents, ambientC, r);
  }
  r.coreTemperatureC = temperature;
  if (strands == StrandAdvice::Give) AddStrandSuggestions(d, currents, wires, r);
  r.temperatureRiseK = r.thermalResistanceKW * r.totalLossW;
  r.temperatureLowerBound = !r.lossModel.Known() && !r.fixedTemperature;
  // After a runaway the temperature is not known, without loss data only its lower bound: Bsat,
  // which falls as the core warms, is then not known either.
  if (!r.thermalRunaway && !r.temperatureLowerBound) {
    r.saturationT = SaturationAt(material, temperature);
    if (r.saturationT) r.fluxMarginT = kSaturationShare * *r.saturationT - r.flux.peakT;
  }
  if (const LossSource* other = SecondLossSource(material, source); other && r.lossModel.inRange) {
    const LossPoint point{r.frequencyHz, r.flux.swingT / 2, temperature, r.biasAm};
    const LossModel model = other->ModelAt(material, point);
    if (model.inRange) {
      const double pv = IgseLossDensity(model.ki, model.alpha, model.beta, r.flux);
      r.secondLoss = SecondLossFigure{model.name, other->DataSource(material), pv, pv * r.veM3};
    }
  }
  r.verdict = Judge(d, r);
  return r;
}

void AddStrandSuggestions(const DesignInput& d, const PreparedWindings& windings,
                          const std::vector<WireSize>& wires, AnalysisResult& r) {
  // Strands are a suggestion beside the figures: sought once, at the temperature reached.
  const auto suggest = [&](const WindingInput& w, const Spectrum& current, WindingFigures& f) {
    const WireSize wire = f.wire ? f.wire->wire : WireSize{"", f.diameterM, 0, 0};
    f.strands = SuggestStrands(w, current, wire, f, wires, d.windingBreadthM, r.skinDepthM,
                               r.coreTemperatureC);
  };
  suggest(d.primary, windings.primary, r.primary);
  suggest(d.secondary, windings.secondary, r.secondary);
}

double ReachedCoreTemperatureC(const AnalysisResult& r) {
  if (!r.fixedTemperature) return r.coreTemperatureC;
  return std::max(r.coreTemperatureC, r.ambientC + r.temperatureRiseK);
}

double DcBiasFieldAm(Topology topology, const FluxWaveform& flux, const Material& material) {
  if (topology != Topology::Flyback || !(material.initialPermeability > 0)) return 0;
  constexpr double kMu0 = 4e-7 * std::numbers::pi;  // H/m
  return (flux.peakT - flux.swingT / 2) / (kMu0 * material.initialPermeability);
}

double CopperLossFloorW(const DesignInput& d, const std::vector<WireSize>& wires, double ambientC,
                        double hottestC) {
  const double period = d.pulseS + d.pauseS;
  const WindingCurrents waveforms =
      CurrentsFor({d.topology, d.primaryCurrentA, d.primary.turns / d.secondary.turns,
                   d.pulseS / period, d.primary.tapped, d.secondary.tapped, period});
  // The analysis sums the series to well within 0.1 % (copper.h): the eddy part is lowered by
  // more.
  constexpr double kSeriesShare = 0.99;
  const double skinDepth = SkinDepth(1 / period, hottestC);
  const auto floor = [&](const WindingInput& w, const CurrentWaveform& current) {
    const auto choice = ChooseWire(wires, w.minDiameterM, w.maxDiameterM);
    const WireSize wire = choice ? choice->wire : WireSize{"", w.minDiameterM, 0, 0};
    const double rms = current.RmsA();
    const double mean = current.MeanA();
    double factor = 1;
    if (rms > 0) {
      const double fr = DowellFactor(RoundWireDelta(wire.nominalM, OuterDiameter(wire), skinDepth),
                                     LayersOf(w, wire, w.strands, d.windingBreadthM));
      const double harmonicShare = std::max(0.0, 1 - (mean * mean) / (rms * rms));
      factor = 1 + kSeriesShare * harmonicShare * std::max(0.0, fr - 1);
    }
    return rms * rms * DcResistance(w.wireLengthM, wire.nominalM, w.strands, ambientC) * factor *
           (w.tapped ? 2 : 1);
  };
  return floor(d.primary, waveforms.primary) + floor(d.secondary, waveforms.secondary);
}

CopperFloor::CopperFloor(const DesignInput& d, const PreparedWindings& windings, double hottestC) {
  // The analysis multiplies the DC resistance by the factor and the result by the current
  // squared: the floor is lowered by more than that rounding.
  constexpr double kRoundingShare = 1 - 1e-9;
  const double skinDepth = SkinDepth(1 / (d.pulseS + d.pauseS), hottestC);
  const auto part = [&](const WindingInput& w, const Spectrum& current,
                        const std::optional<WireChoice>& choice) {
    const WireSize wire = choice ? choice->wire : WireSize{"", w.minDiameterM, 0, 0};
    const double delta = RoundWireDelta(wire.nominalM, OuterDiameter(wire), skinDepth);
    const int layers = LayersOf(w, wire, w.strands, d.windingBreadthM);
    return Part{current.rmsA * current.rmsA * (w.tapped ? 2 : 1), w.wireLengthM, wire.nominalM,
                w.strands, kRoundingShare * HarmonicAcFactor(current, delta, layers)};
  };
  primary_ = part(d.primary, windings.primary, windings.primaryWire);
  secondary_ = part(d.secondary, windings.secondary, windings.secondaryWire);
}

double CopperFloor::AtLeastW(double coolestC) const {
  const auto loss = [coolestC](const Part& p) {
    return p.squareA2 * DcResistance(p.lengthM, p.wireM, p.strands, coolestC) * p.factor;
  };
  return loss(primary_) + loss(secondary_);
}

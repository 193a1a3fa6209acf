#include <algorithm>
#include <cmath>

#include "curves_model.h"
#include "loss_source_kinds.h"

namespace {

// Where a bias field falls among the measured fields: between level `lo` and the next at the
// share `w`; beyond the highest field measured, at it, and outside the data.
struct BiasBracket {
  std::size_t lo = 0;
  std::size_t hi = 0;
  double w = 0;
  bool inside = true;
};

// A field this close (A/m) to a measured one is that one: the measurement rounds its fields
// to about this.
constexpr double kSameBiasAm = 3;

BiasBracket Bracket(const std::vector<MeasuredLossAt>& levels, double biasAm) {
  const double h = std::abs(biasAm);
  if (h <= levels.front().biasAm) return {0, 0, 0, true};
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (std::abs(h - levels[i].biasAm) <= kSameBiasAm) return {i, i, 0, true};
  }
  for (std::size_t i = 1; i < levels.size(); ++i) {
    if (h <= levels[i].biasAm) {
      const double a = levels[i - 1].biasAm;
      return {i - 1, i, (h - a) / (levels[i].biasAm - a), true};
    }
  }
  return {levels.size() - 1, levels.size() - 1, 0, false};
}

SineLoss Mix(const SineLoss& a, const SineLoss& b, double w) {
  return {a.lnLossWm3 + w * (b.lnLossWm3 - a.lnLossWm3), a.alpha + w * (b.alpha - a.alpha),
          a.beta + w * (b.beta - a.beta), a.inRange && b.inRange};
}

// A floor under a loss mixed between two bias fields, from the floors at the two: the mix of
// ln Pv,sin is linear, and its exponents move the iGSE's waveform factor by far less than this
// share over the few kelvin and A/m between the measured points.
constexpr double kBiasFloorShare = 0.5;

const std::vector<MeasuredLossAt>& Levels(const Material& m) {
  return m.measuredLoss->Levels();
}

// Measured losses of one real core under sinusoidal flux (the catalogue's rows smoothed into
// curves, measured_loss.h), read like the makers' curves; a DC bias field between two measured
// fields takes ln Pv and the exponents linearly between the two fields' curves. The rows span
// 25–90 °C; beyond, the loss follows the Steinmetz temperature shape from the nearest
// temperature, as the makers' curves do, and lies outside the data.
class MeasuredSource final : public LossSource {
 public:
  LossSourceKind Kind() const override { return LossSourceKind::Measured; }
  bool Has(const Material& m) const override {
    return m.measuredLoss && !m.measuredLoss->Levels().empty();
  }
  std::string DataSource(const Material&) const override { return kMeasuredLossSource; }
  LossModel ModelAt(const Material& m, const LossPoint& p) const override {
    const BiasBracket b = Bracket(Levels(m), p.biasAm);
    const auto at = [&](std::size_t level) {
      return SineLossFromCurves(Levels(m)[level].temperatures, m.steinmetz, p.frequencyHz, p.peakT,
                                p.temperatureC);
    };
    SineLoss sine = at(b.lo);
    if (b.hi != b.lo) sine = Mix(sine, at(b.hi), b.w);
    LossModel model = ModelOfSine(sine, p.frequencyHz, p.peakT, Kind());
    model.inRange = model.inRange && b.inside && BelowCurie(m, p.temperatureC);
    return model;
  }
  bool MayCover(const Material& m, double frequencyHz, double peakT) const override {
    return std::any_of(Levels(m).begin(), Levels(m).end(), [&](const auto& level) {
      return CurvesMayCover(level.temperatures, frequencyHz, peakT);
    });
  }
  FluxSpan FluxSpanAt(const Material& m, double frequencyHz) const override {
    FluxSpan span;
    for (const MeasuredLossAt& level : Levels(m)) {
      const FluxSpan here = CurvesFluxSpan(level.temperatures, frequencyHz);
      span.leastT = std::min(span.leastT, here.leastT);
      span.mostT = std::max(span.mostT, here.mostT);
    }
    return span;
  }
  double DensityFloor(const Material& m, double frequencyHz, const FluxWaveform& flux,
                      double biasAm, double fromC, double toC) const override {
    if (m.curieC) toC = std::min(toC, *m.curieC);
    const BiasBracket b = Bracket(Levels(m), biasAm);
    if (!b.inside) return HUGE_VAL;
    const auto floor = [&](std::size_t level) {
      return CurvesDensityFloor(Levels(m)[level].temperatures, m.steinmetz, frequencyHz, flux,
                                fromC, toC, Kind());
    };
    if (b.hi == b.lo) return floor(b.lo);
    return kBiasFloorShare * std::min(floor(b.lo), floor(b.hi));
  }
};

}  // namespace

const LossSource& MeasuredLoss() {
  static const MeasuredSource kSource;
  return kSource;
}

/*
 * Serves one fixed set of iGSE coefficients per material as a loss source: the point asked for
 * changes only `inRange`, never ki, alpha or beta. The coverage queries build on each other, the
 * density floor asking MayCover and MayCover asking FluxSpanAt. Has must be true before a model or
 * floor is requested, since the coefficients are read from an optional without a test.
 */
#include <cmath>

#include "igse.h"
#include "loss_source_kinds.h"

namespace {

// The material's iGSE fit of sinusoidal data at 25 °C without bias, over the frequency range of
// those measurements (the catalogue's); no temperature term.
class IgseFitSource final : public LossSource {
 public:
  LossSourceKind Kind() const override { return LossSourceKind::IgseFit; }
  bool Has(const Material& m) const override { return m.igse.has_value(); }
  std::string DataSource(const Material& m) const override { return m.source; }
  LossModel ModelAt(const Material& m, const LossPoint& p) const override {
    // A material lacking either frequency limit still gets a model, but never one in range.
    const bool inRange =
        m.fMinHz && m.fMaxHz && p.frequencyHz >= *m.fMinHz && p.frequencyHz <= *m.fMaxHz &&
        p.peakT >= kFitLeastPeakT && p.peakT <= kFitMostPeakT &&
        std::abs(p.temperatureC - kIgseFitC) <= kIgseFitReachK && BelowCurie(m, p.temperatureC);
    return {m.igse->ki, m.igse->alpha, m.igse->beta, LossSourceKey(Kind()), inRange};
  }
  bool MayCover(const Material& m, double frequencyHz, double peakT) const override {
    return !FluxSpanAt(m, frequencyHz).Empty() && peakT >= kFitLeastPeakT * (1 - kAimMargin) &&
           peakT <= kFitMostPeakT * (1 + kAimMargin);
  }
  FluxSpan FluxSpanAt(const Material& m, double frequencyHz) const override {
    const bool within = m.fMinHz && m.fMaxHz && frequencyHz >= *m.fMinHz * (1 - kAimMargin) &&
                        frequencyHz <= *m.fMaxHz * (1 + kAimMargin);
    return within ? FluxSpan{kFitLeastPeakT, kFitMostPeakT} : FluxSpan{};
  }
  double DensityFloor(const Material& m, double frequencyHz, const FluxWaveform& flux, double,
                      double fromC, double toC) const override {
    // The span has to overlap 20 to 30 °C: 28 to 100 does, 31 to 100 does not.
    const bool anyTemperature =
        fromC <= kIgseFitC + kIgseFitReachK && toC >= kIgseFitC - kIgseFitReachK;
    if (!anyTemperature || !MayCover(m, frequencyHz, flux.swingT / 2)) return HUGE_VAL;
    // With no temperature term the density is the same across the whole reach, so it is its own
    // floor.
    return IgseLossDensity(m.igse->ki, m.igse->alpha, m.igse->beta, flux);
  }
};

}  // namespace

const LossSource& IgseFitLoss() {
  static const IgseFitSource kSource;
  return kSource;
}

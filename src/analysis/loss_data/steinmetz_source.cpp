/*
 * Turns the Steinmetz coefficients found for a frequency and temperature into an iGSE model. The
 * flux plays no part in the coefficients, only in the range test. Coverage queries use the same
 * flux and frequency limits slightly widened, and the density floor relies on them to tell points
 * surely outside from possible ones.
 */
#include <cmath>

#include "igse.h"
#include "loss_source_kinds.h"
#include "steinmetz_ranges.h"

namespace {

// The Steinmetz ranges with their temperature polynomial, continuous where two ranges meet
// (steinmetz_ranges.h). Their passage from one range to the next moves with the temperature, so
// no floor over a span of temperatures is known.
class SteinmetzRangesSource final : public LossSource {
 public:
  LossSourceKind Kind() const override { return LossSourceKind::SteinmetzRanges; }
  bool Has(const Material& m) const override { return !m.steinmetz.empty(); }
  std::string DataSource(const Material& m) const override { return m.source; }
  LossModel ModelAt(const Material& m, const LossPoint& p) const override {
    const SteinmetzPoint s = SteinmetzAt(m.steinmetz, p.frequencyHz, p.temperatureC);
    const bool inRange = s.inRange && p.peakT >= kFitLeastPeakT && p.peakT <= kFitMostPeakT &&
                         p.temperatureC >= kSteinmetzLeastC && p.temperatureC <= kSteinmetzMostC &&
                         BelowCurie(m, p.temperatureC);
    return {IgseKiFromSteinmetz(std::exp(s.lnK), s.alpha, s.beta), s.alpha, s.beta,
            LossSourceKey(Kind()), inRange};
  }
  bool MayCover(const Material& m, double frequencyHz, double peakT) const override {
    return !FluxSpanAt(m, frequencyHz).Empty() && peakT >= kFitLeastPeakT * (1 - kAimMargin) &&
           peakT <= kFitMostPeakT * (1 + kAimMargin);
  }
  FluxSpan FluxSpanAt(const Material& m, double frequencyHz) const override {
    // Reads the first and last range without a test, so Has must be true, and takes the ranges to
    // be in rising order of frequency. A limit of 100 kHz at the top lets 100.1 kHz through.
    const bool within = frequencyHz >= m.steinmetz.front().fMinHz * (1 - kAimMargin) &&
                        frequencyHz <= m.steinmetz.back().fMaxHz * (1 + kAimMargin);
    return within ? FluxSpan{kFitLeastPeakT, kFitMostPeakT} : FluxSpan{};
  }
  double DensityFloor(const Material& m, double frequencyHz, const FluxWaveform& flux, double,
                      double fromC, double toC) const override {
    const bool anyTemperature = fromC <= kSteinmetzMostC && toC >= kSteinmetzLeastC;
    if (!anyTemperature || !MayCover(m, frequencyHz, flux.swingT / 2)) return HUGE_VAL;
    // Zero means that no floor is known, unlike the infinity above, which says that no temperature
    // in the span can hold the point.
    return 0;
  }
};

}  // namespace

const LossSource& SteinmetzRangesLoss() {
  static const SteinmetzRangesSource kSource;
  return kSource;
}

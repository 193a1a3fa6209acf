/*
 * Answers loss queries from a material's data-sheet curves by passing them to the shared curve
 * functions, and adds the Curie limit, which those functions are not given.
 */
#include <algorithm>

#include "curves_model.h"
#include "loss_source_kinds.h"

namespace {

// The makers' data-sheet curves (curve_loss.h).
class MakerCurvesSource final : public LossSource {
 public:
  LossSourceKind Kind() const override { return LossSourceKind::MakerCurves; }
  bool Has(const Material& m) const override { return !m.lossCurves.empty(); }
  std::string DataSource(const Material&) const override { return kLossCurvesSource; }
  LossModel ModelAt(const Material& m, const LossPoint& p) const override {
    LossModel model =
        CurvesModelAt(m.lossCurves, m.steinmetz, p.frequencyHz, p.peakT, p.temperatureC, Kind());
    // This can only take a point out of range; the coefficients stay as computed.
    model.inRange = model.inRange && BelowCurie(m, p.temperatureC);
    return model;
  }
  bool MayCover(const Material& m, double frequencyHz, double peakT) const override {
    return CurvesMayCover(m.lossCurves, frequencyHz, peakT);
  }
  FluxSpan FluxSpanAt(const Material& m, double frequencyHz) const override {
    return CurvesFluxSpan(m.lossCurves, frequencyHz);
  }
  double DensityFloor(const Material& m, double frequencyHz, const FluxWaveform& flux, double,
                      double fromC, double toC) const override {
    // With a Curie point of 100 °C, a span of 25 to 120 is searched up to 100. If it lies below
    // fromC the span is empty and the floor comes back infinite.
    if (m.curieC) toC = std::min(toC, *m.curieC);
    return CurvesDensityFloor(m.lossCurves, m.steinmetz, frequencyHz, flux, fromC, toC, Kind());
  }
};

}  // namespace

const LossSource& MakerCurvesLoss() {
  static const MakerCurvesSource kSource;
  return kSource;
}

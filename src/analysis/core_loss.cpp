#include "core_loss.h"

#include <cmath>
#include <numbers>

namespace {

// ⟨|cos θ|^α⟩ over a period, Γ((α+1)/2) / (√π · Γ(α/2 + 1)).
double MeanPowerOfCosine(double alpha) {
  return std::tgamma((alpha + 1) / 2) / (std::sqrt(std::numbers::pi) * std::tgamma(alpha / 2 + 1));
}

}  // namespace

double IgseLossDensity(double ki, double alpha, double beta, const FluxWaveform& flux) {
  const double db = flux.swingT;
  const auto piece = [&](double duration) {
    return duration > 0 ? std::pow(db / duration, alpha) * duration : 0.0;
  };
  return ki * std::pow(db, beta - alpha) * (piece(flux.riseS) + piece(flux.fallS)) / flux.PeriodS();
}

double IgseKiFromSteinmetz(double k, double alpha, double beta) {
  return k / (std::pow(2 * std::numbers::pi, alpha) * std::pow(2.0, beta - alpha) *
              MeanPowerOfCosine(alpha));
}

double SineLossDensity(const LossModel& model, double frequencyHz, double peakT) {
  const double k = model.ki / IgseKiFromSteinmetz(1, model.alpha, model.beta);
  return k * std::pow(frequencyHz, model.alpha) * std::pow(peakT, model.beta);
}

LossModel ChooseLossModel(const Material& material, double frequencyHz, double peakT,
                          double temperatureC, LossDataChoice choice, double biasAm) {
  const LossSource* source = ChooseLossSource(material, choice);
  if (!source) return {};
  return source->ModelAt(material, {frequencyHz, peakT, temperatureC, biasAm});
}

bool LossDataMayCover(const Material& material, double frequencyHz, double peakT,
                      LossDataChoice choice) {
  const LossSource* source = ChooseLossSource(material, choice);
  return source && source->MayCover(material, frequencyHz, peakT);
}

double LossDensityFloor(const Material& material, double frequencyHz, const FluxWaveform& flux,
                        double fromC, double toC, LossDataChoice choice, double biasAm) {
  const LossSource* source = ChooseLossSource(material, choice);
  if (!source) return 0;
  return source->DensityFloor(material, frequencyHz, flux, biasAm, fromC, toC);
}

FluxSpan LossDataFluxSpan(const Material& material, double frequencyHz, LossDataChoice choice) {
  const LossSource* source = ChooseLossSource(material, choice);
  return source ? source->FluxSpanAt(material, frequencyHz) : FluxSpan{};
}

std::string LossDataSource(const Material& material, LossDataChoice choice) {
  const LossSource* source = ChooseLossSource(material, choice);
  return source ? source->DataSource(material) : std::string();
}

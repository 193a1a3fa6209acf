/*
 * Answers questions about a material's core loss by choosing a loss source afresh on each call and
 * passing the question on to it; with no source, each lookup returns an empty, false or zero
 * result. The sine formula instead works on a model the caller already holds.
 */
#include "core_loss.h"

#include <cmath>

double SineLossDensity(const LossModel& model, double frequencyHz, double peakT) {
  // kᵢ is proportional to k, so dividing by the kᵢ of k = 1 recovers k: if that is 0.1, a model's
  // 0.5 means k = 5.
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
  // The bias goes before the temperatures here, unlike in this function's own parameters; all are
  // doubles, so a swap would still compile.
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

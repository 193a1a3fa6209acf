#include "core_loss.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// ⟨|cos θ|^α⟩ over a period, Γ((α+1)/2) / (√π · Γ(α/2 + 1)).
double MeanPowerOfCosine(double alpha) {
  return std::tgamma((alpha + 1) / 2) / (std::sqrt(std::numbers::pi) * std::tgamma(alpha / 2 + 1));
}

bool Holds(double fMin, double fMax, double f) {
  return f >= fMin && f <= fMax;
}

// Distance in octaves from a frequency to a range, 0 inside it.
double OctavesOutside(const SteinmetzFit& range, double f) {
  if (f < range.fMinHz) return std::log2(std::max(range.fMinHz, 1.0) / f);
  if (f > range.fMaxHz) return std::log2(f / range.fMaxHz);
  return 0;
}

// The Steinmetz temperature polynomial ct0 − ct1·T + ct2·T², never below zero.
double TemperatureFactor(const SteinmetzFit& range, double temperatureC) {
  const double t = temperatureC;
  return std::max(0.0, range.ct0 - range.ct1 * t + range.ct2 * t * t);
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

LossModel ChooseLossModel(const LossMaterial& material, double frequencyHz, double temperatureC) {
  if (const auto& igse = material.igse) {
    const bool known = igse->fMaxHz > 0;
    return {igse->ki, igse->alpha, igse->beta, "igse",
            known && Holds(igse->fMinHz, igse->fMaxHz, frequencyHz)};
  }
  if (material.steinmetz.empty()) return {};
  const auto nearest =
      std::min_element(material.steinmetz.begin(), material.steinmetz.end(),
                       [frequencyHz](const SteinmetzFit& a, const SteinmetzFit& b) {
                         return OctavesOutside(a, frequencyHz) < OctavesOutside(b, frequencyHz);
                       });
  const SteinmetzFit& r = *nearest;
  const double k = r.k * TemperatureFactor(r, temperatureC);
  return {IgseKiFromSteinmetz(k, r.alpha, r.beta), r.alpha, r.beta, "steinmetz",
          OctavesOutside(r, frequencyHz) == 0};
}

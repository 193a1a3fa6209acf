#include "core_loss.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "curve_loss.h"
#include "steinmetz_ranges.h"

namespace {

// ⟨|cos θ|^α⟩ over a period, Γ((α+1)/2) / (√π · Γ(α/2 + 1)).
double MeanPowerOfCosine(double alpha) {
  return std::tgamma((alpha + 1) / 2) / (std::sqrt(std::numbers::pi) * std::tgamma(alpha / 2 + 1));
}

bool Holds(std::optional<double> fMin, std::optional<double> fMax, double f) {
  return fMin && fMax && f >= *fMin && f <= *fMax;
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

std::string LossDataSource(const Material& material) {
  if (!material.lossCurves.empty()) return kLossCurvesSource;
  if (material.steinmetz.empty() && !material.igse) return {};
  return material.source;
}

bool LossDataMayCover(const Material& material, double frequencyHz, double peakT) {
  // Relative margins: a frequency or flux this close to an edge counts as maybe inside.
  constexpr double kFrequencyMargin = 1e-3;
  constexpr double kLnFluxMargin = 1e-6;
  const auto within = [&](double low, double high) {
    return frequencyHz >= low * (1 - kFrequencyMargin) &&
           frequencyHz <= high * (1 + kFrequencyMargin);
  };
  if (!material.lossCurves.empty()) {
    // In range means inside the curves of a temperature at this frequency and flux: at least
    // inside the span of all the curves' frequencies and of all their fluxes.
    double leastLnF = HUGE_VAL, mostLnF = -HUGE_VAL, leastLnB = HUGE_VAL, mostLnB = -HUGE_VAL;
    for (const LossCurvesAt& at : material.lossCurves) {
      for (const LossCurve& c : at.curves) {
        leastLnF = std::min(leastLnF, c.lnFrequencyHz);
        mostLnF = std::max(mostLnF, c.lnFrequencyHz);
        if (c.lnPeakT.empty()) continue;
        leastLnB = std::min(leastLnB, c.lnPeakT.front());
        mostLnB = std::max(mostLnB, c.lnPeakT.back());
      }
    }
    const double lnB = std::log(peakT);
    return within(std::exp(leastLnF), std::exp(mostLnF)) && lnB >= leastLnB - kLnFluxMargin &&
           lnB <= mostLnB + kLnFluxMargin;
  }
  if (!material.steinmetz.empty()) {
    return within(material.steinmetz.front().fMinHz, material.steinmetz.back().fMaxHz);
  }
  if (material.igse) {
    return material.fMinHz && material.fMaxHz && within(*material.fMinHz, *material.fMaxHz);
  }
  return false;  // no loss data: never in range
}

LossModel ChooseLossModel(const Material& material, double frequencyHz, double peakT,
                          double temperatureC) {
  if (!material.lossCurves.empty()) {
    const SineLoss sine = SineLossFromCurves(material.lossCurves, material.steinmetz, frequencyHz,
                                             peakT, temperatureC);
    const double k =
        std::exp(sine.lnLossWm3 - sine.alpha * std::log(frequencyHz) - sine.beta * std::log(peakT));
    return {IgseKiFromSteinmetz(k, sine.alpha, sine.beta), sine.alpha, sine.beta, "curves",
            sine.inRange};
  }
  if (!material.steinmetz.empty()) {
    const SteinmetzPoint p = SteinmetzAt(material.steinmetz, frequencyHz, temperatureC);
    return {IgseKiFromSteinmetz(std::exp(p.lnK), p.alpha, p.beta), p.alpha, p.beta, "steinmetz",
            p.inRange};
  }
  if (const auto& igse = material.igse) {
    // The catalogue's frequency range is that of the measurements the iGSE fit comes from.
    return {igse->ki, igse->alpha, igse->beta, "igse",
            Holds(material.fMinHz, material.fMaxHz, frequencyHz)};
  }
  return {};
}

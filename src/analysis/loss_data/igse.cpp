#include "igse.h"

#include <cmath>
#include <limits>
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
  // What divides k depends on the exponents alone, which a material's data keep over many
  // calls in a row (the rounds of a temperature estimate, the turns of a search): the last
  // one is kept, per thread.
  struct Divisor {
    double alpha = std::numeric_limits<double>::quiet_NaN();
    double beta = std::numeric_limits<double>::quiet_NaN();
    double value = 0;
  };
  thread_local Divisor last;
  if (!(last.alpha == alpha && last.beta == beta)) {
    last = {alpha, beta,
            std::pow(2 * std::numbers::pi, alpha) * std::pow(2.0, beta - alpha) *
                MeanPowerOfCosine(alpha)};
  }
  return k / last.value;
}

#include "copper.h"

#include <cmath>
#include <numbers>

#include "checked_integer.h"

namespace {

// Below this Δ the closed form loses digits to cancellation; its series
// Fr = 1 + (5m² − 1)/45 · Δ⁴ + O(Δ⁸) is exact to double precision there.
constexpr double kSeriesBelow = 0.05;
// Above this Δ both fractions are 1 to double precision (and cosh would overflow later).
constexpr double kAsymptoticAbove = 20;
constexpr double kReferenceTemperatureC = 20;
// Above this Δ Dowell's proximity fraction (sinh Δ − sin Δ)/(cosh Δ + cos Δ) is 1 to within
// 2·√2·e^(−Δ) < 0.1 % and his skin fraction 1 to e^(−2Δ): the factor is linear in Δ.
constexpr double kLinearAbove = 8;

}  // namespace

double CopperResistivity(double temperatureC) {
  return kCopperResistivity20 *
         (1 + kCopperTemperatureCoefficient * (temperatureC - kReferenceTemperatureC));
}

double SkinDepth(double frequencyHz, double temperatureC) {
  return std::sqrt(CopperResistivity(temperatureC) /
                   (std::numbers::pi * frequencyHz * kMagneticConstant));
}

double DcResistance(double lengthM, double diameterM, int strands, double temperatureC) {
  const double area = std::numbers::pi * diameterM * diameterM / 4 * strands;
  return CopperResistivity(temperatureC) * lengthM / area;
}

double DowellFactor(double delta, int layers) {
  const double m2 = static_cast<double>(layers) * layers;
  const double proximity = 2 * (m2 - 1) / 3;
  if (delta < kSeriesBelow) return 1 + (5 * m2 - 1) / 45 * std::pow(delta, 4);
  if (delta > kAsymptoticAbove) return delta * (1 + proximity);
  // One exponential and one sine and cosine; the double angles by sinh 2Δ = 2 sinh Δ cosh Δ,
  // cosh 2Δ = 2 cosh² Δ − 1, and the same for sine and cosine.
  const double e = std::exp(delta);
  const double sh = (e - 1 / e) / 2;
  const double ch = (e + 1 / e) / 2;
  const double s = std::sin(delta);
  const double c = std::cos(delta);
  const double skin = (2 * sh * ch + 2 * s * c) / ((2 * ch * ch - 1) - (2 * c * c - 1));
  const double prox = (sh - s) / (ch + c);
  return delta * (skin + proximity * prox);
}

double HarmonicAcFactor(const HarmonicSeries& series, double deltaAtFundamental, int layers,
                        double ceiling) {
  const double rms2 = series.rmsA * series.rmsA;
  if (rms2 <= 0 || ceiling <= 1) return 1;
  // P / Rdc = Irms² + Σₙ Iₙ² · (Fr,ₙ − 1): the whole current at Rdc (DC part, every harmonic),
  // and each harmonic's eddy excess on top. From Δₙ = kLinearAbove on, Fr = Δ·(1 + 2(m²−1)/3)
  // to within 0.1 %, and the rest of the series is Δ₁·(1 + 2(m²−1)/3)·ΣIₙ²√n − ΣIₙ².
  const double delta = deltaAtFundamental;
  const std::size_t count = series.squares.size();
  const double linearFrom = delta > 0 ? std::ceil(std::pow(kLinearAbove / delta, 2)) : 1e300;
  const std::size_t exact = linearFrom > static_cast<double>(count)
                                ? count
                                : ClampedInteger<std::size_t>(linearFrom - 1, 0, count);
  double eddy = 0;
  for (std::size_t i = 0; i < exact; ++i) {
    const double n = static_cast<double>(i + 1);
    eddy += series.squares[i] * (DowellFactor(delta * std::sqrt(n), layers) - 1);
    // The partial sums only grow (terms ≥ 0, and so do the rounded sums): once this one
    // reaches the ceiling, the factor does.
    if (1 + eddy / rms2 >= ceiling) return 1 + eddy / rms2;
  }
  if (exact < count) {
    const double m2 = static_cast<double>(layers) * layers;
    eddy += delta * (1 + 2 * (m2 - 1) / 3) * series.fromOnRoot[exact] - series.fromOn[exact];
  }
  return 1 + eddy / rms2;
}

double RoundWireDelta(double diameterM, double pitchM, double skinDepthM) {
  return std::pow(std::numbers::pi / 4, 0.75) * (diameterM / skinDepthM) *
         std::sqrt(diameterM / pitchM);
}

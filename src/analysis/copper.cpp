#include "copper.h"

#include <cmath>
#include <numbers>

namespace {

// Below this Δ the closed form loses digits to cancellation; its series
// Fr = 1 + (5m² − 1)/45 · Δ⁴ + O(Δ⁸) is exact to double precision there.
constexpr double kSeriesBelow = 0.05;
// Above this Δ both fractions are 1 to double precision (and cosh would overflow later).
constexpr double kAsymptoticAbove = 20;
constexpr double kReferenceTemperatureC = 20;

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
  const double d2 = 2 * delta;
  const double skin = (std::sinh(d2) + std::sin(d2)) / (std::cosh(d2) - std::cos(d2));
  const double prox = (std::sinh(delta) - std::sin(delta)) / (std::cosh(delta) + std::cos(delta));
  return delta * (skin + proximity * prox);
}

double RoundWireDelta(double diameterM, double pitchM, double skinDepthM) {
  return std::pow(std::numbers::pi / 4, 0.75) * (diameterM / skinDepthM) *
         std::sqrt(diameterM / pitchM);
}

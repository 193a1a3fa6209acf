/*
 * Estimates a core's thermal resistance from its volume, and its saturation flux density at a
 * given temperature from the material's tabulated points.
 */
#include "thermal.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kRthCoefficient = 53;  // K/W at Ve = 1 cm³
constexpr double kRthExponent = -0.54;
constexpr double kCubicCentimetre = 1e-6;  // m³
constexpr double kLowC = 25;
constexpr double kHighC = 100;

}  // namespace

double ThermalResistance(double veM3) {
  return kRthCoefficient * std::pow(veM3 / kCubicCentimetre, kRthExponent);
}

std::optional<double> SaturationAt(const Material& material, double temperatureC) {
  const auto& low = material.bsat25T;
  const auto& high = material.bsat100T;
  if (!low || !high) return low ? low : high;
  const double t = temperatureC;
  if (t <= kLowC) return low;
  if (t <= kHighC) return *low + (*high - *low) * (t - kLowC) / (kHighC - kLowC);
  const auto& curie = material.curieC;
  if (!curie || *curie <= kHighC) return high;
  // With a Curie point of 220 °C, 160 °C leaves (220 − 160) / (220 − 100) = 0.5 of the 100 °C
  // value; the clamp holds zero beyond 220 °C.
  return *high * std::max(0.0, (*curie - t) / (*curie - kHighC));
}

#include "steinmetz_ranges.h"

#include <algorithm>
#include <cmath>

namespace {

// Half the width, in ln f, of the passage from one range to the next: ±10 % of frequency.
const double kBlendHalfWidth = std::log(1.1);
// A temperature factor the polynomial drives to zero or below is taken as this small share,
// so that its logarithm stays finite.
constexpr double kSmallestFactor = 1e-9;

double Factor(const SteinmetzRange& r, double t) {
  return std::max(0.0, r.ct0 - r.ct1 * t + r.ct2 * t * t);
}

// The boundary between range i and range i + 1, in ln f.
double LnBoundary(const std::vector<SteinmetzRange>& ranges, std::size_t i) {
  return 0.5 * (std::log(std::max(ranges[i].fMaxHz, 1.0)) +
                std::log(std::max(ranges[i + 1].fMinHz, 1.0)));
}

// The range whose side of the boundaries ln f lies on.
std::size_t RangeIndex(const std::vector<SteinmetzRange>& ranges, double lnF) {
  std::size_t i = 0;
  while (i + 1 < ranges.size() && lnF > LnBoundary(ranges, i)) ++i;
  return i;
}

SteinmetzPoint PointOf(const SteinmetzRange& r, double t) {
  const double factor = std::max(Factor(r, t), kSmallestFactor);
  return {std::log(r.k) + std::log(factor), r.alpha, r.beta, false};
}

double Smoothstep(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

}  // namespace

SteinmetzPoint SteinmetzAt(const std::vector<SteinmetzRange>& ranges, double frequencyHz,
                           double temperatureC) {
  const double lnF = std::log(frequencyHz);
  const std::size_t i = RangeIndex(ranges, lnF);
  SteinmetzPoint p = PointOf(ranges[i], temperatureC);
  // The nearer boundary with a neighbouring range, if f lies within its passage.
  for (const std::size_t lower : {i, i - 1}) {
    if (lower + 1 >= ranges.size()) continue;  // also catches i − 1 wrapping below zero
    const double offset = lnF - LnBoundary(ranges, lower);
    if (std::abs(offset) >= kBlendHalfWidth) continue;
    const double w = Smoothstep((offset + kBlendHalfWidth) / (2 * kBlendHalfWidth));
    const SteinmetzPoint a = PointOf(ranges[lower], temperatureC);
    const SteinmetzPoint b = PointOf(ranges[lower + 1], temperatureC);
    p = {a.lnK + w * (b.lnK - a.lnK), a.alpha + w * (b.alpha - a.alpha),
         a.beta + w * (b.beta - a.beta), false};
    break;
  }
  p.inRange = frequencyHz >= ranges.front().fMinHz && frequencyHz <= ranges.back().fMaxHz;
  return p;
}

double SteinmetzTemperatureFactor(const std::vector<SteinmetzRange>& ranges, double frequencyHz,
                                  double temperatureC) {
  if (ranges.empty()) return 1;
  return Factor(ranges[RangeIndex(ranges, std::log(frequencyHz))], temperatureC);
}

#include "steinmetz_ranges.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

// Half the width, in ln f, of the passage from one range to the next: ±10 % of frequency at
// least, wider where the two fits disagree so much that the loss would otherwise climb faster
// than f^kSteepestSlope on the way (the smoothstep's steepest slope is 1.5 / (2 · half width)
// times the step in ln Pv). The step is taken at kReferencePeakT.
const double kNarrowestHalfWidth = std::log(1.1);
constexpr double kSteepestSlope = 10;
constexpr double kSmoothstepSteepest = 1.5;
constexpr double kReferencePeakT = 0.1;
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

SteinmetzPoint Blended(const std::vector<SteinmetzRange>& ranges, double frequencyHz,
                       double temperatureC) {
  const double lnF = std::log(frequencyHz);
  const std::size_t i = RangeIndex(ranges, lnF);
  SteinmetzPoint p = PointOf(ranges[i], temperatureC);
  p.inRange = frequencyHz >= ranges.front().fMinHz && frequencyHz <= ranges.back().fMaxHz;
  if (ranges.size() < 2) return p;
  // The nearer of the boundaries beside range i; f passes to the neighbour within its
  // passage, which reaches at most halfway to the next boundary.
  const bool upper = i + 1 < ranges.size() &&
                     (i == 0 || LnBoundary(ranges, i) - lnF < lnF - LnBoundary(ranges, i - 1));
  const std::size_t lower = upper ? i : i - 1;
  const double lnBoundary = LnBoundary(ranges, lower);
  double room = std::numeric_limits<double>::infinity();
  if (lower > 0) room = std::min(room, (lnBoundary - LnBoundary(ranges, lower - 1)) / 2);
  if (lower + 2 < ranges.size())
    room = std::min(room, (LnBoundary(ranges, lower + 1) - lnBoundary) / 2);
  const SteinmetzPoint a = PointOf(ranges[lower], temperatureC);
  const SteinmetzPoint b = PointOf(ranges[lower + 1], temperatureC);
  const double step = (b.lnK - a.lnK) + (b.alpha - a.alpha) * lnBoundary +
                      (b.beta - a.beta) * std::log(kReferencePeakT);
  const double halfWidth = std::min(
      room,
      std::max(kNarrowestHalfWidth, kSmoothstepSteepest * std::abs(step) / (2 * kSteepestSlope)));
  const double offset = lnF - lnBoundary;
  if (std::abs(offset) >= halfWidth) return p;
  const double w = Smoothstep((offset + halfWidth) / (2 * halfWidth));
  return {a.lnK + w * (b.lnK - a.lnK), a.alpha + w * (b.alpha - a.alpha),
          a.beta + w * (b.beta - a.beta), p.inRange};
}

SteinmetzPoint SteinmetzAt(const std::vector<SteinmetzRange>& ranges, double frequencyHz,
                           double temperatureC) {
  const auto usable = [temperatureC](const SteinmetzRange& r) {
    return Factor(r, temperatureC) > 0;
  };
  if (std::all_of(ranges.begin(), ranges.end(), usable)) {
    return Blended(ranges, frequencyHz, temperatureC);
  }
  // A range whose temperature polynomial is not positive at T does not hold there (some
  // published fits turn negative within the usual temperatures): the others stand in for it,
  // and the figure counts as outside the data.
  std::vector<SteinmetzRange> holding;
  std::copy_if(ranges.begin(), ranges.end(), std::back_inserter(holding), usable);
  SteinmetzPoint p = holding.empty()
                         ? PointOf(ranges[RangeIndex(ranges, std::log(frequencyHz))], temperatureC)
                         : Blended(holding, frequencyHz, temperatureC);
  p.inRange = p.inRange && !holding.empty() && frequencyHz >= holding.front().fMinHz &&
              frequencyHz <= holding.back().fMaxHz &&
              usable(ranges[RangeIndex(ranges, std::log(frequencyHz))]);
  return p;
}

double SteinmetzTemperatureFactor(const std::vector<SteinmetzRange>& ranges, double frequencyHz,
                                  double temperatureC) {
  if (ranges.empty()) return 1;
  return Factor(ranges[RangeIndex(ranges, std::log(frequencyHz))], temperatureC);
}

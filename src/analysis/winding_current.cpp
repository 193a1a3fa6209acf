#include "winding_current.h"

#include <cmath>

namespace {

// Share of the period a half of a centre-tapped winding conducts in a double-ended
// converter.
constexpr double kHalfOfPeriod = 0.5;

double DoubleEndedRms(double current, bool tapped) {
  return tapped ? current * std::sqrt(kHalfOfPeriod) : current;
}

}  // namespace

WindingCurrents CurrentsFor(const CurrentInputs& in) {
  const double i = in.primaryCurrentA;
  const double n = in.turnsRatio;
  const double d = in.duty;
  WindingCurrents out;
  switch (in.topology) {
    case Topology::SingleEndedForward:
      out.primaryPeakA = i;
      out.primaryRmsA = i * std::sqrt(d);
      out.secondaryPeakA = i * n;
      out.secondaryRmsA = i * n * std::sqrt(d);
      break;
    case Topology::DoubleEnded:
      out.primaryPeakA = i;
      out.primaryRmsA = DoubleEndedRms(i, in.primaryTapped);
      out.secondaryPeakA = i * n;
      out.secondaryRmsA = DoubleEndedRms(i * n, in.secondaryTapped);
      break;
    case Topology::Flyback:
      out.primaryPeakA = 2 * i / d;
      out.primaryRmsA = out.primaryPeakA * std::sqrt(d / 3);
      out.secondaryPeakA = out.primaryPeakA * n;
      out.secondaryRmsA = out.secondaryPeakA * std::sqrt((1 - d) / 3);
      break;
  }
  return out;
}

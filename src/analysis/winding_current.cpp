#include "winding_current.h"

#include <cmath>

namespace {

// Share of the period a half of a centre-tapped winding conducts in a double-ended
// converter.
constexpr double kHalfOfPeriod = 0.5;

double DoubleEndedRms(double current, bool tapped) {
  return tapped ? current * std::sqrt(kHalfOfPeriod) : current;
}

// Flat at `current` for the share `duty` of the period, then nothing.
CurrentWaveform Pulse(double periodS, double duty, double current) {
  return {periodS, {{0, duty * periodS, current, current}}};
}

// +current for the first half of the period, −current for the second; a centre-tapped half
// carries only the first.
CurrentWaveform Alternating(double periodS, double current, bool tapped) {
  const double half = kHalfOfPeriod * periodS;
  if (tapped) return Pulse(periodS, kHalfOfPeriod, current);
  return {periodS, {{0, half, current, current}, {half, periodS, -current, -current}}};
}

}  // namespace

WindingCurrents CurrentsFor(const CurrentInputs& in) {
  const double i = in.primaryCurrentA;
  const double n = in.turnsRatio;
  const double d = in.duty;
  const double t = in.periodS;
  WindingCurrents out;
  switch (in.topology) {
    case Topology::SingleEndedForward:
      out.primaryPeakA = i;
      out.primaryRmsA = i * std::sqrt(d);
      out.secondaryPeakA = i * n;
      out.secondaryRmsA = i * n * std::sqrt(d);
      out.primary = Pulse(t, d, i);
      out.secondary = Pulse(t, d, i * n);
      break;
    case Topology::DoubleEnded:
      out.primaryPeakA = i;
      out.primaryRmsA = DoubleEndedRms(i, in.primaryTapped);
      out.secondaryPeakA = i * n;
      out.secondaryRmsA = DoubleEndedRms(i * n, in.secondaryTapped);
      out.primary = Alternating(t, i, in.primaryTapped);
      out.secondary = Alternating(t, i * n, in.secondaryTapped);
      break;
    case Topology::Flyback:
      out.primaryPeakA = 2 * i / d;
      out.primaryRmsA = out.primaryPeakA * std::sqrt(d / 3);
      out.secondaryPeakA = out.primaryPeakA * n;
      out.secondaryRmsA = out.secondaryPeakA * std::sqrt((1 - d) / 3);
      out.primary = {t, {{0, d * t, 0, out.primaryPeakA}}};
      out.secondary = {t, {{d * t, t, out.secondaryPeakA, 0}}};
      break;
  }
  return out;
}

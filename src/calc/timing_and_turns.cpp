#include <cmath>

#include "converter_modes.h"
#include "stages.h"

namespace {

using namespace constants;

}  // namespace

StageEnd TimingAndTurns(const RunContext& run) {
  CalcState& s = run.state;
  const std::uint8_t mode = run.converterMode;

  // Pulse in µs from the volt-seconds the core carries at the given induction swing.
  s.PulseTime = Store(Ext(s.PrimaryTurns) * 100 * s.InductionSwing * s.CoreArea / s.PrimaryVoltage);
  if (DoublesPulse(mode)) {
    s.PulseTime = Store(Ext(s.PulseTime) * 2);
    s.PauseTime = s.PulseTime;
  }
  if (IsFlyback(mode)) {
    if (!(s.SpikeVoltage > s.PrimaryVoltage)) {
      run.Say(ReportText::LowSpikeVoltage);
      return StageEnd::ErrorBlock;
    }
    s.PauseTime =
        Store(Ext(s.PulseTime) * s.PrimaryVoltage / (Ext(s.SpikeVoltage) - s.PrimaryVoltage));
  }
  if (IsSingleEnded(mode)) s.PauseTime = Store(Ext(s.PulseTime) * kElevenNinths);
  s.Frequency = Store(1000000 / (Ext(s.PulseTime) + s.PauseTime));

  run.Say(ReportText::Frequency, {Round(s.Frequency) * kThousandth});
  run.Say(ReportText::PulseTime, {RoundTo(s.PulseTime, 1000, kThousandth)});
  if (!DoublesPulse(mode)) {
    // The duty cycle, which English gives beside the off-time and the Russian line leaves
    // out. Unchecked arithmetic: a figure one language shows must not stop a run that the
    // other lets go on (a pause kept from an earlier run under a mode out of range).
    const long double pulse = s.PulseTime;
    const long double dutyCycle = std::rint(pulse / (pulse + s.PauseTime) * 1000) * kThousandth;
    run.Say(ReportText::PauseTime, {RoundTo(s.PauseTime, 1000, kThousandth), dutyCycle});
  }

  // Secondary turns from the turns ratio, rounded up to a whole turn.
  const auto ratio = [&s] { return Ext(s.PrimaryTurns) * s.SecondaryVoltage / s.PrimaryVoltage; };
  const Ext half = 0.5L;
  if (IsDoubleEnded(mode)) {
    s.SecondaryTurns = Store(Round(ratio() + half));
  } else if (IsSingleEnded(mode)) {
    s.SecondaryTurns = Store(Round(ratio() * kTwentyNinths + half));
  } else if (IsFlyback(mode)) {
    const Ext r = ratio();
    s.SecondaryTurns =
        Store(Round(r * (Ext(s.PrimaryVoltage) / (Ext(s.SpikeVoltage) - s.PrimaryVoltage)) + half));
  }

  run.Say(ReportText::PrimaryTurns, {s.PrimaryTurns, s.PrimaryVoltage});
  run.Say(ReportText::SecondaryTurns, {s.SecondaryTurns, s.SecondaryVoltage});
  return StageEnd::Next;
}

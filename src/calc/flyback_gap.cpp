#include "stages.h"

namespace {

using namespace constants;

// Henries in millihenries to five decimals.
Ext Millihenries(double henries) {
  return Round(Ext(henries) * 100000000) * kHundredThousandth;
}

}  // namespace

void FlybackGap(const RunContext& run) {
  CalcState& s = run.state;

  // Peak current of a pulse, kept in the secondary-current field.
  double& pulseCurrent = s.SecondaryCurrent;
  pulseCurrent =
      Store((2 * Ext(s.PrimaryCurrent)) * ((Ext(s.PulseTime) + s.PauseTime) / s.PulseTime));
  run.Say(ReportText::PulseCurrent, {RoundTo(pulseCurrent, 1000, kThousandth)});
  run.Say(ReportText::SenseResistor, {Round(75 / Ext(pulseCurrent)) * kHundredth});

  // Inductance of the primary on the closed core, and the inductance it needs.
  s.UngappedInductance = Store(((Ext(s.PrimaryTurns) / 100) * (Ext(s.PrimaryTurns) / 100) *
                                (kMagneticFactor * Ext(s.Permeability)) * s.CoreArea) /
                               (Ext(s.PathLength) * 2000));
  s.RequiredInductance = Store(((Ext(s.PrimaryVoltage) * s.PulseTime) * kMillionth) / pulseCurrent);
  s.GappedPermeability = Store((Ext(s.Permeability) * s.RequiredInductance) / s.UngappedInductance);
  if (s.Permeability < s.GappedPermeability) {
    run.Say(ReportText::NoGapNeeded);
    return;
  }
  run.Say(ReportText::Permeability, {s.Permeability});
  run.Say(ReportText::GappedPermeability, {RoundTo(s.GappedPermeability, 100, kHundredth)});

  // The gap that lowers the permeability to the one needed, in mm to 0.001 mm.
  s.MinimumGap = Store((((Ext(s.Permeability) - s.GappedPermeability) * 10) * s.PathLength) /
                       (Ext(s.Permeability) * s.GappedPermeability));
  s.MinimumGap = Store(RoundTo(s.MinimumGap, 1000, kThousandth));
  const Ext required = Millihenries(s.RequiredInductance);
  run.Say(ReportText::MinimumGap, {s.MinimumGap});
  run.Say(ReportText::MinimumGapInductance, {required});

  const Ext enteredGapMm = Ext(s.EnteredGap) * 10;
  run.Say(ReportText::EnteredGap, {enteredGapMm});
  s.GappedPermeability =
      Store(Ext(s.Permeability) / (((Ext(s.EnteredGap) / s.PathLength) * s.Permeability) + 1));
  // The inductance with the entered gap, kept in the required-inductance field.
  double& gappedInductance = s.RequiredInductance;
  gappedInductance = Store((Ext(s.UngappedInductance) * s.GappedPermeability) / s.Permeability);
  run.Say(ReportText::EnteredGapInductance, {Millihenries(gappedInductance)});
  run.Say(ReportText::UngappedInductance, {Millihenries(s.UngappedInductance)});

  if (Ext(s.EnteredGap) * 10 < s.MinimumGap) {
    run.BlankLine();
    run.Say(ReportText::GapTooSmall);
    run.SetColor(ReportColor::Red);
  }
}

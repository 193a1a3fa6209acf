#include "converter_modes.h"
#include "core_kinds.h"
#include "stages.h"

namespace {

using namespace constants;

// One winding's values in the calculation state.
struct Winding {
  double& current;
  double& turns;
  double& strands;
  double& wireDiameter;  // required
  double& fitDiameter;   // what the window leaves, later the lower bound of the range
  double& maxDiameter;   // upper bound of the range
};

// Diameter in mm for the double-ended codes: current density in A/mm².
double DiameterAtDensity(const Winding& w, int density) {
  return Store(Sqrt(4 * Ext(w.current) / (density * Ext(w.strands) * kPi)));
}

// Diameter in mm for the other codes, from the current averaged over the period.
double DiameterAveraged(const Winding& w, const CalcState& s) {
  const Ext averaged = Ext(w.current) * s.PulseTime / (Ext(s.PulseTime) + s.PauseTime);
  return Store(Sqrt(averaged / (5 * Ext(w.strands))));
}

// A ring core: the winding with more conductors goes on first, each taking its share of
// the hole's circumference.
void RingFit(CalcState& s, const Winding& first, const Winding& second) {
  s.WindingLength = Store(Ext(s.WindingLength) - first.wireDiameter - kTenth);
  first.fitDiameter =
      Store(Round(Ext(s.WindingLength) / first.turns * 100000) * kHundredThousandth);
  s.WindingLength =
      Store(Ext(s.WindingLength) - kPi * Ext(first.wireDiameter) - kTenth - second.wireDiameter);
  second.fitDiameter =
      Store(Round(Ext(s.WindingLength) / second.turns * 100000) * kHundredThousandth);
}

// Other cores: one tenth of the winding length per conductor, to 0.001 cm.
void LegFit(const CalcState& s, const Winding& w) {
  w.fitDiameter = Store(Round(100 * Ext(s.WindingLength) / w.turns) * kThousandth);
}

// The usable range: from the required diameter up to the smaller of the fit diameter and
// 1.3 times the required one. A winding that does not fit keeps its fit diameter.
void Bounds(const Winding& w) {
  w.maxDiameter = 0;
  if (w.fitDiameter >= w.wireDiameter) {
    w.maxDiameter = w.fitDiameter;
    w.fitDiameter = Store(RoundTo(w.wireDiameter, 1000, kThousandth));
  }
  if (kUpperBoundFactor * Ext(w.fitDiameter) < w.maxDiameter) {
    w.maxDiameter = Store(kUpperBoundFactor * Ext(w.fitDiameter));
  }
}

// The diameter ranges, or the warning that the core cannot carry the current; the
// currents; and the diameters needed where a winding does not fit.
void WireSizingLines(const RunContext& run) {
  const CalcState& s = run.state;
  if (s.PrimaryMaxDiameter > 0 && s.SecondaryMaxDiameter > 0) {
    run.Say(ReportText::PrimaryRange,
            {Ext(s.PrimaryFitDiameter) * 10, Ext(s.PrimaryMaxDiameter) * 10});
    run.Say(ReportText::SecondaryRange,
            {Ext(s.SecondaryFitDiameter) * 10, Ext(s.SecondaryMaxDiameter) * 10});
  } else {
    run.BlankLine();
    run.Say(ReportText::CoreBurnsOut);
    run.SetColor(ReportColor::Red);
    run.Say(ReportText::PrimaryFit,
            {RoundTo(s.PrimaryFitDiameter, 1000, kHundredth), Ext(s.PrimaryWireDiameter) * 10});
    run.Say(ReportText::SecondaryFit,
            {RoundTo(s.SecondaryFitDiameter, 1000, kHundredth), Ext(s.SecondaryWireDiameter) * 10});
  }

  run.Say(ReportText::PrimaryCurrent, {s.PrimaryCurrent});
  run.Say(ReportText::SecondaryCurrent, {RoundTo(s.SecondaryCurrent, 1000, kThousandth)});

  if (s.PrimaryFitDiameter < s.PrimaryWireDiameter ||
      s.SecondaryFitDiameter < s.SecondaryWireDiameter) {
    run.Say(ReportText::CurrentNotReached);
    run.Say(ReportText::PrimaryNeeded, {Ext(s.PrimaryWireDiameter) * 10});
    run.Say(ReportText::SecondaryNeeded, {Ext(s.SecondaryWireDiameter) * 10});
  }
}

// Required diameters of both windings, in cm to 0.001 cm.
void RequiredDiameters(CalcState& s, std::uint8_t mode, const Winding& primary,
                       const Winding& secondary) {
  // In mm first.
  if (IsDoubleEnded(mode)) {
    s.PrimaryWireDiameter = DiameterAtDensity(primary, HasTappedPrimary(mode) ? 5 : 7);
    s.SecondaryWireDiameter = DiameterAtDensity(secondary, HasTappedSecondary(mode) ? 5 : 7);
  } else {
    s.PrimaryWireDiameter = DiameterAveraged(primary, s);
    s.SecondaryWireDiameter = DiameterAveraged(secondary, s);
    if (IsSingleEnded(mode) || IsFlyback(mode)) {
      s.PrimaryWireDiameter = Store(Ext(s.PrimaryWireDiameter) * SquareRootOfTwo());
      s.SecondaryWireDiameter = Store(Ext(s.SecondaryWireDiameter) * SquareRootOfTwo());
    }
  }
  s.PrimaryWireDiameter = Store(Round(Ext(s.PrimaryWireDiameter) / 10 * 1000) * kThousandth);
  s.SecondaryWireDiameter = Store(Round(Ext(s.SecondaryWireDiameter) / 10 * 1000) * kThousandth);
}

// The window fit counts conductors: the turns fields hold turns × strands meanwhile.
void WindowFit(CalcState& s, std::uint8_t coreKind, const Winding& primary,
               const Winding& secondary) {
  s.PrimaryTurns = Store(Ext(s.PrimaryTurns) * s.PrimaryStrands);
  s.SecondaryTurns = Store(Ext(s.SecondaryTurns) * s.SecondaryStrands);
  if (coreKind == kCoreRing) {
    if (s.PrimaryTurns >= s.SecondaryTurns) {
      RingFit(s, primary, secondary);
    } else {
      RingFit(s, secondary, primary);
    }
  } else {
    LegFit(s, primary);
    LegFit(s, secondary);
  }
  s.PrimaryTurns = Store(Ext(s.PrimaryTurns) / s.PrimaryStrands);
  s.SecondaryTurns = Store(Ext(s.SecondaryTurns) / s.SecondaryStrands);
}

}  // namespace

void WireSizing(const RunContext& run) {
  CalcState& s = run.state;
  const std::uint8_t mode = run.converterMode;
  const Winding primary{s.PrimaryCurrent,      s.PrimaryTurns,       s.PrimaryStrands,
                        s.PrimaryWireDiameter, s.PrimaryFitDiameter, s.PrimaryMaxDiameter};
  const Winding secondary{s.SecondaryCurrent,      s.SecondaryTurns,       s.SecondaryStrands,
                          s.SecondaryWireDiameter, s.SecondaryFitDiameter, s.SecondaryMaxDiameter};

  // A centre-tapped winding is two windings side by side.
  if (HasTappedSecondary(mode)) s.SecondaryStrands = Store(Ext(s.SecondaryStrands) * 2);
  if (HasTappedPrimary(mode)) s.PrimaryStrands = Store(Ext(s.PrimaryStrands) * 2);

  s.SecondaryCurrent = Store(Ext(s.PrimaryCurrent) * s.PrimaryTurns / s.SecondaryTurns);
  RequiredDiameters(s, mode, primary, secondary);
  WindowFit(s, run.coreKind, primary, secondary);
  Bounds(primary);
  Bounds(secondary);
  WireSizingLines(run);
}

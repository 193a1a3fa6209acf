#include "parse_number.h"
#include "stages.h"

namespace {

// A strand count: the nearest whole number, at least one.
double StrandCount(const std::string& text) {
  const Ext count = Round(ParseNumber(text));
  return count < 1 ? 1.0 : Store(count);
}

}  // namespace

void ReadCommonInputs(const RunContext& run) {
  CalcState& s = run.state;
  using namespace constants;
  // Each value is stored before the next field is read: a field that does not convert
  // leaves the fields after it as an earlier run left them.
  s.PrimaryVoltage = ParseNumber(run.Field(kFieldPrimaryVoltage));
  s.SecondaryVoltage = ParseNumber(run.Field(kFieldSecondaryVoltage));
  s.PrimaryTurns = Store(Round(ParseNumber(run.Field(kFieldPrimaryTurns))));
  s.PrimaryStrands = StrandCount(run.Field(kFieldPrimaryStrands));
  s.SecondaryStrands = StrandCount(run.Field(kFieldSecondaryStrands));
  s.EnteredGap = Store(Ext(ParseNumber(run.Field(kFieldAirGap))) * kTenth);  // mm to cm
  s.Permeability = ParseNumber(run.Field(kFieldPermeability));
  s.InductionSwing = ParseNumber(run.Field(kFieldInductionSwing));
  s.SpikeVoltage = Store(Ext(ParseNumber(run.Field(kFieldSpikeVoltage))) * kSpikeFactor);
  s.PrimaryCurrent = ParseNumber(run.Field(kFieldPrimaryCurrent));
}

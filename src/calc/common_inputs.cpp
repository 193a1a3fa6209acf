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
  const CalcView& view = run.view;
  using namespace constants;
  // Each value is stored before the next field is read: a field that does not convert
  // leaves the fields after it as an earlier run left them.
  s.PrimaryVoltage = ParseNumber(view.FieldText(kFieldPrimaryVoltage));
  s.SecondaryVoltage = ParseNumber(view.FieldText(kFieldSecondaryVoltage));
  s.PrimaryTurns = Store(Round(ParseNumber(view.FieldText(kFieldPrimaryTurns))));
  s.PrimaryStrands = StrandCount(view.FieldText(kFieldPrimaryStrands));
  s.SecondaryStrands = StrandCount(view.FieldText(kFieldSecondaryStrands));
  s.EnteredGap = Store(Ext(ParseNumber(view.FieldText(kFieldAirGap))) * kTenth);  // mm to cm
  s.Permeability = ParseNumber(view.FieldText(kFieldPermeability));
  s.InductionSwing = ParseNumber(view.FieldText(kFieldInductionSwing));
  s.SpikeVoltage = Store(Ext(ParseNumber(view.FieldText(kFieldSpikeVoltage))) * kSpikeFactor);
  s.PrimaryCurrent = ParseNumber(view.FieldText(kFieldPrimaryCurrent));
}

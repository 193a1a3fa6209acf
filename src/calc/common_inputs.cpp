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
  s.PrimaryVoltage = ParseNumber(view.FieldText(5));
  s.SecondaryVoltage = ParseNumber(view.FieldText(6));
  s.PrimaryTurns = Store(Round(ParseNumber(view.FieldText(7))));
  s.PrimaryStrands = StrandCount(view.FieldText(8));
  s.SecondaryStrands = StrandCount(view.FieldText(9));
  s.EnteredGap = Store(Ext(ParseNumber(view.FieldText(10))) * kTenth);  // mm to cm
  s.Permeability = ParseNumber(view.FieldText(11));
  s.InductionSwing = ParseNumber(view.FieldText(12));
  s.SpikeVoltage = Store(Ext(ParseNumber(view.FieldText(13))) * kSpikeFactor);
  s.PrimaryCurrent = ParseNumber(view.FieldText(14));
}

#include "core_kinds.h"
#include "parse_number.h"
#include "stages.h"

namespace {

using namespace constants;

// A dimension typed in millimetres, in centimetres.
double DimensionCm(const RunContext& run, int field) {
  return Store(Ext(ParseNumber(run.Field(field))) * kTenth);
}

// The caption beside a dimension field (its label has the field's number), "=", the text
// as typed, and the unit.
void EchoLine(const RunContext& run, int field, ReportText text = ReportText::DimensionEcho) {
  run.Say(text, {ReadText::CaptionText(field), ReadText::FieldText(field)});
}

bool AnyEmpty(const RunContext& run, int lastField) {
  for (int field = kFieldDimension1; field <= lastField; ++field) {
    if (run.Field(field).empty()) return true;
  }
  return false;
}

void GeometryLines(const RunContext& run) {
  const CalcState& s = run.state;
  run.Say(ReportText::CoreArea, {RoundTo(s.CoreArea, 1000, kThousandth)});
  run.Say(ReportText::PathLength, {RoundTo(s.PathLength, 1000, kThousandth)});
  run.Say(ReportText::WindingLength, {RoundTo(s.WindingLength, 1000, kThousandth)});
}

StageEnd RingCore(const RunContext& run) {
  CalcState& s = run.state;
  run.Say(ReportText::CoreRing);
  if (AnyEmpty(run, kFieldDimension3)) return StageEnd::ErrorBlock;
  s.CoreDim1 = DimensionCm(run, kFieldDimension1);  // outer diameter
  s.CoreDim2 = DimensionCm(run, kFieldDimension2);  // inner diameter
  s.CoreDim3 = DimensionCm(run, kFieldDimension3);  // height
  EchoLine(run, kFieldDimension1, ReportText::RingDiameterEcho);
  EchoLine(run, kFieldDimension2, ReportText::RingDiameterEcho);
  EchoLine(run, kFieldDimension3);
  s.PathLength = Store((Ext(s.CoreDim1) + s.CoreDim2) / 2 * kPi);  // mean circumference
  s.WindingLength = Store((Ext(s.CoreDim2) - kTenth) * kPi);       // the hole, less 1 mm
  s.CoreArea = Store((Ext(s.CoreDim1) - s.CoreDim2) / 2 * s.CoreDim3);
  GeometryLines(run);
  return StageEnd::Next;
}

// E and U cores; any other core code takes this path too, with neither length formula.
StageEnd LeggedCore(const RunContext& run) {
  CalcState& s = run.state;
  run.Say(run.coreKind == kCoreE ? ReportText::CoreE : ReportText::CoreU);
  if (AnyEmpty(run, kFieldDimension4)) return StageEnd::ErrorBlock;
  s.CoreDim1 = DimensionCm(run, kFieldDimension1);  // height
  s.CoreDim2 = DimensionCm(run, kFieldDimension2);  // overall length
  s.CoreDim3 = DimensionCm(run, kFieldDimension3);  // width
  s.CoreDim4 = DimensionCm(run, kFieldDimension4);  // thickness
  for (int field = kFieldDimension1; field <= kFieldDimension4; ++field) {
    EchoLine(run, field);
  }
  const Ext h1 = s.CoreDim1, h2 = s.CoreDim2, l1 = s.CoreDim3;
  if (run.coreKind == kCoreE) s.PathLength = Store(4 * h1 + h2 - 3 * l1);
  if (run.coreKind == kCoreU) s.PathLength = Store(4 * h1 + 2 * h2 - 4 * l1);
  s.CoreArea = Store(l1 * s.CoreDim4);
  if (run.coreKind == kCoreE) s.WindingLength = Store(2 * h1 - l1 - Ext(0.5L));
  if (run.coreKind == kCoreU) s.WindingLength = Store(4 * h1 - 4 * l1 - Ext(0.5L));
  GeometryLines(run);
  return StageEnd::Next;
}

}  // namespace

StageEnd CoreGeometry(const RunContext& run) {
  return run.coreKind == kCoreRing ? RingCore(run) : LeggedCore(run);
}

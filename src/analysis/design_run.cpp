#include "design_run.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "calc_error.h"
#include "checked_integer.h"
#include "recording_view.h"
#include "run_calculation.h"

DesignReading RerunDesign(const CalcState& state, const DesignFields& design) {
  CalcState copy = state;
  RecordingView view;
  view.fields = design.fields;
  RunRecord record;
  try {
    RecordCalculation(view, design.coreKind, design.converterMode, copy, record);
  } catch (const CalcError&) {
    // The record tells the fault.
  }
  return ReadDesign(copy, record);
}

DesignFields FieldsOf(const RunRecord& record) {
  return {record.fields, record.coreKind, record.converterMode};
}

std::vector<int> SweepTurnsFor(int enteredTurns, int maxPoints) {
  const int first = std::max(1, (enteredTurns + 1) / 2);
  const int last = std::max(first, 2 * enteredTurns);
  std::set<int> turns;
  const int span = last - first;
  if (span + 1 <= maxPoints) {
    for (int n = first; n <= last; ++n) turns.insert(n);
  } else {
    for (int i = 0; i < maxPoints; ++i) {
      turns.insert(
          first +
          ClampedInteger(std::round(static_cast<double>(span) * i / (maxPoints - 1)), 0, span));
    }
  }
  return {turns.begin(), turns.end()};
}

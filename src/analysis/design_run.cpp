#include "design_run.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "calc_error.h"
#include "recording_view.h"
#include "run_calculation.h"

namespace {

// The report the analysis reads is written with a point, whatever the window shows.
constexpr const char* kSeparator = ".";

}  // namespace

DesignReading RerunDesign(const CalcState& state, const DesignFields& design) {
  CalcState copy = state;
  RecordingView view;
  view.fields = design.fields;
  try {
    RunCalculation(view, design.coreKind, design.converterMode, copy, kSeparator);
  } catch (const CalcError& error) {
    DesignReading reading;
    reading.reason = Refusal::Fault;
    reading.fault = error.what();
    reading.refusal = "the calculation ended with a fault: " + reading.fault;
    return reading;
  }
  return ReadDesign(copy, design.coreKind, design.converterMode, view.lines, kSeparator);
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
      turns.insert(first +
                   static_cast<int>(std::lround(static_cast<double>(span) * i / (maxPoints - 1))));
    }
  }
  return {turns.begin(), turns.end()};
}

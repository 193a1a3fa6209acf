/*
 * Writes changed turns and related figures into a design's text fields, reruns the calculation on
 * a copy of the state and reads the resulting design back. Numbers reach the run as text, so
 * rounding and the decimal separator are settled before it starts. The turns of a sweep are chosen
 * separately, as a sorted list without duplicates.
 */
#include "design_run.h"

#include <algorithm>
#include <charconv>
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
  // ReadDesign looks at how the run ended before it reads any figure, so a copy left half
  // calculated by a recorded fault gives a refusal, not a design.
  return ReadDesign(copy, record);
}

namespace {

constexpr int kGapDecimals = 2;

// `text` with the decimal separator `like` uses.
std::string WithSeparatorOf(std::string text, const std::string& like) {
  // A field with no comma, even an empty one, leaves the point in place.
  if (like.find(',') != std::string::npos) std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

std::string InductionText(double inductionT) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, inductionT,
                                 std::chars_format::general, kInductionDigits)
                       .ptr;
  return {buffer, end};
}

// Fixed form keeps trailing zeros: 0.5 becomes 0.50, and 0.004 becomes 0.00.
std::string GapText(double gapMm) {
  char buffer[32];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, gapMm, std::chars_format::fixed, kGapDecimals)
          .ptr;
  return {buffer, end};
}

}  // namespace

// Formats exactly as InductionText does and parses the text back, so 0.123456789 gives 0.123457.
// The two must keep the same format and digits, or this number would differ from the field's.
double HeldInduction(double inductionT) {
  if (!std::isfinite(inductionT)) return inductionT;
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, inductionT,
                                     std::chars_format::general, kInductionDigits);
  double held = 0;
  std::from_chars(buffer, written.ptr, held);
  return held;
}

DesignFields FieldsWith(const DesignFields& design, const TurnsChange& change) {
  DesignFields out = design;
  // Field numbers count from one, the array from zero.
  const auto field = [&out](int number) -> std::string& { return out.fields[number - 1]; };
  field(kFieldPrimaryTurns) = std::to_string(change.primaryTurns);
  if (change.inductionT) {
    // The entered text is still in the field while its separator is looked up; the assignment
    // replaces it afterwards.
    field(kFieldInductionSwing) =
        WithSeparatorOf(InductionText(*change.inductionT), field(kFieldInductionSwing));
  }
  if (change.airGapMm) {
    field(kFieldAirGap) = WithSeparatorOf(GapText(*change.airGapMm), field(kFieldAirGap));
  }
  if (change.primaryStrands) field(kFieldPrimaryStrands) = std::to_string(*change.primaryStrands);
  if (change.secondaryStrands) {
    field(kFieldSecondaryStrands) = std::to_string(*change.secondaryStrands);
  }
  return out;
}

DesignReading RerunAtTurns(const CalcState& state, const DesignFields& design,
                           const TurnsChange& change) {
  return RerunDesign(state, FieldsWith(design, change));
}

DesignFields FieldsOf(const RunRecord& record) {
  return {record.fields, record.coreKind, record.converterMode};
}

std::vector<int> SweepTurnsFor(int enteredTurns, int maxPoints) {
  // Half is rounded up and kept at one or more: 7 turns give 4 to 14, and 0 gives the single point
  // 1.
  const int first = std::max(1, (enteredTurns + 1) / 2);
  const int last = std::max(first, 2 * enteredTurns);
  std::set<int> turns;
  const int span = last - first;
  if (span + 1 <= maxPoints) {
    for (int n = first; n <= last; ++n) turns.insert(n);
  } else {
    for (int i = 0; i < maxPoints; ++i) {
      // For 100 turns and 100 points the span is 150, so the step is 150/99 and the turns run 50,
      // 52, 53 up to 200. The step exceeds one in this branch, so rounding merges no two points.
      turns.insert(
          first +
          ClampedInteger(std::round(static_cast<double>(span) * i / (maxPoints - 1)), 0, span));
    }
  }
  return {turns.begin(), turns.end()};
}

#include <algorithm>
#include <cmath>

#include "calc_error.h"
#include "checked_integer.h"
#include "design_run.h"
#include "parse_number.h"

namespace {

// How far the range grows at a time when the least loss sits at its end, and how often.
constexpr double kExtension = 1.5;
constexpr int kMaxExtensions = 4;

bool Eligible(const SweepPoint& p) {
  return p.result && p.result->verdict != Verdict::DoesNotFit && p.result->lossModel.Known();
}

bool Fits(const SweepPoint& p) {
  return p.result && p.result->verdict != Verdict::DoesNotFit;
}

std::optional<std::size_t> LeastLoss(const std::vector<SweepPoint>& points) {
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!Eligible(points[i])) continue;
    if (!best || points[i].result->totalLossW < points[*best].result->totalLossW) best = i;
  }
  return best;
}

SweepPoint PointAt(const CalcState& state, const DesignFields& design, int enteredTurns, int turns,
                   const AnalysisSettings& settings, SweepHold hold) {
  const DesignReading reading =
      RerunAtTurns(state, design, SweepChange(design, enteredTurns, turns, hold));
  SweepPoint p{turns, std::nullopt};
  if (reading.design) {
    // The chart shows losses, not wires: no strand suggestions (a third of the analysis).
    p.result =
        Analyse(*reading.design, settings.material, settings.core, settings.wires,
                settings.ambientC, settings.coreTemperatureC, StrandAdvice::Skip, settings.choices);
  }
  return p;
}

}  // namespace

TurnsChange SweepChange(const DesignFields& design, int enteredTurns, int turns, SweepHold hold) {
  TurnsChange change{turns, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
  if (hold == SweepHold::Frequency && turns != enteredTurns) {
    try {
      change.inductionT =
          ParseNumber(design.fields[kFieldInductionSwing - 1]) * enteredTurns / turns;
    } catch (const CalcError&) {
      // A swing that is not a number stays: the run refuses it as it would the entered one.
    }
  }
  return change;
}

DesignFields FieldsAtTurns(const DesignFields& design, int enteredTurns, int turns,
                           SweepHold hold) {
  return FieldsWith(design, SweepChange(design, enteredTurns, turns, hold));
}

TurnsSweep SweepTurns(const CalcState& state, const DesignFields& design, int enteredTurns,
                      const AnalysisSettings& settings, int maxPoints, SweepHold hold) {
  TurnsSweep sweep;
  sweep.enteredTurns = enteredTurns;
  sweep.hold = hold;
  const std::vector<int> turns = SweepTurnsFor(enteredTurns, maxPoints);
  for (const int n : turns) {
    sweep.points.push_back(PointAt(state, design, enteredTurns, n, settings, hold));
  }
  // The least loss at an end of the range may lie beyond it: go on that way, at the same
  // spacing, while the windings there still fit.
  const int spacing = turns.size() > 1 ? std::max(1, turns[1] - turns[0]) : 1;
  for (int round = 0; round < kMaxExtensions; ++round) {
    sweep.minimum = LeastLoss(sweep.points);
    if (!sweep.minimum) break;
    auto& points = sweep.points;
    const bool atTop = *sweep.minimum + 1 == points.size() && Fits(points.back());
    const bool atBottom = *sweep.minimum == 0 && Fits(points.front()) && points.front().turns > 1;
    if (!atTop && !atBottom) break;
    std::vector<SweepPoint> added;
    if (atTop) {
      const int from = points.back().turns;
      const int to =
          ClampedInteger(std::ceil(from * kExtension), from, std::numeric_limits<int>::max());
      for (int n = from + spacing; n <= to; n += spacing) {
        added.push_back(PointAt(state, design, enteredTurns, n, settings, hold));
      }
      points.insert(points.end(), added.begin(), added.end());
    } else {
      const int from = points.front().turns;
      const int to = ClampedInteger(std::floor(from / kExtension), 1, from);
      for (int n = from - spacing; n >= to; n -= spacing) {
        added.insert(added.begin(), PointAt(state, design, enteredTurns, n, settings, hold));
      }
      points.insert(points.begin(), added.begin(), added.end());
    }
    if (added.empty()) break;
  }
  sweep.minimum = LeastLoss(sweep.points);
  return sweep;
}

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "design_run.h"
#include "parse_number.h"
#include "run_support.h"

namespace {

TEST(Sweep, TurnsFromHalfToTwiceTheEnteredOnes) {
  struct Case {
    int entered;
    std::size_t count;
    int first, last;
  };
  const Case cases[] = {
      {20, 31, 10, 40},    // every whole turn
      {80, 100, 40, 160},  // 121 whole turns, 100 of them
      {1, 2, 1, 2},
      {3, 5, 2, 6},  // half of an odd number rounds up
  };
  for (const Case& c : cases) {
    const std::vector<int> turns = SweepTurnsFor(c.entered);
    ASSERT_EQ(turns.size(), c.count) << c.entered;
    EXPECT_EQ(turns.front(), c.first) << c.entered;
    EXPECT_EQ(turns.back(), c.last) << c.entered;
    EXPECT_TRUE(std::is_sorted(turns.begin(), turns.end()));
    EXPECT_EQ(std::adjacent_find(turns.begin(), turns.end()), turns.end()) << c.entered;
  }
}

AnalysisSettings N87() {
  AnalysisSettings s;
  s.material.name = "N87";
  s.material.bsat25T = 0.4952;
  s.material.bsat100T = 0.3898;
  s.material.igse = IgseCoefficients{0.79822, 1.3453, 2.5752};
  s.material.fMinHz = 25000;
  s.material.fMaxHz = 500000;
  s.wires = {{"0.2", 0.2e-3, 0.226e-3, 0.239e-3},
             {"0.5", 0.5e-3, 0.544e-3, 0.566e-3},
             {"1.0", 1.0e-3, 1.062e-3, 1.094e-3}};
  return s;
}

// The sweep reruns the calculation on copies: the program's state stays as the entered run
// left it, to the bit, and the point at the entered turns is the entered design's analysis.
TEST(Sweep, LeavesTheStateAloneAndMeetsTheEnteredDesign) {
  const DesignFields design{kFlybackFields, kECore, 3};
  const FinishedRun entered = RunDesign(kECore, 3, kFlybackFields);
  const CalcState before = entered.state;
  const TurnsSweep sweep = SweepTurns(entered.state, design, 10, N87());
  EXPECT_EQ(std::memcmp(&before, &entered.state, sizeof(CalcState)), 0);

  ASSERT_EQ(sweep.points.size(), 16u);  // 5 to 20 turns
  const auto at = std::find_if(sweep.points.begin(), sweep.points.end(),
                               [](const SweepPoint& p) { return p.turns == 10; });
  ASSERT_NE(at, sweep.points.end());
  ASSERT_TRUE(at->result);
  const AnalysisSettings s = N87();
  const AnalysisResult direct =
      Analyse(*entered.Read().design, s.material, s.core, s.wires, s.ambientC);
  EXPECT_DOUBLE_EQ(at->result->totalLossW, direct.totalLossW);

  // More turns, less flux swing for the same volt-seconds: the core loss falls along the way.
  EXPECT_GT(sweep.points.front().result->coreLossW, sweep.points.back().result->coreLossW);
  ASSERT_TRUE(sweep.minimum);
  for (const SweepPoint& p : sweep.points) {
    if (p.result) {
      EXPECT_GE(p.result->totalLossW, sweep.points[*sweep.minimum].result->totalLossW);
    }
  }
}

// A point whose run faults or ends in the error block has no result, and the sweep goes on.
TEST(Sweep, APointWithoutADesign) {
  std::array<std::string, 14> fields = kForwardFields;
  fields[5] = "";  // no secondary voltage: every run ends in the error block
  const TurnsSweep sweep = SweepTurns(CalcState{}, {fields, kECore, 1}, 20, N87());
  EXPECT_EQ(sweep.points.size(), 31u);
  for (const SweepPoint& p : sweep.points) EXPECT_FALSE(p.result) << p.turns;
  EXPECT_FALSE(sweep.minimum);
}

}  // namespace

namespace {

// At the entered frequency (the default) every point keeps the entered pulse and period, so
// turns × swing stays as entered; with the swing held the frequency moves with the turns
// instead. The least-loss mark sits on a point whose windings fit, never at an end of the
// range where the windings would still fit beyond it.
TEST(Sweep, AtTheEnteredFrequencyOrWithTheSwingHeld) {
  const DesignFields design{kFlybackFields, kECore, 3};
  const FinishedRun entered = RunDesign(kECore, 3, kFlybackFields);
  const AnalysisResult direct =
      Analyse(*entered.Read().design, N87().material, std::nullopt, N87().wires, 25);
  const TurnsSweep atFrequency = SweepTurns(entered.state, design, 10, N87());
  const TurnsSweep atSwing =
      SweepTurns(entered.state, design, 10, N87(), kSweepPoints, SweepHold::Swing);
  EXPECT_EQ(atFrequency.hold, SweepHold::Frequency);
  bool frequencyMoved = false;
  for (const SweepPoint& p : atFrequency.points) {
    if (!p.result) continue;
    EXPECT_NEAR(p.result->frequencyHz, direct.frequencyHz, 1e-4 * direct.frequencyHz) << p.turns;
    EXPECT_NEAR(p.result->flux.swingT * p.turns, direct.flux.swingT * 10, 1e-4) << p.turns;
  }
  for (const SweepPoint& p : atSwing.points) {
    if (!p.result) continue;
    EXPECT_DOUBLE_EQ(p.result->flux.swingT, direct.flux.swingT) << p.turns;
    frequencyMoved |= std::abs(p.result->frequencyHz / direct.frequencyHz - 1) > 0.1;
  }
  EXPECT_TRUE(frequencyMoved);
  for (const TurnsSweep* sweep : {&atFrequency, &atSwing}) {
    ASSERT_TRUE(sweep->minimum);
    const auto& points = sweep->points;
    const SweepPoint& least = points[*sweep->minimum];
    EXPECT_NE(least.result->verdict, Verdict::DoesNotFit);
    for (const SweepPoint& p : points) {
      if (p.result && p.result->verdict != Verdict::DoesNotFit) {
        EXPECT_GE(p.result->totalLossW, least.result->totalLossW);
      }
    }
    EXPECT_TRUE(
        std::is_sorted(points.begin(), points.end(),
                       [](const SweepPoint& a, const SweepPoint& b) { return a.turns < b.turns; }));
  }
}

// The fields of a point: the swing scaled with the separator the entered text uses.
TEST(Sweep, FieldsAtTurns) {
  const DesignFields design{kFlybackFields, kECore, 3};  // 10 turns, swing "0,1"
  EXPECT_EQ(FieldsAtTurns(design, 10, 20, SweepHold::Frequency).fields[kFieldInductionSwing - 1],
            "0,05");
  EXPECT_EQ(FieldsAtTurns(design, 10, 20, SweepHold::Swing).fields[kFieldInductionSwing - 1],
            "0,1");
  EXPECT_EQ(FieldsAtTurns(design, 10, 20, SweepHold::Frequency).fields[kFieldPrimaryTurns - 1],
            "20");
  EXPECT_EQ(FieldsAtTurns(design, 10, 10, SweepHold::Frequency).fields, design.fields);
}

}  // namespace

namespace {

// A design at other turns: each number the change gives goes into its field with the
// separator the entered text uses, and what it does not give stays as entered.
TEST(DesignAtTurns, FieldsWithTheChange) {
  struct Case {
    TurnsChange change;
    std::string turns, induction, gap, primaryStrands, secondaryStrands;
  };
  // 10 turns of 1 and 1 strands, "0,1" T, "2" mm
  const DesignFields design{kFlybackFields, kECore, 3};
  const Case cases[] = {
      {{12, std::nullopt, std::nullopt, std::nullopt, std::nullopt}, "12", "0,1", "2", "1", "1"},
      {{7, 0.1 * 10 / 7, std::nullopt, std::nullopt, std::nullopt}, "7", "0,142857", "2", "1", "1"},
      {{300, 1.0 / 300, 0.3449999, 4, 9}, "300", "0,00333333", "0.34", "4", "9"},
      {{3, 2.5e-7, 12.0, std::nullopt, 2}, "3", "2,5e-07", "12.00", "1", "2"},
  };
  for (const Case& c : cases) {
    const DesignFields out = FieldsWith(design, c.change);
    const auto field = [&out](int n) { return out.fields[n - 1]; };
    EXPECT_EQ(field(kFieldPrimaryTurns), c.turns);
    EXPECT_EQ(field(kFieldInductionSwing), c.induction) << c.turns;
    EXPECT_EQ(field(kFieldAirGap), c.gap) << c.turns;
    EXPECT_EQ(field(kFieldPrimaryStrands), c.primaryStrands) << c.turns;
    EXPECT_EQ(field(kFieldSecondaryStrands), c.secondaryStrands) << c.turns;
    EXPECT_EQ(field(kFieldPrimaryVoltage), "300") << c.turns;
  }
  // The other way round: a point in the swing, a comma in the gap.
  DesignFields other = design;
  other.fields[kFieldInductionSwing - 1] = "0.1";
  other.fields[kFieldAirGap - 1] = "0,1";
  const DesignFields out = FieldsWith(other, {7, 0.1 * 10 / 7, 0.3449999, std::nullopt, 2});
  EXPECT_EQ(out.fields[kFieldInductionSwing - 1], "0.142857");
  EXPECT_EQ(out.fields[kFieldAirGap - 1], "0,34");
}

// What the search foretells of a run without making it: the induction the field holds is the
// number the run reads from the text written for it, to the last bit, over the magnitudes and
// the halfway cases of the rounding.
TEST(DesignAtTurns, HeldInductionIsWhatTheRunReads) {
  const DesignFields design{kFlybackFields, kECore, 3};
  const double inductions[] = {0.2,    0.1 * 10 / 7, 1.0 / 3,   0.1234565, 0.1234575,
                               2.5e-7, 1e-12,        123456.75, 3.0e6,     0.999999949};
  for (const double induction : inductions) {
    const DesignFields out =
        FieldsWith(design, {10, induction, std::nullopt, std::nullopt, std::nullopt});
    EXPECT_EQ(HeldInduction(induction), ParseNumber(out.fields[kFieldInductionSwing - 1]))
        << induction;
  }
  EXPECT_TRUE(std::isinf(HeldInduction(std::numeric_limits<double>::infinity())));
}

}  // namespace

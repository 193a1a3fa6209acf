#include <gtest/gtest.h>

#include <cstring>

#include "design_run.h"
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
  s.material.igse = IgseFit{0.79822, 1.3453, 2.5752, 25000, 500000};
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

#include <gtest/gtest.h>

#include "run_support.h"

namespace {

constexpr double kCm = 0.01;

TEST(DesignFromRun, ReadsWhatTheReportAndTheStateSay) {
  const DesignReading r = RunDesign(kECore, 1, kForwardFields).Read(kECore, 1);
  ASSERT_TRUE(r.design) << r.refusal;
  const DesignInput& d = *r.design;
  EXPECT_EQ(d.topology, Topology::SingleEndedForward);
  EXPECT_NEAR(d.pulseS, 4e-6, 1e-15);
  EXPECT_NEAR(d.pauseS, 4e-6 * 11 / 9, 1e-15);
  EXPECT_NEAR(d.coreAreaM2, 1e-4, 1e-15);
  EXPECT_NEAR(d.pathLengthM, 8 * kCm, 1e-12);  // the state's path field holds a turn length now
  EXPECT_NEAR(d.windingBreadthM, 2.5 * kCm, 1e-12);
  EXPECT_NEAR(d.primary.wireLengthM, 89 * kCm, 1e-12);
  EXPECT_NEAR(d.secondary.wireLengthM, 30 * kCm, 1e-12);
  EXPECT_EQ(d.secondary.strands, 2);
  // The windings do not fit this core: the required diameters, no upper bound.
  EXPECT_NEAR(d.primary.minDiameterM, 0.052 * kCm, 1e-12);
  EXPECT_EQ(d.primary.maxDiameterM, 0);
}

// Centre-tapped windings: the strands of one half (the sizing doubled them), the wire length
// of one half after the report's "2*", the doubled pulse.
TEST(DesignFromRun, CentreTappedWindings) {
  const DesignReading r = RunDesign(kECore, 24, kTappedFields).Read(kECore, 24);
  ASSERT_TRUE(r.design) << r.refusal;
  const DesignInput& d = *r.design;
  EXPECT_EQ(d.topology, Topology::DoubleEnded);
  EXPECT_TRUE(d.primary.tapped);
  EXPECT_TRUE(d.secondary.tapped);
  EXPECT_EQ(d.primary.strands, 2);
  EXPECT_EQ(d.secondary.strands, 3);
  EXPECT_NEAR(d.primary.wireLengthM, 133 * kCm, 1e-12);
  EXPECT_NEAR(d.secondary.wireLengthM, 15 * kCm, 1e-12);
  EXPECT_NEAR(d.pulseS, d.pauseS, 1e-18);
}

// The report with a comma reads the same as with a point; a design that fits gets its range.
TEST(DesignFromRun, CommaSeparatorAndARangeThatFits) {
  const FinishedRun run = RunDesign(kECore, 3, kFlybackFields);
  RecordingView commaView;
  commaView.fields = kFlybackFields;
  CalcState state;
  RunCalculation(commaView, kECore, 3, state, ",");
  const DesignReading point = run.Read(kECore, 3);
  const DesignReading comma = ReadDesign(state, kECore, 3, commaView.lines, ",");
  ASSERT_TRUE(point.design && comma.design);
  EXPECT_EQ(point.design->windingBreadthM, comma.design->windingBreadthM);
  EXPECT_NEAR(comma.design->windingBreadthM, 5.5 * kCm, 1e-12);
  EXPECT_NEAR(comma.design->primary.minDiameterM, 0.028 * kCm, 1e-12);
  EXPECT_NEAR(comma.design->primary.maxDiameterM, 0.0364 * kCm, 1e-12);
}

TEST(DesignFromRun, Refusals) {
  // The error block: the secondary voltage missing, after a complete run.
  std::array<std::string, 14> missing = kForwardFields;
  missing[5] = "";
  const FinishedRun complete = RunDesign(kECore, 1, kForwardFields);
  EXPECT_FALSE(RunDesign(kECore, 1, missing, complete.state).Read(kECore, 1).design);
  // A flyback spike voltage not above the primary voltage also ends in the error block.
  std::array<std::string, 14> lowSpike = kFlybackFields;
  lowSpike[12] = "300";
  EXPECT_FALSE(RunDesign(kECore, 3, lowSpike).Read(kECore, 3).design);
  // A converter code the menu does not offer.
  const FinishedRun odd = RunDesign(kECore, 29, kForwardFields, complete.state);
  EXPECT_FALSE(odd.Read(kECore, 29).design);
  // No current entered: nothing to lose in the copper, no estimate either.
  std::array<std::string, 14> noCurrent = kForwardFields;
  noCurrent[13] = "0";
  EXPECT_FALSE(RunDesign(kECore, 1, noCurrent).Read(kECore, 1).design);
}

}  // namespace

#include <gtest/gtest.h>

#include "calc_error.h"
#include "run_support.h"

namespace {

constexpr double kCm = 0.01;

TEST(DesignFromRun, ReadsWhatTheReportAndTheStateSay) {
  const DesignReading r = RunDesign(kECore, 1, kForwardFields).Read();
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
  const DesignReading r = RunDesign(kECore, 24, kTappedFields).Read();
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

// The design is the same whatever the report's language and separator; a design that fits
// gets its range.
TEST(DesignFromRun, SameDesignInEitherLanguageAndSeparator) {
  const DesignReading point = RunDesign(kECore, 3, kFlybackFields).Read();
  ASSERT_TRUE(point.design) << point.refusal;
  EXPECT_NEAR(point.design->windingBreadthM, 5.5 * kCm, 1e-12);
  EXPECT_NEAR(point.design->primary.minDiameterM, 0.028 * kCm, 1e-12);
  EXPECT_NEAR(point.design->primary.maxDiameterM, 0.0364 * kCm, 1e-12);
  const struct {
    Language language;
    const char* separator;
  } kReports[] = {{Language::Russian, ","}, {Language::English, "."}, {Language::English, ","}};
  for (const auto& report : kReports) {
    RecordingView view;
    view.fields = kFlybackFields;
    CalcState state;
    RunRecord record;
    RunCalculation(view, kECore, 3, state, record, report.separator, report.language);
    const DesignReading reading = ReadDesign(state, record);
    ASSERT_TRUE(reading.design) << report.separator;
    EXPECT_EQ(reading.design->windingBreadthM, point.design->windingBreadthM);
    EXPECT_EQ(reading.design->pathLengthM, point.design->pathLengthM);
    EXPECT_EQ(reading.design->primary.wireLengthM, point.design->primary.wireLengthM);
    EXPECT_EQ(reading.design->secondary.wireLengthM, point.design->secondary.wireLengthM);
  }
}

// An English run that ends in the error block or a fault is refused for that reason, with
// the fault's own message.
TEST(DesignFromRun, RefusalsOfAnEnglishRun) {
  std::array<std::string, 14> missing = kForwardFields;
  missing[5] = "";
  std::array<std::string, 14> notANumber = kForwardFields;
  notANumber[6] = "2x";
  const struct {
    const std::array<std::string, 14>& fields;
    Refusal reason;
  } kCases[] = {{missing, Refusal::ErrorBlock}, {notANumber, Refusal::Fault}};
  for (const auto& c : kCases) {
    RecordingView view;
    view.fields = c.fields;
    CalcState state;
    RunRecord record;
    try {
      RunCalculation(view, kECore, 1, state, record, ".", Language::English);
    } catch (const CalcError&) {
    }
    const DesignReading reading = ReadDesign(state, record);
    EXPECT_FALSE(reading.design);
    EXPECT_EQ(reading.reason, c.reason);
    if (c.reason == Refusal::Fault) {
      EXPECT_EQ(reading.fault, "'2x' is not a valid floating point value");
    }
  }
}

TEST(DesignFromRun, Refusals) {
  // The error block: the secondary voltage missing, after a complete run.
  std::array<std::string, 14> missing = kForwardFields;
  missing[5] = "";
  const FinishedRun complete = RunDesign(kECore, 1, kForwardFields);
  EXPECT_FALSE(RunDesign(kECore, 1, missing, complete.state).Read().design);
  // A flyback spike voltage not above the primary voltage also ends in the error block.
  std::array<std::string, 14> lowSpike = kFlybackFields;
  lowSpike[12] = "300";
  EXPECT_FALSE(RunDesign(kECore, 3, lowSpike).Read().design);
  // A converter code the menu does not offer.
  const FinishedRun odd = RunDesign(kECore, 29, kForwardFields, complete.state);
  EXPECT_FALSE(odd.Read().design);
  // No current entered: nothing to lose in the copper, no estimate either.
  std::array<std::string, 14> noCurrent = kForwardFields;
  noCurrent[13] = "0";
  EXPECT_FALSE(RunDesign(kECore, 1, noCurrent).Read().design);
}

}  // namespace

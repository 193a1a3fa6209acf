#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "calc_error.h"
#include "design_limits.h"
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

// Figures no transformer has are refused with their name and value, before any of them is
// turned into an integer: the fault cases kept as rows.
TEST(DesignFromRun, ImpossibleFiguresAreRefused) {
  struct Case {
    std::size_t field;  // 0-based: Edit1 is 0
    const char* text;
    const char* named;  // in the refusal
  };
  const Case cases[] = {
      {7, "9e18", "primary strands 9e+18"},
      {8, "2e9", "secondary strands 2e+09"},  // past an int
      {13, "1E15", "primary current 1e+15 A, not 0 to "},
      {6, "1e7", "primary turns 1e+07"},
      {3, "1e6", "core cross-section 10 m², not 0 to "},
  };
  for (const Case& c : cases) {
    std::array<std::string, 14> fields = kForwardFields;
    fields[c.field] = c.text;
    const DesignReading r = RunDesign(kECore, 1, fields).Read();
    EXPECT_FALSE(r.design) << c.text;
    EXPECT_EQ(r.reason, Refusal::ImpossibleFigure) << c.text << ": " << r.refusal;
    EXPECT_NE(r.fault.find(c.named), std::string::npos) << r.fault;
  }
}

TEST(DesignLimits, Ambient) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Between absolute zero and about −235 °C copper's resistance would come out negative.
  const std::pair<double, const char*> refused[] = {
      {-300, "-300"},     {-273.16, "-273.16"}, {-273.15, "-273.15"}, {-240, "-240"},
      {-60.01, "-60.01"}, {150.01, "150.01"},   {nan, "nan"},         {inf, "inf"},
      {-inf, "-inf"},     {1e70, "1e+70"},      {1085, "1085"},       {1084.62, "1084.62"},
  };
  for (const auto& [celsius, shown] : refused) {
    const auto refusal = AmbientRefusal(celsius);
    ASSERT_TRUE(refusal) << shown;
    EXPECT_NE(refusal->find(std::string("temperature ") + shown + " °C"), std::string::npos)
        << *refusal;
  }
  for (const double celsius : {-60.0, 25.0, 150.0}) {
    EXPECT_FALSE(AmbientRefusal(celsius)) << celsius;
  }
  for (const double celsius : {-60.0, 100.0, 400.0}) {
    EXPECT_FALSE(CoreTemperatureRefusal(celsius)) << celsius;
  }
  for (const double celsius : {-60.5, 400.5, -273.0, nan, inf}) {
    EXPECT_TRUE(CoreTemperatureRefusal(celsius)) << celsius;
  }
}

// A value in a message at the extremes: whole, short, and reading back as the number.
TEST(DesignLimits, FigureTextAtTheExtremes) {
  const double cases[] = {1e300,
                          -1e300,
                          1e-300,
                          4.9e-324,
                          std::numeric_limits<double>::max(),
                          -std::numeric_limits<double>::max(),
                          0};
  for (const double value : cases) {
    const std::string text = FigureText(value);
    EXPECT_LE(text.size(), 13u) << text;
    EXPECT_NEAR(std::strtod(text.c_str(), nullptr), value, std::abs(value) * 1e-5) << text;
  }
}

}  // namespace

// The report's texts in both languages: every line has both wordings with the same pieces,
// and a run in English takes the same path as one in Russian.
#include "report_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "calc_error.h"
#include "converter_modes.h"
#include "recording_view.h"
#include "run_calculation.h"

namespace {

// The placeholders a wording holds, "%1" as 1.
std::multiset<int> Placeholders(std::string_view wording) {
  std::multiset<int> found;
  for (std::size_t i = 0; i + 1 < wording.size(); ++i) {
    if (wording[i] == '%' && wording[i + 1] >= '1' && wording[i + 1] <= '9') {
      found.insert(wording[i + 1] - '0');
    }
  }
  return found;
}

TEST(ReportWording, EveryTextHasBothLanguagesWithTheSamePieces) {
  for (const std::uint8_t mode :
       {kAnyConverterMode, kModeSingleEnded, kModeSingleSingle, kModeTappedTapped, kModeFlyback}) {
    for (std::size_t i = 0; i < kReportTextCount; ++i) {
      const auto text = static_cast<ReportText>(i);
      const std::string_view russian = ReportWording(text, Language::Russian, mode);
      const std::string_view english = ReportWording(text, Language::English, mode);
      EXPECT_FALSE(russian.empty()) << i;
      EXPECT_FALSE(english.empty()) << i;
      EXPECT_NE(russian, english) << i << ": " << english;
      // The Russian wording is one for every mode.
      EXPECT_EQ(russian, ReportWording(text, Language::Russian)) << i << " in mode " << +mode;
      // English shows the duty cycle beside the off-time, which the Russian line leaves out.
      std::multiset<int> expected = Placeholders(russian);
      if (text == ReportText::PauseTime) expected.insert(2);
      EXPECT_EQ(Placeholders(english), expected) << i << ": " << english;
    }
  }
}

// Where a mode gives a figure another meaning, English names it for what it is there.
TEST(ReportWording, EnglishNamesTheFigureTheModeMakes) {
  struct Case {
    ReportText text;
    std::uint8_t mode;
    std::string_view english;
  };
  const Case cases[] = {
      {ReportText::PulseTime, kModeSingleEnded, "On-time = %1 µs"},
      {ReportText::PulseTime, kModeFlyback, "On-time = %1 µs"},
      // The pulse doubled: each switch conducts for half the period, codes 11 to 28.
      {ReportText::PulseTime, kModeSingleSingle, "On-time per switch = %1 µs, half the period"},
      {ReportText::PulseTime, kModeTappedTapped, "On-time per switch = %1 µs, half the period"},
      {ReportText::PulseTime, 11, "On-time per switch = %1 µs, half the period"},
      {ReportText::PulseTime, 29, "On-time = %1 µs"},
      {ReportText::PauseTime, kModeFlyback, "Off-time = %1 µs, duty cycle %2"},
      // The flyback's current field is the average input current.
      {ReportText::PrimaryCurrent, kModeSingleEnded, "Maximum primary current = %1 A"},
      {ReportText::PrimaryCurrent, kModeTappedTapped, "Maximum primary current = %1 A"},
      {ReportText::PrimaryCurrent, kModeFlyback, "Average input current = %1 A"},
      {ReportText::SecondaryCurrent, kModeSingleSingle, "Maximum secondary current = %1 A"},
      {ReportText::SecondaryCurrent, kModeFlyback,
       "Input current referred to the secondary (× Np/Ns) = %1 A"},
      {ReportText::GappedPermeability, kModeFlyback, "Required effective permeability = %1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReportWording(c.text, Language::English, c.mode), c.english) << +c.mode;
  }
}

TEST(ReportLine, PutsThePiecesInOnePass) {
  struct Case {
    ReportText text;
    Language language;
    std::vector<std::string_view> pieces;
    std::string line;
  };
  const Case cases[] = {
      {ReportText::PrimaryTurns,
       Language::Russian,
       {"40", "300"},
       "Первичка=40 Витков    Напряжение=300 V"},
      {ReportText::PrimaryTurns, Language::English, {"40", "300"}, "Primary turns = 40 at 300 V"},
      // A typed text that looks like a placeholder stays as typed.
      {ReportText::DimensionEcho, Language::Russian, {"%2", "%1"}, "%2=%1 мм"},
      {ReportText::DimensionEcho, Language::English, {"L1", "1%"}, "L1 = 1% mm"},
      // An empty piece: the wire length without the doubling marker.
      {ReportText::PrimaryWireLength,
       Language::Russian,
       {"", "181"},
       "Длина провода намотки первички=181 см"},
      {ReportText::SecondaryWireLength,
       Language::English,
       {"2 × ", "55"},
       "Secondary wire length = 2 × 55 cm"},
      // A placeholder without its piece is left out.
      {ReportText::Header, Language::English, {}, "Converter: "},
  };
  for (const Case& c : cases) {
    std::string line;
    switch (c.pieces.size()) {
      case 0:
        line = ReportLine(c.text, c.language);
        break;
      case 2:
        line = ReportLine(c.text, c.language, {c.pieces[0], c.pieces[1]});
        break;
      default:
        FAIL() << "a case takes no piece or two";
    }
    EXPECT_EQ(line, c.line);
  }
}

// The same inputs, run once in each language from the same state.
struct Design {
  const char* name;
  std::uint8_t coreKind;
  std::uint8_t mode;
  std::vector<const char*> fields;  // Edit1 onwards
};

struct Outcome {
  RecordingView view;
  CalcState state;
  std::optional<std::string> failure;
};

Outcome RunIn(const Design& design, Language language) {
  Outcome outcome;
  int field = 1;
  for (const char* text : design.fields) outcome.view.SetField(field++, text);
  try {
    RunCalculation(outcome.view, design.coreKind, design.mode, outcome.state, ",", language);
  } catch (const CalcError& error) {
    outcome.failure = error.what();
  }
  return outcome;
}

class BothLanguages : public ::testing::TestWithParam<Design> {};

TEST_P(BothLanguages, TakeTheSamePathAndLeaveTheSameState) {
  const Outcome russian = RunIn(GetParam(), Language::Russian);
  const Outcome english = RunIn(GetParam(), Language::English);
  EXPECT_EQ(english.view.lines.size(), russian.view.lines.size());
  EXPECT_EQ(english.view.color, russian.view.color);
  EXPECT_EQ(english.failure, russian.failure);
  EXPECT_EQ(std::memcmp(&english.state, &russian.state, sizeof(CalcState)), 0);
  for (std::size_t i = 0; i < russian.view.lines.size() && i < english.view.lines.size(); ++i) {
    // Lines differ in wording, blank lines stay blank.
    EXPECT_EQ(english.view.lines[i].empty(), russian.view.lines[i].empty()) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, BothLanguages,
    ::testing::Values(
        Design{"EmptyFields", 1, 1, {}},
        Design{"RingDoubleEnded",
               1,
               21,
               {"40", "24", "10", "", "155", "15", "40", "1", "1", "", "", "0,2", "", "2"}},
        Design{"EFlybackSmallGap",
               2,
               3,
               {"20", "30", "10", "10", "300", "12", "40", "1", "1", "0,5", "2000", "0,1", "500",
                "0,5"}},
        Design{"UTappedBoth",
               3,
               24,
               {"20", "30", "10", "10", "300", "12", "40", "1", "1", "", "", "0,2", "", "2"}},
        Design{"LowSpike",
               2,
               3,
               {"20", "30", "10", "10", "300", "12", "40", "1", "1", "", "", "0,2", "100", "1"}},
        Design{"NoCurrentFaults",
               2,
               3,
               {"20", "30", "10", "10", "300", "12", "40", "1", "1", "", "2000", "0,2", "500", ""}},
        Design{"NotANumber", 1, 1, {"1", "2", "3", "", "abc"}}),
    [](const ::testing::TestParamInfo<Design>& info) { return std::string(info.param.name); });

}  // namespace

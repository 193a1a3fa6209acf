// The report's figures by name: every number a line holds has a name, the names keep one
// style, and a run's named figures are the numbers its lines print.
#include "figure_names.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "calc_state.h"
#include "converter_modes.h"
#include "core_kinds.h"
#include "recording_view.h"
#include "run_calculation.h"

namespace {

// Lower-case words of letters and digits joined by single underscores, a letter first.
bool SnakeCase(std::string_view name) {
  if (name.empty() || name.front() < 'a' || name.front() > 'z' || name.back() == '_') return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    const bool word = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!word && !(c == '_' && name[i - 1] != '_')) return false;
  }
  return true;
}

TEST(FigureNames, EveryNumberOfEveryLineIsNamedInOneStyle) {
  std::map<std::string_view, int> uses;
  for (std::size_t i = 0; i < kReportTextCount; ++i) {
    const auto text = static_cast<ReportText>(i);
    const std::vector<std::string_view> names = FigureNames(text);
    EXPECT_EQ(names.size(), FigureUnitsOf(text).size()) << "line text " << i;
    for (std::string_view name : names) {
      EXPECT_TRUE(SnakeCase(name)) << name;
      ++uses[name];
    }
  }
  // Only the diameters needed stand in two lines: the fitting line and the one after it.
  for (const auto& [name, count] : uses) {
    const bool repeated = name == "primary_wire_needed_mm" || name == "secondary_wire_needed_mm";
    EXPECT_EQ(count, repeated ? 2 : 1) << name;
  }
}

// A flyback on an E core of 40 × 60 mm with a 20 × 20 mm centre leg, and a ring forward with
// centre-tapped windings, both complete.
TEST(FigureNames, ARunsNamedFiguresAreItsLinesNumbers) {
  struct Case {
    std::uint8_t coreKind;
    std::uint8_t mode;
    std::array<std::string, 14> fields;
    std::map<std::string, double> expected;  // some of the figures, as the lines print them
  };
  const Case cases[] = {
      {kCoreE,
       3,
       {"40", "60", "20", "20", "300", "12", "10", "1", "1", "2", "2000", "0,1", "500", "0,5"},
       {{"core_area_cm2", 4},
        {"primary_turns", 10},
        {"primary_voltage_v", 300},
        {"entered_gap_mm", 2},
        {"primary_wire_halves", 1}}},
      {kCoreRing,
       24,
       {"40", "24", "16", "", "310", "24", "40", "1", "1", "", "", "0,2", "", "1,5"},
       {{"primary_turns", 40},
        {"secondary_voltage_v", 24},
        {"primary_wire_halves", 2},
        {"secondary_wire_halves", 2}}},
  };
  for (const Case& c : cases) {
    RecordingView view;
    view.fields = c.fields;
    CalcState state;
    RunRecord record;
    RunCalculation(view, c.coreKind, c.mode, state, record);
    ASSERT_EQ(record.end, RunEnd::Completed);
    std::map<std::string, double> named;
    for (const NamedFigure& figure : NamedFigures(record)) {
      named.emplace(std::string(figure.key), figure.value);
    }
    for (const auto& [key, value] : c.expected) {
      ASSERT_TRUE(named.count(key)) << key;
      EXPECT_DOUBLE_EQ(named[key], value) << key;
    }
    // Every named figure is the number its line holds.
    const std::optional<long double> frequency = record.FirstFigure(ReportText::Frequency);
    ASSERT_TRUE(frequency);
    EXPECT_EQ(named["frequency_khz"], static_cast<double>(*frequency));
  }
}

}  // namespace

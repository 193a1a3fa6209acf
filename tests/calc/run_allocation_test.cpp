// A run kept as data only, as the adviser and the turns sweep repeat it, asks for no memory
// once its record and view have been used: the record keeps its lines in place and its texts'
// storage from run to run.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "allocation_count.h"
#include "calc_error.h"
#include "converter_modes.h"
#include "recording_view.h"
#include "run_calculation.h"

namespace {

struct Design {
  const char* name;
  std::uint8_t coreKind;
  std::array<std::string, kFieldCount> fields;
};

// A ring and an E core with inputs for every converter mode; a run whose wire does not fit
// the window (the red warning and the diameters needed); a run ending in the error block.
// The captions are the window's, longer than a string keeps in place.
const Design kDesigns[] = {
    {"ring", 1, {"40", "24", "16", "", "310", "24", "40", "1", "1", "", "", "0,2", "", "1,5"}},
    {"E core",
     2,
     {"40", "60", "20", "20", "300", "12", "10", "1", "1", "2", "2000", "0,1", "500", "0,5"}},
    {"wire too thick",
     2,
     {"10", "12", "5", "5", "300", "12", "200", "1", "1", "0,01", "2000", "0,1", "500", "30"}},
    {"error block", 1, {"40", "24", "16", "", "310", "", "40", "1", "1", "", "", "0,2", "", "1,5"}},
};

using Run = void (*)(RecordingView& view, std::uint8_t coreKind, std::uint8_t mode,
                     CalcState& state, RunRecord& record);

// Runs every design in every converter mode four times, each in a fresh view, state and
// record, and expects no memory asked for after the first.
void ExpectNoMemoryAfterTheFirst(Run runOnce) {
  for (const Design& design : kDesigns) {
    for (const ConverterModeRow& mode : kConverterModes) {
      RecordingView view;
      view.fields = design.fields;
      view.SetCaption(kCaptionDimension1, "H1 Высота окна");
      view.SetCaption(kCaptionModeName, "Однотактный прямоходовый");
      CalcState state;
      RunRecord record;
      const auto run = [&] {
        try {
          runOnce(view, design.coreKind, mode.code, state, record);
        } catch (const CalcError&) {
          ADD_FAILURE() << design.name << ", mode " << int{mode.code} << ": a fault";
        }
      };
      run();
      const std::size_t before = AllocationCount();
      for (int i = 0; i < 3; ++i) run();
      EXPECT_EQ(AllocationCount() - before, 0u) << design.name << ", mode " << int{mode.code};
    }
  }
}

TEST(RecordedRun, AsksForNoMemoryAfterTheFirst) {
  ExpectNoMemoryAfterTheFirst(
      [](RecordingView& view, std::uint8_t coreKind, std::uint8_t mode, CalcState& state,
         RunRecord& record) { RecordCalculation(view, coreKind, mode, state, record); });
}

// The view keeps its lines' storage from report to report, and the lines are made in
// storage the run keeps: a repeated run with the report's text asks for no memory either.
TEST(RunWithText, AsksForNoMemoryAfterTheFirst) {
  ExpectNoMemoryAfterTheFirst(
      [](RecordingView& view, std::uint8_t coreKind, std::uint8_t mode, CalcState& state,
         RunRecord& record) { RunCalculation(view, coreKind, mode, state, record); });
  ExpectNoMemoryAfterTheFirst([](RecordingView& view, std::uint8_t coreKind, std::uint8_t mode,
                                 CalcState& state, RunRecord& record) {
    RunCalculation(view, coreKind, mode, state, record, ".", Language::English);
  });
}

}  // namespace

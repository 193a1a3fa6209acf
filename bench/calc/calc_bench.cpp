// What a click on "Расчет" costs: one whole calculation run per converter topology, with a
// view that keeps the report's lines as the window's list does; the same run kept as data
// only, as the adviser and the turns sweep repeat it; and the two helpers every run leans
// on: reading a field as a number and writing a number into the report. Each run's
// "allocations" counter is how often it asked for memory.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "allocation_count.h"
#include "calc_state.h"
#include "number_text.h"
#include "parse_number.h"
#include "recording_view.h"
#include "run_calculation.h"
#include "selection.h"

namespace {

struct Design {
  std::uint8_t coreKind;
  std::uint8_t converterMode;
  std::array<std::string, 14> fields;
  std::array<std::string, 5> captions;
};

const std::array<std::string, 5> kRingCaptions = {"D1 внеш Д.", "D2 внутр Д.", "H Высота ", "", ""};
const std::array<std::string, 5> kLeggedCaptions = {"H1 Высота", "H2 Длинна", "L1 Ширина",
                                                    "L2 Толщина", ""};

// A supply off rectified mains, 24 V out, on a ring of 40 × 24 × 16 mm; the flyback, 12 V
// out, on an E core of 40 × 60 mm with a 20 × 20 mm centre leg. Every design gives the
// complete report, navy, without a warning.
Design ForMode(std::uint8_t mode) {
  Design d =
      IsFlyback(mode)
          ? Design{kCoreE,
                   mode,
                   {"40", "60", "20", "20", "300", "12", "10", "1", "1", "2", "2000", "0,1", "500",
                    "0,5"},
                   kLeggedCaptions}
          : Design{kCoreRing,
                   mode,
                   {"40", "24", "16", "", "310", "24", "40", "1", "1", "", "", "0,2", "", "1,5"},
                   kRingCaptions};
  d.captions[4] = ModeName(mode);
  return d;
}

// The view as the window leaves it for a run: the design's fields and captions.
RecordingView ViewOf(const Design& design) {
  RecordingView view;
  view.fields = design.fields;
  for (std::size_t i = 0; i < kCaptionCount; ++i) {
    view.SetCaption(kCaptionLabels[i], design.captions[i]);
  }
  return view;
}

// Skips a design that does not give the complete report.
bool CompleteReport(benchmark::State& bench, const RunRecord& record) {
  if (record.color == ReportColor::Navy && record.end == RunEnd::Completed) return true;
  std::string report;
  for (const std::string& line : RecordLines(record)) report += line + "\n";
  bench.SkipWithError(("the inputs do not give a complete report:\n" + report).c_str());
  return false;
}

void CountPerRun(benchmark::State& bench, std::size_t allocations, std::size_t lines) {
  bench.counters["lines"] = static_cast<double>(lines);
  bench.counters["allocations"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// One whole run with the report's text; the record and the state carry over from run to run
// as in the program.
void BM_RunCalculation(benchmark::State& bench) {
  const Design design = ForMode(static_cast<std::uint8_t>(bench.range(0)));
  RecordingView view = ViewOf(design);
  CalcState state;
  RunRecord record;
  RunCalculation(view, design.coreKind, design.converterMode, state, record);
  if (!CompleteReport(bench, record)) return;
  const std::size_t before = AllocationCount();
  for (auto _ : bench) {
    RunCalculation(view, design.coreKind, design.converterMode, state, record);
    benchmark::DoNotOptimize(view.lines.data());
  }
  CountPerRun(bench, AllocationCount() - before, view.lines.size());
}
BENCHMARK(BM_RunCalculation)->ArgName("mode")->Apply([](benchmark::internal::Benchmark* b) {
  for (const ConverterModeRow& mode : kConverterModes) b->Arg(mode.code);
});

// The same run kept as data only, without a line of text.
void BM_RecordCalculation(benchmark::State& bench) {
  const Design design = ForMode(static_cast<std::uint8_t>(bench.range(0)));
  RecordingView view = ViewOf(design);
  CalcState state;
  RunRecord record;
  RecordCalculation(view, design.coreKind, design.converterMode, state, record);
  if (!CompleteReport(bench, record)) return;
  const std::size_t before = AllocationCount();
  for (auto _ : bench) {
    RecordCalculation(view, design.coreKind, design.converterMode, state, record);
    benchmark::DoNotOptimize(record.lines.data());
  }
  CountPerRun(bench, AllocationCount() - before, record.lines.size());
}
BENCHMARK(BM_RecordCalculation)->ArgName("mode")->Apply([](benchmark::internal::Benchmark* b) {
  for (const ConverterModeRow& mode : kConverterModes) b->Arg(mode.code);
});

// The report's text made from a kept record, as a view asks for it.
void BM_RecordLines(benchmark::State& bench) {
  const Design design = ForMode(static_cast<std::uint8_t>(bench.range(0)));
  RecordingView view = ViewOf(design);
  CalcState state;
  RunRecord record;
  RecordCalculation(view, design.coreKind, design.converterMode, state, record);
  if (!CompleteReport(bench, record)) return;
  for (auto _ : bench) benchmark::DoNotOptimize(RecordLines(record));
  bench.counters["lines"] = static_cast<double>(record.lines.size());
}
BENCHMARK(BM_RecordLines)->ArgName("mode")->Arg(1)->Arg(3);

// Field texts as users type them.
void BM_ParseNumber(benchmark::State& bench) {
  const std::array<std::string, 8> texts = {"",        "310", "0,2", "1.5",
                                            " 1 000 ", "-12", "2e3", "0,000015"};
  std::size_t i = 0;
  for (auto _ : bench) {
    benchmark::DoNotOptimize(ParseNumber(texts[i]));
    i = (i + 1) % texts.size();
  }
}
BENCHMARK(BM_ParseNumber);

// Numbers as the report shows them: rounded figures, long fractions, the scientific range.
void BM_NumberText(benchmark::State& bench) {
  const std::array<long double, 8> values = {0.0L,   283.679L, 2.0L / 3.0L, 1.5e-7L,
                                             -0.25L, 177.0L,   0.38519L,    2.5e20L};
  std::size_t i = 0;
  for (auto _ : bench) {
    benchmark::DoNotOptimize(NumberText(values[i]));
    i = (i + 1) % values.size();
  }
}
BENCHMARK(BM_NumberText);

}  // namespace

// What the loss window costs after a click on "Расчет": one analysed rerun of the design
// (the table), and the chart's sweep of the primary turns from half to twice the entered
// ones, 100 reruns of the calculation on copies of the state, each analysed, with the
// catalogue's N87 and its standard wires.

#include <benchmark/benchmark.h>

#include "catalogue_inputs.h"
#include "catalogue_resource.h"
#include "design_run.h"

namespace {

// A single-ended forward converter off rectified mains, 310 V to 24 V, on a ring of
// 40 × 24 × 16 mm with 80 primary turns: the sweep's 40 to 160 turns are 121 whole turns,
// so it takes the full 100 points.
constexpr int kEnteredTurns = 80;
const DesignFields kDesign{
    {"40", "24", "16", "", "310", "24", "80", "1", "1", "", "", "0,2", "", "1,5"}, 1, 1};

AnalysisSettings Settings() {
  const Catalogue& catalogue = BuiltInCatalogue();
  AnalysisSettings settings;
  settings.material = *catalogue.FindMaterial("N87");
  settings.wires = StandardWires(catalogue);
  return settings;
}

void BM_AnalysedRerun(benchmark::State& bench) {
  const AnalysisSettings s = Settings();
  const CalcState state;
  for (auto _ : bench) {
    const DesignReading reading = RerunDesign(state, kDesign);
    if (!reading.design) {
      bench.SkipWithError(reading.refusal.c_str());
      return;
    }
    benchmark::DoNotOptimize(Analyse(*reading.design, s.material, s.core, s.wires, s.ambientC));
  }
}
BENCHMARK(BM_AnalysedRerun)->Unit(benchmark::kMicrosecond);

void BM_TurnsSweep(benchmark::State& bench) {
  const AnalysisSettings settings = Settings();
  const CalcState state;
  std::size_t points = 0;
  for (auto _ : bench) {
    const TurnsSweep sweep = SweepTurns(state, kDesign, kEnteredTurns, settings);
    points = sweep.points.size();
    benchmark::DoNotOptimize(sweep.minimum);
  }
  bench.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_TurnsSweep)->Unit(benchmark::kMillisecond);

}  // namespace

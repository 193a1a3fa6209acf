// What the adviser costs for the forward converter of the analysis benchmark at 100 kHz:
// one candidate (one core, one material: the turns search with its reruns and analyses),
// the whole catalogue for N87, and the whole catalogue for every material with loss data.
// The thread count is an argument: 1, and the machine's.

#include <benchmark/benchmark.h>

#include <thread>

#include "advice.h"
#include "catalogue_inputs.h"
#include "catalogue_resource.h"

namespace {

const DesignFields kDesign{
    {"40", "24", "16", "", "310", "24", "80", "1", "1", "", "", "0,2", "", "1,5"}, 1, 1};
constexpr double kFrequencyHz = 100e3;

AdviceRequest Request(std::vector<const Material*> materials, unsigned threads) {
  AdviceRequest r;
  r.design = kDesign;
  r.frequencyHz = kFrequencyHz;
  r.materials = std::move(materials);
  r.threads = threads;
  return r;
}

void Measure(benchmark::State& bench, const Catalogue& catalogue, const AdviceRequest& request) {
  const std::vector<WireSize> wires = StandardWires(BuiltInCatalogue());
  const CalcState state;
  std::size_t found = 0;
  for (auto _ : bench) {
    const auto candidates = Advise(catalogue, wires, state, request);
    found = candidates.size();
    benchmark::DoNotOptimize(candidates.data());
  }
  bench.counters["candidates"] = static_cast<double>(found);
  bench.counters["cores"] = static_cast<double>(catalogue.cores.size());
}

void BM_OneCandidate(benchmark::State& bench) {
  const Catalogue& all = BuiltInCatalogue();
  Catalogue one;
  one.cores = {*all.FindCore("T 40/24/16")};
  Measure(bench, one, Request({all.FindMaterial("N87")}, 1));
}
BENCHMARK(BM_OneCandidate)->Unit(benchmark::kMillisecond);

void BM_CatalogueOneMaterial(benchmark::State& bench) {
  const Catalogue& all = BuiltInCatalogue();
  Measure(bench, all, Request({all.FindMaterial("N87")}, static_cast<unsigned>(bench.range(0))));
}
BENCHMARK(BM_CatalogueOneMaterial)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CatalogueAllMaterials(benchmark::State& bench) {
  const Catalogue& all = BuiltInCatalogue();
  Measure(bench, all, Request(MaterialsWithLossData(all), static_cast<unsigned>(bench.range(0))));
}
BENCHMARK(BM_CatalogueAllMaterials)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// The adviser on a few cores of the catalogue and on the whole of it: what it returns is
// "ok" and reproduces through the ordinary rerun of the calculation and the analysis, its
// order and Pareto front follow the figures, and pruning loses no candidate.

#include "advice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "catalogue_inputs.h"
#include "catalogue_resource.h"
#include "ranking.h"
#include "ring_name.h"

namespace {

// A single-ended forward converter off rectified mains, 310 V to 24 V at 1.5 A.
const DesignFields kForward{
    {"40", "24", "16", "", "310", "24", "80", "1", "1", "", "", "0,2", "", "1,5"}, 1, 1};
constexpr double kFrequencyHz = 100e3;

Core CoreNamed(const std::string& name) {
  const CoreLookup found = LookUpCore(BuiltInCatalogue(), name);
  EXPECT_TRUE(found.core) << name;
  return found.core.value_or(Core{});
}

// A small catalogue: rings from one too small for the windings to ample ones, and an E core.
Catalogue Fixture() {
  Catalogue c;
  for (const char* name : {"К10×6×3", "К28×16×9", "К40×25×11", "E 42/21/15"}) {
    c.cores.push_back(CoreNamed(name));
  }
  c.materials = BuiltInCatalogue().materials;
  return c;
}

AdviceRequest Request(const Catalogue& catalogue, std::vector<std::string> materials) {
  AdviceRequest r;
  r.design = kForward;
  r.frequencyHz = kFrequencyHz;
  for (const auto& name : materials) r.materials.push_back(catalogue.FindMaterial(name));
  return r;
}

std::vector<Candidate> AdviseOn(const Catalogue& catalogue, const AdviceRequest& request) {
  return Advise(catalogue, StandardWires(BuiltInCatalogue()), CalcState{}, request);
}

std::vector<std::tuple<std::string, std::string, int, double>> Rows(
    const std::vector<Candidate>& cs) {
  std::vector<std::tuple<std::string, std::string, int, double>> rows;
  for (const auto& c : cs) rows.emplace_back(c.core->name, c.material->name, c.turns, c.swingT);
  return rows;
}

TEST(Advice, KeepsOnlyCoresWhoseWindowHoldsTheWindingsRankedByLoss) {
  const Catalogue catalogue = Fixture();
  const auto cs = AdviseOn(catalogue, Request(catalogue, {"N87", "3C90"}));
  ASSERT_FALSE(cs.empty());
  for (const auto& c : cs) {
    EXPECT_NE(c.core->name, "К10×6×3");  // no turns at which its windings fit
    EXPECT_EQ(c.result.verdict, Verdict::Ok);
    EXPECT_NEAR(c.result.frequencyHz, kFrequencyHz, kFrequencyHz * 1e-4);
  }
  EXPECT_TRUE(std::is_sorted(cs.begin(), cs.end(), [](const auto& a, const auto& b) {
    return a.result.totalLossW < b.result.totalLossW;
  }));
  EXPECT_TRUE(cs.front().pareto);  // nothing has less loss
}

TEST(Advice, EveryRowReproducesThroughTheOrdinaryRerun) {
  const Catalogue catalogue = Fixture();
  for (const auto& c : AdviseOn(catalogue, Request(catalogue, {"N87", "3C90"}))) {
    const DesignReading reading = RerunDesign(CalcState{}, c.fields);
    ASSERT_TRUE(reading.design) << c.core->name;
    const AnalysisResult again = Analyse(*reading.design, *c.material, CoreInputOf(*c.core),
                                         StandardWires(BuiltInCatalogue()), 25);
    EXPECT_EQ(c.fields.fields[kFieldPrimaryTurns - 1], std::to_string(c.turns));
    EXPECT_DOUBLE_EQ(again.totalLossW, c.result.totalLossW) << c.core->name;
    EXPECT_DOUBLE_EQ(again.coreTemperatureC, c.result.coreTemperatureC) << c.core->name;
  }
}

TEST(Advice, NeitherMaterialsWithoutLossDataNorUnmetLimitsGiveCandidates) {
  const Catalogue catalogue = Fixture();
  AdviceRequest request = Request(catalogue, {"N87"});
  request.limits.maxTemperatureRiseK = 0.01;
  EXPECT_TRUE(AdviseOn(catalogue, request).empty());
  for (const Material* m : MaterialsWithLossData(catalogue)) {
    EXPECT_TRUE(m->lossCurves.size() || m->steinmetz.size() || m->igse) << m->name;
  }
}

TEST(Advice, RankingByVolumeOrdersTheCoresBySize) {
  const Catalogue catalogue = Fixture();
  AdviceRequest request = Request(catalogue, {"N87"});
  request.ranking = Ranking::Volume;
  const auto cs = AdviseOn(catalogue, request);
  EXPECT_TRUE(std::is_sorted(cs.begin(), cs.end(), [](const auto& a, const auto& b) {
    return a.result.veM3 < b.result.veM3;
  }));
  EXPECT_TRUE(cs.front().pareto);  // nothing is smaller
}

TEST(Advice, PruningLosesNoCandidate) {
  const Catalogue catalogue = Fixture();
  AdviceRequest request = Request(catalogue, {"N87", "3C90"});
  const auto pruned = AdviseOn(catalogue, request);
  request.prune = false;
  EXPECT_EQ(Rows(pruned), Rows(AdviseOn(catalogue, request)));
}

TEST(Advice, PruningLosesNoCandidateOverTheWholeCatalogue) {
  const Catalogue& catalogue = BuiltInCatalogue();
  AdviceRequest request = Request(catalogue, {"N87"});
  const auto pruned = AdviseOn(catalogue, request);
  EXPECT_GT(pruned.size(), 10u);
  request.prune = false;
  EXPECT_EQ(Rows(pruned), Rows(AdviseOn(catalogue, request)));
}

TEST(Advice, ProgressCountsEveryCoreAndFalseStopsTheSearch) {
  const Catalogue catalogue = Fixture();
  AdviceRequest request = Request(catalogue, {"N87"});
  request.threads = 1;
  std::vector<std::size_t> told;
  request.progress = [&told](std::size_t done, std::size_t total) {
    EXPECT_EQ(total, 4u);
    told.push_back(done);
    return true;
  };
  const auto all = AdviseOn(catalogue, request);
  EXPECT_EQ(told, (std::vector<std::size_t>{1, 2, 3, 4}));

  told.clear();
  request.progress = [&told](std::size_t done, std::size_t) {
    told.push_back(done);
    return false;
  };
  const auto stopped = AdviseOn(catalogue, request);
  EXPECT_EQ(told, std::vector<std::size_t>{1});  // no core begun after the answer
  EXPECT_LE(stopped.size(), all.size());
}

// The front worked out by hand: (volume, loss) pairs, and whether each is on it.
TEST(ParetoFront, NoOtherCandidateIsBothSmallerAndCooler) {
  struct Case {
    double volume, loss;
    bool front;
  };
  const std::vector<Case> cases{
      {1, 9, true},   // the smallest
      {2, 5, true},   // larger, cooler
      {2, 6, false},  // as large as (2, 5), hotter
      {3, 7, false},  // larger and hotter than (2, 5)
      {4, 5, false},  // larger than (2, 5), no cooler
      {5, 1, true},   // the coolest
  };
  const Core core;
  const Material material;
  std::vector<Candidate> cs;
  for (const Case& k : cases) {
    Candidate& c = cs.emplace_back();
    c.core = &core;
    c.material = &material;
    c.result.veM3 = k.volume;
    c.result.totalLossW = k.loss;
  }
  MarkParetoFront(cs);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(cs[i].pareto, cases[i].front) << cases[i].volume << ", " << cases[i].loss;
  }
}

}  // namespace

// The adviser on a few cores of the catalogue and on the whole of it: what it returns is
// "ok" and reproduces through the ordinary rerun of the calculation and the analysis, its
// order and Pareto front follow the figures, and pruning loses no candidate.

#include "advice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "catalogue_inputs.h"
#include "catalogue_resource.h"
#include "ranking.h"
#include "remanence.h"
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

// The fixtures' rings run hot for this design: without a limit on the temperature rise, which
// the hand-worked catalogue below checks, so that the search has rows to return.
AdviceRequest Request(const Catalogue& catalogue, std::vector<std::string> materials) {
  AdviceRequest r;
  r.design = kForward;
  r.frequencyHz = kFrequencyHz;
  r.limits.maxTemperatureRiseK = std::numeric_limits<double>::infinity();
  r.ranking = Ranking::TotalLoss;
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
    EXPECT_DOUBLE_EQ(again.totalLossW, c.result.totalLossW)
        << c.core->name << " strands " << c.fields.fields[7] << "/" << c.fields.fields[8] << " gap "
        << c.fields.fields[9] << " turns " << c.turns;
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

// Figures no design has ask for turns past every window, or for no number of turns at all:
// the adviser finds nothing, and never converts them to an int they do not fit.
TEST(Advice, FiguresNoDesignHasGiveNoCandidates) {
  const Catalogue catalogue = Fixture();
  const struct {
    const char* inputVoltage;  // Edit5
    double frequencyHz;
  } cases[] = {
      {"1000000000", kFrequencyHz}, {"310", 1e-300}, {"310", 4.9e-324}, {"310", 1e-7},
      {"1000000000", 1e-300},
  };
  for (const auto& c : cases) {
    AdviceRequest request = Request(catalogue, {"N87"});
    request.design.fields[4] = c.inputVoltage;
    request.frequencyHz = c.frequencyHz;
    for (const bool prune : {true, false}) {
      request.prune = prune;
      EXPECT_TRUE(AdviseOn(catalogue, request).empty())
          << c.inputVoltage << " V, " << c.frequencyHz << " Hz, pruned " << prune;
    }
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

// Materials with curves at many temperatures and at one, and a limit on the temperature rise,
// which bounds the temperatures the core loss floor is taken over.
TEST(Advice, PruningLosesNoCandidateOverTheWholeCatalogue) {
  const Catalogue& catalogue = BuiltInCatalogue();
  AdviceRequest request = Request(catalogue, {"N87", "78", "3C90"});
  for (double rise : {std::numeric_limits<double>::infinity(), 30.0}) {
    SCOPED_TRACE(rise);
    request.limits.maxTemperatureRiseK = rise;
    request.prune = true;
    const auto pruned = AdviseOn(catalogue, request);
    EXPECT_GT(pruned.size(), 10u);
    request.prune = false;
    EXPECT_EQ(Rows(pruned), Rows(AdviseOn(catalogue, request)));
  }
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

// A flyback converter off 300 V to 12 V at 0.5 A, with a 2 mm air gap and a 500 V spike: the
// second design the pruning is checked on.
const DesignFields kFlyback{
    {"40", "60", "20", "20", "300", "12", "10", "1", "1", "2", "2000", "0,1", "500", "0,5"}, 2, 3};

// Cores the flyback fits: among them T 48/28/16, whose accepted turns lie between grid points
// that fail for different reasons (above the curves' temperatures at the one, saturating at the
// other), and some that come out inside the curves' temperatures only at some turns; and the
// ring too small for the windings.
Catalogue FlybackFixture() {
  Catalogue c;
  for (const char* name : {"К10×6×3", "T 48/28/16", "T 44/23/34", "U 30/26/26", "E 80/38/20"}) {
    c.cores.push_back(CoreNamed(name));
  }
  c.materials = BuiltInCatalogue().materials;
  return c;
}

TEST(Advice, PruningLosesNoCandidateForAFlyback) {
  const Catalogue catalogue = FlybackFixture();
  AdviceRequest request = Request(catalogue, {"N87", "3C90"});
  request.design = kFlyback;
  const auto pruned = AdviseOn(catalogue, request);
  EXPECT_FALSE(pruned.empty());
  request.prune = false;
  EXPECT_EQ(Rows(pruned), Rows(AdviseOn(catalogue, request)));
}

TEST(Advice, PruningLosesNoCandidateForAFlybackOverTheWholeCatalogue) {
  const Catalogue& catalogue = BuiltInCatalogue();
  AdviceRequest request = Request(catalogue, {"N87", "78", "3C90"});
  request.design = kFlyback;
  const auto pruned = AdviseOn(catalogue, request);
  EXPECT_GT(pruned.size(), 10u);
  request.prune = false;
  EXPECT_EQ(Rows(pruned), Rows(AdviseOn(catalogue, request)));
}

// Every row the adviser returns for a single-ended forward, a flyback whose entered gap (0.1 mm)
// is below what most cores need, and a bridge, over the whole catalogue: its fields give a
// report without a red line (the gap at least the least the report asks for), the verdict "ok"
// and the same figures through the ordinary rerun, with the gap and strands the row gives.
// No ferrite ring for the flyback (it cannot be gapped); powder rings may be offered.
TEST(Advice, EveryRowWorksAndReproducesWithItsGapAndStrands) {
  DesignFields flyback = kFlyback;
  flyback.fields[kFieldAirGap - 1] = "0,1";
  const DesignFields bridge{
      {"40", "24", "10", "", "155", "15", "40", "1", "1", "", "", "0,2", "", "2"}, 1, 21};
  const struct {
    const char* name;
    DesignFields design;
  } designs[] = {{"forward", kForward}, {"flyback", flyback}, {"bridge", bridge}};
  const Catalogue& catalogue = BuiltInCatalogue();
  const auto wires = StandardWires(catalogue);
  for (const auto& d : designs) {
    SCOPED_TRACE(d.name);
    AdviceRequest request = Request(catalogue, {"N87", "Kool Mµ 60"});
    request.limits = {};
    request.design = d.design;
    const auto cs = AdviseOn(catalogue, request);
    EXPECT_GT(cs.size(), 10u);
    int gapped = 0;
    int stranded = 0;
    for (const Candidate& c : cs) {
      SCOPED_TRACE(c.core->name + " " + c.material->name);
      const DesignReading reading = RerunDesign(CalcState{}, c.fields);
      ASSERT_TRUE(reading.design);
      EXPECT_FALSE(reading.design->reportWarns);
      EXPECT_GE(c.gapMm, reading.minimumGapMm);
      EXPECT_EQ(c.fields.fields[kFieldPrimaryStrands - 1], std::to_string(c.strandsPrimary));
      EXPECT_EQ(c.fields.fields[kFieldSecondaryStrands - 1], std::to_string(c.strandsSecondary));
      const AnalysisResult again =
          Analyse(*reading.design, *c.material, CoreInputOf(*c.core), wires, 25);
      EXPECT_EQ(again.verdict, Verdict::Ok);
      EXPECT_DOUBLE_EQ(again.totalLossW, c.result.totalLossW);
      EXPECT_LE(again.temperatureRiseK, kDefaultMaxRiseK);
      if (&d.design == &designs[1].design) {
        EXPECT_FALSE(c.core->shape == CoreShape::Ring && c.material->kind == MaterialKind::Ferrite);
      }
      gapped += c.gapMm > 0.1 + 1e-9;
      stranded += c.strandsPrimary > 1 || c.strandsSecondary > 1;
    }
    if (&d.design == &designs[1].design) {
      EXPECT_GT(gapped, 0);
    }
    RecordProperty(std::string(d.name) + "_stranded", stranded);
  }
}

// Where no grid point of a core is accepted, the turns between two points that both lie
// outside the loss data are searched when one lies above the data's fluxes and the other
// below them. A push-pull converter (155 V to 15 V at 2 A) on a large ring of 78 at 200 kHz:
// its range of turns begins where the flux lies above the curves and its next grid points lie
// below them; only 5 turns are accepted, with either pruning. The makers' curves of 78 are
// asked for: they reach higher fluxes than its measured core.
TEST(Advice, FindsTheTurnsBetweenFluxesAboveAndBelowTheLossData) {
  const DesignFields pushPull{
      {"40", "24", "10", "", "155", "15", "40", "1", "1", "", "", "0,2", "", "2"}, 1, 21};
  Catalogue catalogue;
  catalogue.cores.push_back(CoreNamed("T 76/44/71"));
  catalogue.materials = BuiltInCatalogue().materials;
  AdviceRequest request = Request(catalogue, {"78"});
  request.design = pushPull;
  request.frequencyHz = 200e3;
  request.choices.lossData = LossDataChoice::Maker;
  for (bool prune : {true, false}) {
    request.prune = prune;
    const auto cs = AdviseOn(catalogue, request);
    ASSERT_EQ(cs.size(), 1u) << prune;
    EXPECT_EQ(cs.front().turns, 5) << prune;
  }
}

// The made-up catalogue of the ranking tests: four rings of cross-section Ae/A₀ and volume
// Ve/V₀ of A 16, 32; B 8, 16; C 4, 8; D 4, 16, of one material, Testium. Listed out of order:
// the ranking must not come from the catalogue's order.
constexpr double kA0Mm2 = 12.8;
constexpr double kLeMm = 100.530965;

Catalogue TestiumRings() {
  const auto ring = [](const char* name, double aeTimes, double veTimes) {
    Core c;
    c.name = name;
    c.shape = CoreShape::Ring;
    c.family = CoreFamily::T;
    c.outerDiameterMm = 40;
    c.innerDiameterMm = 24;
    c.heightMm = 1.6;
    c.aeMm2 = aeTimes * kA0Mm2;
    c.veMm3 = veTimes * kA0Mm2 * kLeMm;
    c.leMm = *c.veMm3 / *c.aeMm2;
    return c;
  };
  Catalogue catalogue;
  catalogue.cores = {ring("D", 4, 16), ring("B", 8, 16), ring("A", 16, 32), ring("C", 4, 8)};
  Material testium;
  testium.name = "Testium";
  testium.bsat25T = 0.5;
  testium.bsat100T = 0.5;
  testium.steinmetz = {{1e3, 1e6, 1, 1.5, 2.5, 1, 0, 0}};
  catalogue.materials = {testium};
  return catalogue;
}

// A made-up catalogue whose ranking follows from figures worked out by hand.
//
// Material "Testium": one Steinmetz range, Pv = k · f^α · B̂^β with k = 1, α = 1.5, β = 2.5,
// no temperature term, Bsat 0.5 T at 25 and at 100 °C. For the forward converter's flux (rise
// over the pulse t₁ = 0.45 T, fall over the pause t₂ = 11/9 · t₁ = 0.55 T, T = 10 µs at
// 100 kHz) the iGSE (core_loss.h) gives
//   kᵢ = k / ((2π)^1.5 · 2^1 · ⟨|cos θ|^1.5⟩) = 1 / (15.7496 · 2 · 0.556418) = 0.0570557,
//   Pv = kᵢ · ΔB^2.5 · (t₁^−0.5 + t₂^−0.5) / T = 5.12250e6 W/m³ · (ΔB / 1 T)^2.5.
//
// Four made-up rings, all of the dimensions 40 × 24 × 1.6 mm, so that the calculation, which
// takes the dimensions, gives every core the same design at the same turns: the same windings
// and wires, the same copper loss at the same temperature, and the same turns to try, 109 to
// 136 (the swing at most 2 · Bsat = 1 T, then as many as the window holds), fewer than the
// grid's 40 points, so every whole turn is tried on every core. On the calculation's own
// cross-section A₀ = 1.6 · (40 − 24)/2 = 12.8 mm² and path π · 32 = 100.531 mm (V₀ = 1286.80 mm³)
// the same volt-seconds give the swing ΔB₀; the analysis takes each core's own Ae and Ve: the
// swing ΔB₀ · A₀/Ae, and the core loss Pv · Ve, which is ΔB₀^2.5 · 5.12250e6 · V₀ · c with
//   c = (Ve/V₀) · (A₀/Ae)^2.5:
//   core   Ae/A₀   Ve/V₀   c         at 111 turns (ΔB₀ = 0.981841 T): ΔB, Pv, core loss
//   A      16      32      0.03125   0.0613651 T,   4 778.4 W/m³, 0.19676 W
//   B       8      16      0.08839   0.122730 T,   27 030.8 W/m³, 0.55653 W
//   C       4       8      0.25      0.245460 T,  152 909.5 W/m³, 1.57411 W
//   D       4      16      0.5       0.245460 T,  152 909.5 W/m³, 3.14821 W
// At every turns, A has less core loss than B, and B than C, and each of them the larger
// volume, so the lower thermal resistance (53 K/W · (Ve/cm³)^−0.54: 7.1, 10.3, 15.0 K/W) and so
// the lower temperature and the less copper loss (the resistance grows with the temperature),
// and the larger Ae, so the lower peak flux: whatever turns are accepted on the one are on the
// other, at less total loss. Hence A < B < C. D has B's volume (the same thermal resistance)
// and 5.7 times its core loss at every turns: hotter, more copper loss: B < D. C against D: C's
// core loss is half of D's at every turns, but C is the hotter; at 111 turns C's total is its
// 1.574 W of core loss and the windings' copper loss at its temperature (the only figure here
// not by hand: 2.83 W at about 91 °C, 2.6 W at 45 °C, from the report's wire lengths), about
// 4.4 W, while D's core loss alone is 1.9 W or more at any of its turns (at 136 turns, ΔB on D =
// 0.2003 T, Pv = 91 960 W/m³, × 20.589 cm³) and its copper loss at least the 2.6 W of the
// windings at 111 turns when cooler than C, and more at more turns: D's total is above 4.5 W.
// Hence A < B < C < D.
// The Pareto front (volume against loss): C the smallest, B larger and cooler than C, A larger
// and cooler than B: on it; D as large as B and hotter: off it.
TEST(Advice, ARankingWorkedOutByHand) {
  constexpr double kPvPerT25 = 5.12250e6;  // W/m³ at ΔB = 1 T, as above
  const Catalogue catalogue = TestiumRings();
  AdviceRequest request;
  request.design = kForward;
  request.frequencyHz = kFrequencyHz;
  request.materials = {&catalogue.materials.front()};

  request.ranking = Ranking::TotalLoss;
  request.limits.maxTemperatureRiseK = std::numeric_limits<double>::infinity();
  const auto cs = AdviseOn(catalogue, request);
  std::vector<std::string> order;
  std::vector<bool> front;
  for (const Candidate& c : cs) {
    order.push_back(c.core->name);
    front.push_back(c.pareto);
    // The core loss by the formula above, at the candidate's own swing.
    const double swingOnCore = c.swingT * kA0Mm2 / *c.core->aeMm2;
    const double ve = *c.core->veMm3 * kCubicMetresPerMm3;
    EXPECT_NEAR(c.result.coreLossW, kPvPerT25 * std::pow(swingOnCore, 2.5) * ve,
                1e-3 * c.result.coreLossW)
        << c.core->name;
    EXPECT_GE(c.turns, 109) << c.core->name;
    EXPECT_LE(c.turns, 136) << c.core->name;
  }
  EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_EQ(front, (std::vector<bool>{true, true, true, false}));

  // Pruning finds the same.
  request.prune = false;
  EXPECT_EQ(Rows(cs), Rows(AdviseOn(catalogue, request)));
}

// The same made-up catalogue in the default order, the smallest core first, and how each limit
// changes it. Volumes (Ve/V₀): C 8, B and D 16, A 32; B before D, as large and cooler.
// Thermal resistances as above: A 7.1, B and D 10.3, C 15.0 K/W.
//  - The rise: C loses at least the windings' 2.6 W and half D's least core loss, 1.9 W: 3.5 W
//    or more, 53 K; D 4.5 W or more, 46 K; both over the default 40 K. B at 111 turns loses
//    3.2 W, 33 K; A 2.8 W, 20 K. Below 25 K only A stays: B's copper alone heats it 27 K.
//  - The flux, less the remanence of an ungapped single-ended forward (0.1 T): the margin is
//    0.8 · 0.5 T − ΔB − 0.1 T. C and D share Ae = 4 A₀, and at their most turns (136) ΔB is
//    0.2003 T: a margin of 0.0997 T, below 0.1 T at every turns. B's ΔB at 111 turns is
//    0.1227 T (margin 0.177 T), A's 0.0614 T.
//  - A loss budget of 2.85 W: A loses 2.79 W at 111 turns; B at least its core loss at 136
//    turns (ΔB 0.1001 T: 16 240 W/m³ × 20.59 cm³ = 0.33 W) and the windings' 2.6 W.
TEST(Advice, TheSmallestCoreWithinTheLimitsFirstWorkedOutByHand) {
  const Catalogue catalogue = TestiumRings();
  constexpr double kNone = std::numeric_limits<double>::infinity();
  const struct {
    double maxRiseK, minMarginT, maxLossW;
    std::vector<std::string> order;
  } cases[] = {
      {kNone, 0, kNone, {"C", "B", "D", "A"}},
      {kDefaultMaxRiseK, 0, kNone, {"B", "A"}},
      {25, 0, kNone, {"A"}},
      {kNone, 0.1, kNone, {"B", "A"}},
      {kNone, 0, 2.85, {"A"}},
  };
  for (const auto& k : cases) {
    AdviceRequest request;
    request.design = kForward;
    request.frequencyHz = kFrequencyHz;
    request.materials = {&catalogue.materials.front()};
    request.limits = {k.maxRiseK, k.minMarginT, k.maxLossW};
    std::vector<std::string> order;
    for (const Candidate& c : AdviseOn(catalogue, request)) {
      order.push_back(c.core->name);
      EXPECT_DOUBLE_EQ(c.remanenceT, kFerriteRemanenceT);
      EXPECT_NEAR(c.fluxMarginT, 0.4 - c.result.flux.peakT - kFerriteRemanenceT, 1e-9);
    }
    EXPECT_EQ(order, k.order) << k.maxRiseK << " K, " << k.minMarginT << " T, " << k.maxLossW
                              << " W";
  }
}

// The orders on figures set by hand: (volume, loss) and the order each ranking gives.
//  - Volume: rising volume.
//  - Loss: P (1.00 W) opens a group up to 1.03 W, which holds Q (1.02 W) as well: Q, the
//    smaller, first; then R (1.04 W, beyond the group) opens the next, with S (1.06 W); then T.
//  - Knee: over volumes 1..8 and losses 1.00..1.50 (logarithms spread to one: ln 8 = 2.079,
//    ln 1.5 = 0.405) the sums are P 1.000 + 0 = 1.000, Q 0.667 + 0.049 = 0.715, R 0.333 +
//    0.097 = 0.430, S 0.333 + 0.144 = 0.477, T 0 + 1 = 1.000; P and T tie and go smaller first.
TEST(Ranking, VolumeLossWithinTheModelsAccuracyAndTheKnee) {
  const struct {
    const char* name;
    double volume, loss;
  } figures[] = {{"P", 8, 1.00}, {"Q", 4, 1.02}, {"R", 2, 1.04}, {"S", 2, 1.06}, {"T", 1, 1.50}};
  std::vector<Core> cores;
  for (const auto& f : figures) cores.emplace_back().name = f.name;
  const Material material;
  const struct {
    Ranking ranking;
    std::string order;
  } cases[] = {
      {Ranking::Volume, "TRSQP"},
      {Ranking::TotalLoss, "QPRST"},
      {Ranking::Knee, "RSQTP"},
  };
  for (const auto& k : cases) {
    std::vector<Candidate> cs;
    for (std::size_t i = 0; i < cores.size(); ++i) {
      Candidate& c = cs.emplace_back();
      c.core = &cores[i];
      c.material = &material;
      c.result.veM3 = figures[i].volume;
      c.result.totalLossW = figures[i].loss;
    }
    Rank(cs, k.ranking);
    std::string order;
    for (const Candidate& c : cs) order += c.core->name;
    EXPECT_EQ(order, k.order) << static_cast<int>(k.ranking);
  }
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

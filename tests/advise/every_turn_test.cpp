// The adviser against a search of every turn: over the whole catalogue, for a single-ended
// forward, a flyback and a bridge, each core's every whole turn from one to the last whose
// windings fit is run through the ordinary rerun and analysed, and the accepted turns of least
// loss are those the adviser gives for the core; a core with none gives no row.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "advice.h"
#include "catalogue_inputs.h"
#include "catalogue_resource.h"
#include "converter_modes.h"
#include "core_design.h"
#include "remanence.h"

namespace {

constexpr double kFrequencyHz = 100e3;

// Accepted as the adviser's default limits have it, judged here from the figures alone.
bool Accepted(const AnalysisResult& r, double remanenceT) {
  return r.verdict == Verdict::Ok && r.lossModel.inRange && r.coreLossW >= 0 &&
         r.temperatureRiseK <= kDefaultMaxRiseK && r.fluxMarginT &&
         *r.fluxMarginT - remanenceT >= 0;
}

struct Least {
  int turns = 0;
  double lossW = 0;
};

// The accepted turns of least total loss on `core`, every turn tried; none where no turn is
// accepted. The turns at the target frequency come from the same aim as the adviser's (one run
// at the design's turns and swing); each turn is then an ordinary rerun of its fields.
std::optional<Least> LeastOverEveryTurn(const Core& core, const Material& material,
                                        const AdviceRequest& request,
                                        const std::vector<WireSize>& wires) {
  const bool ring = core.shape == CoreShape::Ring;
  const bool flyback = IsFlyback(request.design.converterMode);
  if (ring && flyback) return std::nullopt;  // a ferrite ring has no gap
  const CalcState fresh;
  CoreDesigns designs(
      fresh, request.design, core,
      ring ? CoreDesigns::GapRule::AsEntered : CoreDesigns::GapRule::AtLeastMinimum);
  if (!designs.Aim(request.frequencyHz)) return std::nullopt;
  const double remanenceT =
      RemanenceAllowance(designs.TopologyOfDesign(), designs.EnteredGapMm() > 0, material)
          .allowanceT;
  const std::optional<CoreInput> input = CoreInputOf(core);
  std::optional<Least> least;
  bool fitted = false;
  for (int n = 1; n <= 4000; ++n) {
    const DesignReading reading = RerunDesign(CalcState{}, designs.FieldsAt(n));
    if (!reading.design) continue;
    const bool fits =
        reading.design->primary.maxDiameterM > 0 && reading.design->secondary.maxDiameterM > 0;
    if (!fits) {
      if (fitted) break;  // the fill grows with the turns: none fit beyond
      continue;
    }
    fitted = true;
    const AnalysisResult r = Analyse(*reading.design, material, input, wires, request.ambientC,
                                     std::nullopt, StrandAdvice::Skip, request.choices);
    if (Accepted(r, remanenceT) && (!least || r.totalLossW < least->lossW)) {
      least = Least{n, r.totalLossW};
    }
  }
  return least;
}

class AgainstEveryTurn : public testing::TestWithParam<int> {};

TEST_P(AgainstEveryTurn, TheAdviserFindsEachCoresLeastLossTurns) {
  DesignFields flyback{
      {"40", "60", "20", "20", "300", "12", "10", "1", "1", "0,1", "2000", "0,1", "500", "0,5"},
      2,
      3};
  const DesignFields designs[] = {
      {{"40", "24", "16", "", "310", "24", "80", "1", "1", "", "", "0,2", "", "1,5"}, 1, 1},
      flyback,
      {{"40", "24", "10", "", "155", "15", "40", "1", "1", "", "", "0,2", "", "2"}, 1, 21}};
  const Catalogue& catalogue = BuiltInCatalogue();
  const auto wires = StandardWires(catalogue);
  const Material& n87 = *catalogue.FindMaterial("N87");
  AdviceRequest request;
  request.design = designs[GetParam()];
  request.frequencyHz = kFrequencyHz;
  request.materials = {&n87};
  // The rows by core: their turns, and whether they were searched again with the strands the
  // analysis suggests (where no turn of the design's own winding was accepted).
  std::map<std::string, std::pair<int, bool>> advised;
  for (const Candidate& c : Advise(catalogue, wires, CalcState{}, request)) {
    const bool restranded = c.fields.fields[kFieldPrimaryStrands - 1] !=
                                request.design.fields[kFieldPrimaryStrands - 1] ||
                            c.fields.fields[kFieldSecondaryStrands - 1] !=
                                request.design.fields[kFieldSecondaryStrands - 1];
    advised[c.core->name] = {c.turns, restranded};
  }
  std::size_t found = 0;
  for (const Core& core : catalogue.cores) {
    const auto least = LeastOverEveryTurn(core, n87, request, wires);
    const auto at = advised.find(core.name);
    if (!least) {
      // None with the design's winding: only one searched with other strands.
      EXPECT_TRUE(at == advised.end() || at->second.second) << core.name;
      continue;
    }
    ++found;
    ASSERT_NE(at, advised.end()) << core.name << ": missed, best " << least->turns << " turns";
    EXPECT_EQ(at->second.first, least->turns) << core.name;
  }
  EXPECT_GT(found, 10u);
}

INSTANTIATE_TEST_SUITE_P(ForwardFlybackBridge, AgainstEveryTurn, testing::Values(0, 1, 2));

}  // namespace

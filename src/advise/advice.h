#pragma once

// The design adviser: for every catalogue core of the allowed kinds and every chosen
// material, the primary turns (and the induction swing they imply at the target frequency)
// that give the least total loss, each checked by the calculation itself (the windings must
// fit the window) and by the loss and temperature analysis.

#include <array>
#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "analysis.h"
#include "calc_state.h"
#include "catalogue.h"
#include "design_run.h"

// The target frequencies the adviser searches at, the same in its window and in
// vusko2-report: from mains-fed supplies switching at a few kilohertz to ten megahertz.
inline constexpr double kLowestAdviceFrequencyHz = 1e3;
inline constexpr double kHighestAdviceFrequencyHz = 1e7;

// The temperature rise a transformer is usually allowed over its ambient: 40 K keeps a core
// in a 60 °C box near the 100 °C at which power ferrites lose least, and a class B (130 °C)
// insulation well clear of its limit.
inline constexpr double kDefaultMaxRiseK = 40;

// What a candidate must meet besides the analysis' verdict "ok" (which already holds the
// report without a red line and the core below the maximum core temperature).
struct AdviceLimits {
  double maxTemperatureRiseK = kDefaultMaxRiseK;
  // kSaturationShare · Bsat − peak flux density − the remanence allowance (remanence.h), at
  // least.
  double minFluxMarginT = 0;
  double maxTotalLossW = std::numeric_limits<double>::infinity();
};

// The orders the candidates come in (ranking.h):
//  - Volume: the smallest core first, each core's materials by total loss;
//  - TotalLoss: the least total loss first, losses within the model's accuracy counting as
//    equal, and then the smaller core first;
//  - Knee: nearest the knee of the front of volume against loss first.
enum class Ranking { Volume, TotalLoss, Knee };

struct AdviceRequest {
  // The design whose electrical part is kept: converter mode, voltages, current, strands,
  // gap rule (air gap, permeability), spike voltage. Its core kind, dimension fields,
  // primary turns and swing are replaced per candidate; its turns and swing only serve to
  // find, on each core, the product of turns and swing that gives the target frequency.
  DesignFields design;
  double frequencyHz = 0;
  double ambientC = 25;
  std::vector<const Material*> materials;  // the catalogue's
  std::vector<CoreShape> kinds;            // empty: every kind
  AdviceLimits limits;
  AnalysisChoices choices;  // the loss data and the maximum core temperature
  Ranking ranking = Ranking::Volume;
  // Skip a core whose window cannot hold the windings even at the fewest turns, find the
  // most turns that fit by bisection, skip without a run the turns that surely give no
  // accepted design (flux over the margin or beyond the loss data at any temperature), and
  // leave unrun or unanalysed a design whose floors of the core and copper losses reach the
  // least loss found on the core. Off (the same turns searched, each run and analysed) only
  // to check that pruning loses nothing.
  bool prune = true;
  unsigned threads = 0;  // 0: as many as the machine has
  // Told after each core, from whichever thread tried it, how many of how many cores are
  // done; answering false stops the search: the cores not yet begun are left out, and what
  // was found is ranked and returned all the same. Must be safe to call from any thread.
  std::function<bool(std::size_t done, std::size_t total)> progress;
};

struct Candidate {
  const Core* core = nullptr;
  const Material* material = nullptr;
  // What the window needs to show this design: the core kind and the texts of Edit1 to
  // Edit4 (a ring leaves Edit4 as the design has it), of the primary turns (Edit7), the
  // swing (Edit12) and the permeability (Edit11, the design's).
  DesignFields fields;
  int turns = 0;
  double swingT = 0;  // the swing as Edit12 holds it
  // The air gap in Edit10, mm: for a converter whose report asks for a gap, the least it
  // asks for rounded up (or the design's where larger); otherwise the design's.
  double gapMm = 0;
  // The strands in Edit8 and Edit9: the design's, or those the analysis suggests where they
  // lower the total loss.
  int strandsPrimary = 1;
  int strandsSecondary = 1;
  double remanenceT = 0;   // the allowance the flux margin was taken less (remanence.h)
  double fluxMarginT = 0;  // the analysis' margin less that allowance
  AnalysisResult result;
  bool pareto = false;
};

// Why the pairs of a core and a material that give no candidate give none, each counted once
// under the furthest its designs got: no turns at which the windings fit the window (or no
// design at all), designs that fit but whose verdict is not "ok" (a red report, overheating,
// saturation), designs outside the loss data, designs over a limit of the request.
struct AdviceTally {
  std::size_t pairs = 0;  // of core and material searched
  std::size_t accepted = 0;
  std::size_t noFit = 0;
  std::size_t notOk = 0;
  std::size_t outsideData = 0;
  std::size_t overLimit = 0;

  AdviceTally& operator+=(const AdviceTally& other);
};

// The materials with loss data (of the kind `choice` allows), in catalogue order.
std::vector<const Material*> MaterialsWithLossData(
    const Catalogue& catalogue, LossDataChoice choice = LossDataChoice::Preferred);

// The candidates whose verdict is "ok" within the limits, best first by the request's
// ranking, with the Pareto front of volume against total loss marked. Runs the calculation
// on copies of `state`; `wires` are the standard wires the analysis chooses from.
// Where `tally` is given, it is told why the others gave none.
std::vector<Candidate> Advise(const Catalogue& catalogue, const std::vector<WireSize>& wires,
                              const CalcState& state, const AdviceRequest& request,
                              AdviceTally* tally = nullptr);

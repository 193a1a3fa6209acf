#pragma once

#include <vector>

#include "advice.h"

// The turns a core is tried at: whole turns from the fewest (the swing at its ceiling) to
// the most whose windings still fit the window.
struct TurnsRange {
  int first = 0;
  int last = -1;  // below `first`: no turns fit
  bool Empty() const { return last < first; }
};

// No swing beyond this fits any of `materials`: the peak flux density is at least half the
// swing, and none may reach their saturation induction.
double SwingCeilingT(const std::vector<const Material*>& materials);

// The turns evenly spread over `range` that are tried first; every whole turn where there
// are few.
std::vector<int> TurnsGrid(const TurnsRange& range);

// The candidates one core gives: for each material, the turns of least total loss among
// those accepted (verdict "ok" within the limits), if any; `tally` counts the materials that
// give none by their reason.
std::vector<Candidate> AdviseCore(const Core& core, const CalcState& state,
                                  const std::vector<WireSize>& wires, const AdviceRequest& request,
                                  double swingCeilingT, AdviceTally& tally);

/*
 * Converts catalogue entries to SI inputs for the loss analysis, leaving out cores that lack a
 * needed dimension and wires of other standards.
 */
#include "catalogue_inputs.h"

std::optional<CoreInput> CoreInputOf(const Core& core) {
  if (!core.veMm3 || !core.aeMm2) return std::nullopt;
  return CoreInput{core.name, *core.veMm3 * kCubicMetresPerMm3, *core.aeMm2 * kSquareMetresPerMm2};
}

std::vector<WireSize> StandardWires(const Catalogue& catalogue) {
  std::vector<WireSize> out;
  for (const Wire& w : catalogue.wires) {
    if (w.standard != WireStandard::Iec60317) continue;
    // A grade without an overall diameter goes out as 0.
    out.push_back({w.designation, w.copperDiameterMm * kMetresPerMm,
                   w.grade1OverallMm.value_or(0) * kMetresPerMm,
                   w.grade2OverallMm.value_or(0) * kMetresPerMm});
  }
  return out;
}

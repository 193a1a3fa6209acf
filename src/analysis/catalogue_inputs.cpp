#include "catalogue_inputs.h"

LossMaterial LossMaterialOf(const Material& m) {
  LossMaterial out;
  out.name = m.name;
  out.initialPermeability = m.initialPermeability;
  out.bsat25T = m.bsat25T;
  out.bsat100T = m.bsat100T;
  if (m.igse) {
    // The catalogue's frequency range is that of the measurements the iGSE fit comes from.
    out.igse = IgseFit{m.igse->ki, m.igse->alpha, m.igse->beta, m.fMinHz.value_or(0),
                       m.fMaxHz.value_or(0)};
  }
  for (const SteinmetzRange& r : m.steinmetz) {
    out.steinmetz.push_back({r.fMinHz, r.fMaxHz, r.k, r.alpha, r.beta, r.ct0, r.ct1, r.ct2});
  }
  return out;
}

std::optional<CoreInput> CoreInputOf(const Core& core) {
  if (!core.veMm3 || !core.aeMm2) return std::nullopt;
  return CoreInput{core.name, *core.veMm3 * kCubicMetresPerMm3, *core.aeMm2 * kSquareMetresPerMm2};
}

std::vector<WireSize> StandardWires(const Catalogue& catalogue) {
  std::vector<WireSize> out;
  for (const Wire& w : catalogue.wires) {
    if (w.standard != WireStandard::Iec60317) continue;
    out.push_back({w.designation, w.copperDiameterMm * kMetresPerMm,
                   w.grade1OverallMm.value_or(0) * kMetresPerMm,
                   w.grade2OverallMm.value_or(0) * kMetresPerMm});
  }
  return out;
}

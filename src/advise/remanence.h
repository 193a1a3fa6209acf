#pragma once

// The remanence a single-ended forward converter's core starts each pulse from. Its winding
// drives the flux one way only: without an air gap the core falls back, during the pause, to
// its remanent flux density Br and not to zero, so the peak it reaches is Br above the one the
// swing alone gives. A gap shears the loop and brings the remanence near zero; a push-pull or
// bridge swings the flux both ways, and a flyback's gap is there anyway.

#include "catalogue.h"
#include "topology.h"

// The remanence taken for a power ferrite, T, where the catalogue has no figure of its own:
// the makers give 0.05–0.15 T for the MnZn power grades (TDK PC40: 95 mT at 25 °C, 55 mT at
// 100 °C), and 0.1 T is the figure design texts take for an ungapped single-ended forward.
inline constexpr double kFerriteRemanenceT = 0.1;

// Where the remanence figure comes from: the catalogue gives none for any material yet.
enum class RemanenceSource { None, TypicalFerrite };

struct Remanence {
  double allowanceT = 0;
  RemanenceSource source = RemanenceSource::None;
};

// The allowance the flux margin is taken less: the remanence for a single-ended forward
// without an air gap on a ferrite; none for a powder core (its distributed gap holds the
// remanence near zero) and none for the other converters or a gapped core.
Remanence RemanenceAllowance(Topology topology, bool gapped, const Material& material);

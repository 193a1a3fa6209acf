/*
 * Chooses between a fixed ferrite figure and none.
 */
#include "remanence.h"

Remanence RemanenceAllowance(Topology topology, bool gapped, const Material& material) {
  if (topology != Topology::SingleEndedForward || gapped ||
      material.kind != MaterialKind::Ferrite) {
    // The defaults: 0 T with source None.
    return {};
  }
  return {kFerriteRemanenceT, RemanenceSource::TypicalFerrite};
}

#include "flux_waveform.h"

namespace {

// The double-ended flux swings from −dB to +dB: twice the entered swing peak to peak.
constexpr double kBipolarSwing = 2;

}  // namespace

FluxWaveform FluxFor(Topology topology, double pulseS, double pauseS, double swingT) {
  FluxWaveform flux{swingT, pulseS, pauseS, swingT};
  if (topology == Topology::DoubleEnded) {
    flux.swingT = kBipolarSwing * swingT;
    flux.peakT = swingT;
  }
  return flux;
}

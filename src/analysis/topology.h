#pragma once

// The converter topologies as the analysis tells them apart: the shape of the flux and of
// the winding currents.
enum class Topology {
  SingleEndedForward,
  DoubleEnded,  // push-pull, half and full bridge
  Flyback,
};

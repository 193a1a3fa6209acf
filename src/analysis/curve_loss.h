#pragma once

#include <vector>

#include "catalogue.h"

// The sinusoidal loss a material's data-sheet curves give at a frequency, peak flux density
// and core temperature, and the local Steinmetz exponents around that point.
//
// The curves are read as the data sheet draws them: ln Pv is interpolated linearly in ln B̂
// along each curve, then linearly in ln f between the curves of neighbouring frequencies, then
// linearly in T between neighbouring temperatures. Outside a curve's flux range, or the
// frequencies of a temperature, the two edge points' slope carries on. Outside the temperatures
// of the data the loss follows the shape of the material's Steinmetz temperature polynomial from
// the nearest temperature with curves (or stays at it, for a material without one): ferrite
// loss has a minimum near 80–100 °C and rises beyond it, which a slope taken below the minimum
// would miss.
//
// The local exponents are the slopes of the interpolated surface, central differences over ±5 %
// in f and in B̂:  α = ∂ln Pv/∂ln f,  β = ∂ln Pv/∂ln B̂ (they vary continuously with the point).
// At a point outside the curves they are held within the Steinmetz bounds 1 ≤ α ≤ 3,
// 2 ≤ β ≤ 3.
struct SineLoss {
  double lnLossWm3 = 0;
  double alpha = 0;
  double beta = 0;
  bool inRange = false;  // the point lies within the curves' frequency, flux and temperature
};

// `curves` is not empty.
SineLoss SineLossFromCurves(const std::vector<LossCurvesAt>& curves,
                            const std::vector<SteinmetzRange>& steinmetz, double frequencyHz,
                            double peakT, double temperatureC);

// The same at one of the temperatures of the curves, from that temperature's curves alone and
// with the exponents as they are, not held within bounds: what SineLossFromCurves gives on
// either side of that temperature as it draws near, wherever the point lies within the
// curves. `inRange` tells the frequency and flux only.
SineLoss SineLossAtCurvesOf(const LossCurvesAt& at, double frequencyHz, double peakT);

// While one of these lives on a thread, the loss at each temperature of the curves is kept
// for the frequency and flux it was read at, and read again from there: a temperature
// estimate asks for the same frequency and flux at many core temperatures. The curves read
// meanwhile on the thread must outlive it (their addresses tell them apart). Scopes nest.
class CurveReadingsKept {
 public:
  CurveReadingsKept();
  ~CurveReadingsKept();
  CurveReadingsKept(const CurveReadingsKept&) = delete;
  CurveReadingsKept& operator=(const CurveReadingsKept&) = delete;
};

#pragma once

#include <vector>

#include "catalogue.h"
#include "curve_loss.h"
#include "loss_source.h"

// Loss curves read as a data sheet draws them (curve_loss.h), as a loss model: the makers'
// curves, and the measured losses once smoothed into curves. `steinmetz` gives the temperature
// shape beyond the curves' temperatures.

// The iGSE coefficients that give the sine loss `sine` at (f, B̂), named `kind`.
LossModel ModelOfSine(const SineLoss& sine, double frequencyHz, double peakT, LossSourceKind kind);

// The model at a point: in range means inside the curves of the two temperatures the core
// temperature lies between (of the one temperature, for data at one), in frequency and flux.
LossModel CurvesModelAt(const std::vector<LossCurvesAt>& curves,
                        const std::vector<SteinmetzRange>& steinmetz, double frequencyHz,
                        double peakT, double temperatureC, LossSourceKind kind);

// Whether the curves of two neighbouring temperatures may both hold the point.
bool CurvesMayCover(const std::vector<LossCurvesAt>& curves, double frequencyHz, double peakT);

// The fluxes the curves of any temperature may hold at a frequency.
FluxSpan CurvesFluxSpan(const std::vector<LossCurvesAt>& curves, double frequencyHz);

// A floor under the loss density of `flux` at every core temperature in [fromC, toC] at which
// the curves hold the point (B̂ = ΔB/2): ln Pv,sin and α are linear in the temperature between
// two temperatures of the curves, so the least lies near the least of those temperatures and the
// span's ends, below them by no more than the waveform's iGSE factor, not linear in α, bends;
// only the pieces between two temperatures whose curves both may hold the point count (in range
// means inside both); infinity where none does.
double CurvesDensityFloor(const std::vector<LossCurvesAt>& curves,
                          const std::vector<SteinmetzRange>& steinmetz, double frequencyHz,
                          const FluxWaveform& flux, double fromC, double toC, LossSourceKind kind);

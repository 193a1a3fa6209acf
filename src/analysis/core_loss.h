#pragma once

#include <cmath>
#include <string>

#include "catalogue.h"
#include "flux_waveform.h"

// Core loss density by the improved generalised Steinmetz equation (iGSE),
// K. Venkatachalam, C. R. Sullivan, T. Abdallah, H. Tacca, "Accurate prediction of ferrite
// core loss with nonsinusoidal waveforms using only Steinmetz parameters", IEEE COMPEL 2002:
//   Pv = (1/T) ∫ kᵢ · |dB/dt|^α · ΔB^(β−α) dt.
// For a flux that rises linearly by ΔB over t₁ and falls linearly back over t₂ the integral
// has two pieces of constant slope:
//   Pv = kᵢ · ΔB^(β−α) · ((ΔB/t₁)^α · t₁ + (ΔB/t₂)^α · t₂) / (t₁ + t₂).
// Units SI: T, s, W/m³. A flat piece (dB/dt = 0) adds nothing and only lengthens T.
double IgseLossDensity(double ki, double alpha, double beta, const FluxWaveform& flux);

// kᵢ of the iGSE from the k of the classical Steinmetz form for sine flux of peak B̂
// (Pv = k · f^α · B̂^β), so that both give the same loss for a sine (same paper, eq. for kᵢ):
//   kᵢ = k / ((2π)^α · 2^(β−α) · ⟨|cos θ|^α⟩),  ⟨|cos θ|^α⟩ = (1/2π) ∫₀^{2π} |cos θ|^α dθ
//                                                      = Γ((α+1)/2) / (√π · Γ(α/2 + 1)).
double IgseKiFromSteinmetz(double k, double alpha, double beta);

// The loss model a material gives at a frequency, peak flux density (of the sine of the same
// swing, B̂ = ΔB/2) and core temperature, as iGSE coefficients for the design's flux:
//  - "curves": the makers' data-sheet curves (curve_loss.h), the sinusoidal loss Pv,sin and
//    the local exponents α, β there; with k = Pv,sin / (f^α · B̂^β) the iGSE's kᵢ follows
//    below, so that a sine gives the curves' loss and a triangle the iGSE's correction;
//  - "steinmetz": the Steinmetz ranges with their temperature polynomial, continuous where
//    two ranges meet (steinmetz_ranges.h);
//  - "igse": the material's iGSE fit (25 °C data, no temperature term);
//  - empty name: no loss data; the loss is unknown, not zero.
// The preference is in that order. `inRange`: the point lies within the data's range
// (frequency; for the curves also flux and temperature); outside, the figures are
// extrapolated.
struct LossModel {
  double ki = 0;
  double alpha = 0;
  double beta = 0;
  std::string name;  // "curves", "steinmetz", "igse"; empty without loss data
  bool inRange = false;

  bool Known() const { return !name.empty(); }
};
LossModel ChooseLossModel(const Material& material, double frequencyHz, double peakT,
                          double temperatureC);

// False where ChooseLossModel surely finds the point outside its data's range at any core
// temperature: the frequency outside every range or curve, or the peak flux density outside
// every curve's; true where it may be inside. The margins allow for the small differences
// between a frequency or flux aimed at and the one a calculation run then gives.
bool LossDataMayCover(const Material& material, double frequencyHz, double peakT);

// A floor under the loss density IgseLossDensity gives for `flux` at `frequencyHz` with the
// model ChooseLossModel takes (at the peak of the sine of the same swing) at every core
// temperature in [fromC, toC] at which the model finds the point within its data's range:
//  - the curves: ln Pv,sin and α are linear in the temperature between two temperatures of
//    the curves, so the least lies near the least of those temperatures and the span's ends,
//    below them by no more than the waveform's iGSE factor, not linear in α, bends; only the
//    pieces between two temperatures whose curves both may hold the point count (in range
//    means inside both); infinity where none does;
//  - the iGSE fit: no temperature term, its loss;
//  - the Steinmetz ranges, whose passage from one range to the next moves with the
//    temperature, and no loss data: 0, no floor.
double LossDensityFloor(const Material& material, double frequencyHz, const FluxWaveform& flux,
                        double fromC, double toC);

// The peak flux densities, at a frequency, outside which LossDataMayCover surely finds no
// point: no more than its least and no less than its most. Empty (least above most) where it
// finds none at this frequency.
struct FluxSpan {
  double leastT = HUGE_VAL;
  double mostT = -HUGE_VAL;

  bool Empty() const { return leastT > mostT; }
};
FluxSpan LossDataFluxSpan(const Material& material, double frequencyHz);

// The source IDs of the data ChooseLossModel takes for `material` (the catalogue's
// SOURCES.md); empty without loss data.
std::string LossDataSource(const Material& material);

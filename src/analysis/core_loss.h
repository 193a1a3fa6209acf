#pragma once

#include <string>

#include "catalogue.h"
#include "flux_waveform.h"
#include "loss_source.h"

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

// The loss density a model gives for a sine of peak B̂ at a frequency: the Steinmetz form
// k · f^α · B̂^β with the k its kᵢ stands for (the inverse of IgseKiFromSteinmetz).
double SineLossDensity(const LossModel& model, double frequencyHz, double peakT);

// The loss model the chosen source of a material's loss data (ChooseLossSource) gives at a
// frequency, peak flux density (of the sine of the same swing, B̂ = ΔB/2), core temperature and
// DC bias field; no model (not Known) without loss data: the loss is unknown, not zero.
LossModel ChooseLossModel(const Material& material, double frequencyHz, double peakT,
                          double temperatureC, LossDataChoice choice = LossDataChoice::Preferred,
                          double biasAm = 0);

// The chosen source's MayCover (loss_source.h); false without loss data.
bool LossDataMayCover(const Material& material, double frequencyHz, double peakT,
                      LossDataChoice choice = LossDataChoice::Preferred);

// The chosen source's floor under the loss density of `flux` over [fromC, toC]; 0 without loss
// data.
double LossDensityFloor(const Material& material, double frequencyHz, const FluxWaveform& flux,
                        double fromC, double toC, LossDataChoice choice = LossDataChoice::Preferred,
                        double biasAm = 0);

// The chosen source's FluxSpanAt; empty without loss data.
FluxSpan LossDataFluxSpan(const Material& material, double frequencyHz,
                          LossDataChoice choice = LossDataChoice::Preferred);

// The source IDs of the chosen source's data (the catalogue's SOURCES.md); empty without loss
// data.
std::string LossDataSource(const Material& material,
                           LossDataChoice choice = LossDataChoice::Preferred);

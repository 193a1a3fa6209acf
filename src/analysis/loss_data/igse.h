#pragma once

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

#pragma once

#include <limits>

#include "harmonics.h"

// Copper: resistivity, skin depth, the AC resistance factor of a winding.

// Resistivity of annealed copper at 20 °C and its temperature coefficient, IEC 60028
// (International Annealed Copper Standard): 1/58 Ω·mm²/m and 0.00393 per K.
inline constexpr double kCopperResistivity20 = 1.0 / 58.0 * 1e-6;  // Ω·m
inline constexpr double kCopperTemperatureCoefficient = 0.00393;   // 1/K at 20 °C
inline constexpr double kMagneticConstant = 1.25663706212e-6;      // μ0, H/m (CODATA 2018)

// ρ(T) = ρ20 · (1 + α20 · (T − 20 °C)), IEC 60028.
double CopperResistivity(double temperatureC);

// Skin depth δ = √(ρ / (π · f · μ0)) for a non-magnetic conductor, in m.
double SkinDepth(double frequencyHz, double temperatureC);

// DC resistance of `length` m of `strands` round wires of copper diameter `diameter` m.
double DcResistance(double lengthM, double diameterM, int strands, double temperatureC);

// Dowell's factor Fr = Rac/Rdc for a winding of `layers` layers,
// P. L. Dowell, "Effects of eddy currents in transformer windings", Proc. IEE 113(8), 1966:
//   Fr = Δ · [ (sinh 2Δ + sin 2Δ)/(cosh 2Δ − cos 2Δ) + (2(m²−1)/3) · (sinh Δ − sin Δ)/(cosh Δ + cos
//   Δ) ]
// with m the layers and Δ the layer thickness over the skin depth. Round wire of diameter d
// at a pitch p in the layer is taken as the square conductor of equal area with the layer's
// porosity (W. G. Hurley, W. H. Wölfle, "Transformers and Inductors for Power Electronics",
// Wiley 2013, ch. 6): Δ = (π/4)^(3/4) · (d/δ) · √(d/p).
double DowellFactor(double delta, int layers);
double RoundWireDelta(double diameterM, double pitchM, double skinDepthM);

// The AC factor of a winding whose current has a DC part I₀ and harmonics Iₙ (RMS values) of
// the switching frequency, Dowell's factor taken per harmonic and the DC part at Rdc:
//   P = Rdc · (I₀² + Σₙ Iₙ² · Fr(Δ₁·√n, m)) = Rdc · (Irms² + Σₙ Iₙ² · (Fr(Δ₁·√n, m) − 1)),
// Δₙ = Δ₁·√n since δ ∝ 1/√f, the second form by Parseval, given as P / (Rdc · Irms²) with the
// waveform's exact RMS value. Where Δₙ is large Fr is linear in Δₙ and the rest of the series
// has a closed form, the harmonics beyond the list included (harmonics.h): the sum is complete
// to well within 0.1 %. W. G. Hurley, E. Gath, J. G. Breslin, "Optimizing the AC resistance of
// multilayer transformer windings with arbitrary current waveforms", IEEE Trans. Power
// Electron. 15(2), 2000; Hurley & Wölfle ch. 6. A sine (one harmonic, no DC) gives Dowell's
// factor itself.
//
// With a `ceiling`, the sum stops as soon as its part summed so far makes the factor reach
// the ceiling: every term is ≥ 0, so the whole factor is no smaller, and what is returned
// then is that partial factor (≥ ceiling), not the factor. Below the ceiling the factor is
// the one summed in full, to the last bit.
double HarmonicAcFactor(const HarmonicSeries& series, double deltaAtFundamental, int layers,
                        double ceiling = std::numeric_limits<double>::infinity());

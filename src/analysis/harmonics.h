#pragma once

#include <vector>

// A winding's current over one switching period as straight pieces (trapezoids, triangles,
// flat pulses), and its Fourier series.

struct CurrentPiece {
  double startS = 0;  // within the period, 0 ≤ start < end ≤ period
  double endS = 0;
  double fromA = 0;  // the current at the start and at the end, linear between
  double toA = 0;
};

struct CurrentWaveform {
  double periodS = 0;
  std::vector<CurrentPiece> pieces;  // where there is none the current is zero

  double MeanA() const;  // the DC part
  double RmsA() const;
};

// The RMS value of harmonic n (n ≥ 1) of the waveform: |cₙ| / √2 with
//   cₙ = (2/T) ∫₀ᵀ i(t) · e^(−j·n·ω·t) dt,  ω = 2π/T,
// in closed form per straight piece i(t) = a + b·(t − t₀):
//   ∫ = a · (F₁ − F₀) · j/ω' + b · ((t₁ − t₀) · F₁ · j/ω' + (F₁ − F₀)/ω'²),  F = e^(−j·ω'·t), ω' =
//   nω.
double HarmonicRmsA(const CurrentWaveform& waveform, int n);

// What a winding's copper loss sums over: the squared RMS values Iₙ² of harmonics 1 … count,
// and for each n the sums from n on of Iₙ² and of Iₙ²·√n, for the part of the series where
// Dowell's factor has become linear in Δ. Beyond the last harmonic the squares are taken as
// C/n², the way the series of a waveform with steps falls (C the mean of n²·Iₙ² over the upper
// half of the list; a waveform without steps falls faster and gets a C near zero):
//   Σₙ>N C/n² ≈ C/(N + ½),  Σₙ>N C/n^(3/2) ≈ 2C/√(N + ½).
struct HarmonicSeries {
  double rmsA = 0;
  std::vector<double> squares;  // Iₙ² at [n − 1]
  std::vector<double> fromOn;   // Σₖ≥n Iₖ² at [n − 1], the tail beyond the list included
  std::vector<double> fromOnRoot;  // Σₖ≥n Iₖ²·√k at [n − 1], likewise
};
HarmonicSeries SeriesOf(const CurrentWaveform& waveform, int count);

// The squared RMS values of harmonics 1 … count, by the same closed form, the phasors of
// successive harmonics taken by repeated multiplication (no sine or cosine per harmonic).
std::vector<double> HarmonicSquares(const CurrentWaveform& waveform, int count);

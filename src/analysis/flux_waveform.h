#pragma once

#include "topology.h"

// The flux density in the core over one switching period, as the calculation's timing
// implies it. The calculation takes the pulse as the time in which the primary voltage U
// on Np turns moves the flux density through the entered swing dB on the cross-section A
// (Faraday: U = Np · A · dB/dt):
//   t = Np · dB · A / U       (in the report's units t[µs] = Np · 100 · dB · A[cm²] / U),
// so while the primary carries U the flux density changes at the constant rate
// dB/dt = U / (Np · A), and a piece of the period of length τ under that voltage moves it by
// τ · U / (Np · A) = dB · τ / t. Per topology:
//  - single-ended forward: the flux rises by dB over the pulse t (rate U/(Np·A)) and the
//    core is reset over the pause 11/9 · t that the calculation leaves for it; the flux
//    falls back by dB linearly over the whole pause. Swing dB peak to peak, unipolar
//    (0 … dB), rise t, fall 11/9 · t.
//  - double-ended (push-pull, half and full bridge): the calculation doubles the pulse, so
//    each half of the period (the reported pulse 2t, and the pause equal to it) carries U
//    in turn with opposite signs; over 2t the flux moves by 2 · dB. Swing 2 · dB peak to
//    peak, symmetric (−dB … +dB), rise = fall = 2t, period 4t.
//  - flyback: the flux rises by dB over the pulse t while the primary stores energy; over
//    the pause t · U / (Uspike − U) the reflected voltage Uspike − U resets it, and
//    (Uspike − U) · pause = U · t means the flux falls by the same dB over the whole pause
//    (boundary conduction, the current starts from zero). Swing dB peak to peak, unipolar
//    (0 … dB), rise t, fall the pause.
// Where a core of another cross-section Ae is analysed, the same volt-seconds give the
// swing dB · A / Ae.
struct FluxWaveform {
  double swingT = 0;  // ΔB, peak to peak
  double riseS = 0;   // t₁
  double fallS = 0;   // t₂
  double peakT = 0;   // the largest flux density reached, from zero for unipolar flux

  double PeriodS() const { return riseS + fallS; }
};

// `pulseS` and `pauseS` are the report's pulse and pause (for the double-ended topology the
// doubled pulse and the pause equal to it), `swingT` the entered induction swing.
FluxWaveform FluxFor(Topology topology, double pulseS, double pauseS, double swingT);

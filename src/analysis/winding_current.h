#pragma once

#include "harmonics.h"
#include "topology.h"

// RMS current of each winding (of each half, for a centre-tapped one) from the entered
// primary current I, the turns ratio n = Np/Ns and the share D of the period the pulse
// takes. Ripple and magnetising current are neglected.
//  - single-ended forward: I flows in the primary and I·n in the secondary during the
//    pulse only, flat-topped: Irms = I·√D and I·n·√D.
//  - double-ended: the current is flat-topped and reverses every half period; a single
//    winding carries it all period (Irms = I, I·n), each half of a centre-tapped winding
//    every other half period (Irms = I/√2, I·n/√2).
//  - flyback: I is the average input current; the primary current rises from zero to
//    Ipk = 2I/D during the pulse (the calculation's pulse current) and the secondary
//    current falls from Ipk·n to zero during the pause, triangles:
//    Irms = Ipk·√(D/3) and Ipk·n·√((1−D)/3).
// Source of the RMS of these waveforms: the integral of i² over the period, e.g.
// R. W. Erickson, D. Maksimović, "Fundamentals of Power Electronics", 3rd ed., 2020, Appendix A.
// The waveforms themselves, over one period T with the pulse D·T first (of each half, for a
// centre-tapped winding), for the copper loss by harmonics: forward, flat I (I·n) during D·T;
// double-ended, +I for T/2 and −I for T/2 (a centre-tapped half: I for T/2, then nothing);
// flyback, the primary rising 0 → Ipk over D·T, the secondary falling Ipk·n → 0 over the rest.
struct WindingCurrents {
  double primaryRmsA = 0;
  double secondaryRmsA = 0;
  double primaryPeakA = 0;
  double secondaryPeakA = 0;
  CurrentWaveform primary;
  CurrentWaveform secondary;
};

struct CurrentInputs {
  Topology topology = Topology::SingleEndedForward;
  double primaryCurrentA = 0;  // as entered
  double turnsRatio = 0;       // Np / Ns
  double duty = 0;             // pulse / period
  bool primaryTapped = false;
  bool secondaryTapped = false;
  double periodS = 1;  // of the switching; the RMS values do not depend on it
};

WindingCurrents CurrentsFor(const CurrentInputs& in);

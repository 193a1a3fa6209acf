#pragma once

// The calculation's record: every value a run stores, in the units the stages use.
// All fields are zero at program start and nothing ever resets them: a run overwrites
// only the fields it reaches, and later stages and later runs read what is left here.
struct CalcState {
  double PulseTime = 0;             // µs, pulse duration
  double PauseTime = 0;             // µs, pause after a pulse
  double PrimaryStrands = 0;        // strands in the primary winding
  double SecondaryStrands = 0;      // strands in the secondary winding
  double InductionSwing = 0;        // T
  double PrimaryTurns = 0;          // turns
  double SecondaryTurns = 0;        // turns
  double Frequency = 0;             // Hz
  double EnteredGap = 0;            // cm, air gap as entered
  double CoreDim1 = 0;              // cm
  double PrimaryFitDiameter = 0;    // cm, fit in the window, later the range's lower bound
  double SecondaryFitDiameter = 0;  // cm
  double CoreDim2 = 0;              // cm
  double PrimaryVoltage = 0;        // V
  double SecondaryVoltage = 0;      // V
  double SpikeVoltage = 0;          // V, already multiplied by 0.965
  double CoreDim3 = 0;              // cm
  double CoreDim4 = 0;              // cm, E and U cores only
  double PathLength = 0;     // cm, magnetic path; the wire-length stage keeps the turn length here
  double WindingLength = 0;  // cm; the wire-length stage keeps a wire length here
  double CoreArea = 0;       // cm²
  double Permeability = 0;   // relative
  double GappedPermeability = 0;     // relative
  double PrimaryWireDiameter = 0;    // cm, required
  double SecondaryWireDiameter = 0;  // cm, required
  double PrimaryCurrent = 0;         // A
  double SecondaryCurrent = 0;       // A; the flyback stage keeps the pulse current here
  double UngappedInductance = 0;     // H
  double RequiredInductance = 0;     // H; later the inductance with the entered gap
  double MinimumGap = 0;             // mm
  double PrimaryMaxDiameter = 0;     // cm, upper bound of the primary range
  double SecondaryMaxDiameter = 0;   // cm, upper bound of the secondary range
};

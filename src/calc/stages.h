#pragma once

#include "run_context.h"

// The stages of a calculation run, in the order the run performs them.

// Reads and stores the common inputs, Edit5 to Edit14.
void ReadCommonInputs(const RunContext& run);

// Core geometry: names the core, echoes its dimensions, cross-section, magnetic path
// length and winding length. Ends in the error block when a dimension field is empty.
StageEnd CoreGeometry(const RunContext& run);

// Pulse, pause, frequency and secondary turns. Ends in the error block when a flyback
// spike voltage is not above the primary voltage.
StageEnd TimingAndTurns(const RunContext& run);

// Wire diameters of both windings, whether they fit the core's window, the currents.
void WireSizing(const RunContext& run);

// Flyback only: pulse current, sense resistor, gap and inductances.
void FlybackGap(const RunContext& run);

// Length of wire for both windings; the last stage of every run.
void WireLength(const RunContext& run);

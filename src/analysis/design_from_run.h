#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis.h"
#include "calc_state.h"
#include "run_record.h"

// The design a finished calculation run describes, read from the state it left and from its
// record; the record's lines keep the magnetic path length, the winding length and the two
// wire lengths, whose state fields later stages reuse.
// Why a run gives no design.
enum class Refusal {
  None,
  ErrorBlock,        // missing or unusable input
  Fault,             // the run ended in an arithmetic fault or a field that is not a number
  UnsupportedCode,   // a core or converter code the menu does not offer
  IncompleteReport,  // a line the reading needs is missing
  UnusableFigure,    // a zero or negative pulse, swing, cross-section, length, turns or current
  ImpossibleFigure,  // a figure no transformer can have (design_limits.h); named in `fault`
};

struct DesignReading {
  std::optional<DesignInput> design;
  Refusal reason = Refusal::None;
  std::string refusal;  // the reason in words, with the fault's message for a fault
  std::string fault;    // the fault's message alone, or the impossible figure and its value
  // The least air gap the report asks for (a flyback's "minimum gap"), mm; 0 where it asks
  // for none.
  double minimumGapMm = 0;
};

// A run that ended in the error block or in a fault, a core or converter code the menu does
// not offer, or figures a loss estimate cannot use (no pulse, no winding length) give a
// refusal; a fault's carries its message.
DesignReading ReadDesign(const CalcState& state, const RunRecord& record);

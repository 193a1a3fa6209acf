#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis.h"
#include "calc_state.h"

// The design a finished calculation run describes, read from the state it left and from its
// report lines; the report is where the run keeps the magnetic path length, the winding
// length and the two wire lengths, whose fields later stages reuse.
struct DesignReading {
  std::optional<DesignInput> design;
  std::string refusal;  // why there is no design, when there is none
};

// `lines` are the report's lines as the run wrote them with `decimalSeparator`. A run that
// ended in the error block, a core or converter code the menu does not offer, or figures a
// loss estimate cannot use (no pulse, no winding length) give a refusal. A run that ended in
// a fault has no complete report: the caller does not ask.
DesignReading ReadDesign(const CalcState& state, std::uint8_t coreKind, std::uint8_t converterMode,
                         const std::vector<std::string>& lines,
                         const std::string& decimalSeparator);

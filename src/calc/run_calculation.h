#pragma once

#include <cstdint>
#include <string>

#include "calc_state.h"
#include "calc_view.h"
#include "language.h"
#include "run_record.h"

// One calculation run: shows the results panel, writes the report for the current
// selection and inputs into `view`, and leaves its values in `state`.
// Throws CalcError where a field is not a number or the arithmetic faults; the lines
// already added stay in the report. `decimalSeparator` goes into every number text; the
// lines are worded in `language`, and only the wording differs between the languages.
void RunCalculation(CalcView& view, std::uint8_t coreKind, std::uint8_t converterMode,
                    CalcState& state, const std::string& decimalSeparator = ",",
                    Language language = Language::Russian);

// The same run, leaving in `record` what it wrote as data, what it read and how it ended;
// on a fault the record is complete up to the fault before the CalcError leaves.
void RunCalculation(CalcView& view, std::uint8_t coreKind, std::uint8_t converterMode,
                    CalcState& state, RunRecord& record, const std::string& decimalSeparator = ",",
                    Language language = Language::Russian);

// The same run kept as data only, for a reader that takes the design from the record: the
// view gives the fields and captions and is shown the results panel, but no line is written
// into it as text. The record is that of RunCalculation in Russian with a comma.
void RecordCalculation(CalcView& view, std::uint8_t coreKind, std::uint8_t converterMode,
                       CalcState& state, RunRecord& record);

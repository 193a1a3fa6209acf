#pragma once

#include <string_view>
#include <vector>

#include "run_record.h"

// The report's figures by name, as data beside its lines: each number a line holds, rounded
// as the line prints it, under a lower-case key that ends with its unit ("frequency_khz",
// "primary_turns", "minimum_gap_mm"), the names the JSON output gives them.
struct NamedFigure {
  std::string_view key;
  double value = 0;
};

// The names of the numbers a line of `text` holds, in order; empty for a line without one.
std::vector<std::string_view> FigureNames(ReportText text);

// Every number of the record's lines, in report order. A wire length of a winding in two
// halves ("2 × 136 cm") gives the length of one half and, beside it, the count of halves.
std::vector<NamedFigure> NamedFigures(const RunRecord& record);

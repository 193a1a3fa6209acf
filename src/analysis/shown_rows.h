#pragma once

#include <vector>

#include "analysis_rows.h"

// The rows a reader is shown, in the window's table and in the document: every row but
// those that would say nothing, the litz suggestion of a winding that gets none (its
// strands and strand wire 0) and the other loss data's figures where no other data hold the
// point; and after the flux's rise and fall the duty cycle they make,
// to 0.001. The key=value output keeps the rows as they are.
std::vector<AnalysisRow> ShownRows(const std::vector<AnalysisRow>& rows);

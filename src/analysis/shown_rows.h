#pragma once

#include <vector>

#include "analysis_rows.h"

// The rows a reader is shown, in the window's table and in the document: every row but
// those that would say nothing, the litz suggestion of a winding that gets none (its
// strands and strand wire 0). The key=value output keeps them all.
std::vector<AnalysisRow> ShownRows(const std::vector<AnalysisRow>& rows);

#pragma once

#include <string>
#include <vector>

#include "analysis_rows.h"
#include "report_document.h"

// The loss analysis as the document's section «Потери и нагрев»: each row's caption, its
// value as a reader sees it and its unit, in `language` with `decimalSeparator`.
DocumentSection AnalysisSection(const std::vector<AnalysisRow>& rows, Language language,
                                const std::string& decimalSeparator);

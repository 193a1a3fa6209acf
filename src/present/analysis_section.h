#pragma once

#include <string>
#include <vector>

#include "analysis_rows.h"
#include "language.h"

// One row of a page's table: a caption, a value and its unit (may be empty).
struct PageRow {
  std::string caption;
  std::string value;
  std::string unit;
};

// A titled table after the report.
struct PageSection {
  std::string title;
  std::vector<PageRow> rows;
};

// The loss analysis as the page's section «Потери и нагрев»: each shown row's caption, its
// value as a reader sees it and its unit, in `language` with `decimalSeparator`.
PageSection AnalysisSection(const std::vector<AnalysisRow>& rows, Language language,
                            const std::string& decimalSeparator);

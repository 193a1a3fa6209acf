#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis_section.h"
#include "figure_names.h"
#include "language.h"
#include "picture.h"
#include "run_record.h"

// One report as a reader sees it, every text in the page's one language with its one decimal
// separator: the inputs the window showed for the selection, the core's picture and the
// converter's schematic, the report's lines in their colour, and the sections after them.
// The document draws it; the window and the tool make it from a run's record.
struct Page {
  Language language = Language::Russian;
  std::string decimalSeparator = ",";
  std::vector<PageRow> inputs;
  std::optional<Picture> core;       // nothing for a core kind out of range
  std::optional<Picture> schematic;  // nothing for a converter mode out of range
  std::vector<std::string> lines;
  std::vector<NamedFigure> figures;  // the lines' numbers by name, in report order
  ReportColor color = ReportColor::Navy;
  std::vector<PageSection> sections;  // after the report, in this order
};

// The page of a run, in the run's language and separator, without sections.
Page PageOf(const RunRecord& record);

// The inputs of a run's page: the fields the window shows for the selection (the fourth
// dimension for E and U cores, the spike voltage for the flyback converter), each with its
// caption and unit in the run's language and its text as typed, a decimal number's mark made
// the run's separator.
std::vector<PageRow> InputRows(const RunRecord& record);

/*
 * Builds the loss analysis table from the rows ShownRows lets through, in their order, with title,
 * captions, values and units all in the one language passed in.
 */
#include "analysis_section.h"

#include "shown_rows.h"

namespace {

constexpr Wording kTitle{"Потери и нагрев", "Losses and heating"};

}  // namespace

PageSection AnalysisSection(const std::vector<AnalysisRow>& rows, Language language,
                            const std::string& decimalSeparator) {
  PageSection section{std::string(kTitle.In(language)), {}};
  for (const AnalysisRow& row : ShownRows(rows)) {
    section.rows.push_back({row.caption.In(language), ShownText(row, language, decimalSeparator),
                            row.unit.In(language)});
  }
  return section;
}

/*
 * Builds a document section from the loss analysis: the rows that ShownRows returns are resolved
 * to one language, field by field, and converted from UTF-8 to QString.
 */
#include "analysis_section.h"

#include "shown_rows.h"

namespace {

const Bilingual kTitle{"Потери и нагрев", "Losses and heating"};

}  // namespace

DocumentSection AnalysisSection(const std::vector<AnalysisRow>& rows, Language language,
                                const std::string& decimalSeparator) {
  DocumentSection section{QString::fromStdString(kTitle.In(language)), {}};
  // Sized by the unfiltered list, so it is only a hint.
  section.rows.reserve(rows.size());
  for (const AnalysisRow& row : ShownRows(rows)) {
    section.rows.push_back({QString::fromStdString(row.caption.In(language)),
                            QString::fromStdString(ShownText(row, language, decimalSeparator)),
                            QString::fromStdString(row.unit.In(language))});
  }
  return section;
}

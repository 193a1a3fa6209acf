#include "shown_rows.h"

#include <string_view>

namespace {

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A winding's litz rows when no litz is suggested for it.
bool NoLitzSuggested(const AnalysisRow& row) {
  const bool litz = EndsWith(row.key, "strands_suggested") || EndsWith(row.key, "strand_wire_mm");
  return litz && row.value.number.value_or(0) == 0;
}

}  // namespace

std::vector<AnalysisRow> ShownRows(const std::vector<AnalysisRow>& rows) {
  std::vector<AnalysisRow> shown;
  shown.reserve(rows.size());
  for (const AnalysisRow& row : rows) {
    if (!NoLitzSuggested(row)) shown.push_back(row);
  }
  return shown;
}

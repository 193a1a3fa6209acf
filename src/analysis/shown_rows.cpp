#include "shown_rows.h"

#include <cmath>
#include <optional>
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

// The other loss data's rows when no other data hold the point: nothing to compare with.
bool NoOtherLossData(const AnalysisRow& row, bool otherShown) {
  return !otherShown && (row.key == "loss_model_other" || row.key == "pv_other_w_m3" ||
                         row.key == "core_loss_other_w");
}

std::optional<double> NumberOf(const std::vector<AnalysisRow>& rows, std::string_view key) {
  for (const AnalysisRow& row : rows) {
    if (row.key == key) return row.value.number;
  }
  return std::nullopt;
}

// The on-time's share of the period: rise over rise and fall.
std::optional<AnalysisRow> DutyCycleRow(const std::vector<AnalysisRow>& rows) {
  const auto rise = NumberOf(rows, "rise_s");
  const auto fall = NumberOf(rows, "fall_s");
  if (!rise || !fall || !(*rise + *fall > 0)) return std::nullopt;
  constexpr double kSteps = 1000;
  AnalysisRow row{"duty_cycle", {"Коэффициент заполнения D", "Duty cycle D"}, {}, 1, {}};
  row.value.number = std::round(*rise / (*rise + *fall) * kSteps) / kSteps;
  return row;
}

}  // namespace

std::vector<AnalysisRow> ShownRows(const std::vector<AnalysisRow>& rows) {
  std::vector<AnalysisRow> shown;
  shown.reserve(rows.size());
  const std::optional<AnalysisRow> duty = DutyCycleRow(rows);
  const bool otherShown = NumberOf(rows, "pv_other_w_m3").has_value();
  for (const AnalysisRow& row : rows) {
    if (!NoLitzSuggested(row) && !NoOtherLossData(row, otherShown)) shown.push_back(row);
    if (row.key == "fall_s" && duty) shown.push_back(*duty);
  }
  return shown;
}

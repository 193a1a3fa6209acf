/*
 * Gives the numbers in a run's report lines stable names for use as data. NamedFigures walks the
 * record's lines, asks FigureNames for the keys of each line's text and pairs them with the line's
 * figures by position. The order of keys in kNames must therefore match the order of numbers in
 * the line.
 */
#include "figure_names.h"

#include <array>

namespace {

struct Names {
  ReportText text;
  std::array<std::string_view, 2> keys;  // an empty key: the line holds fewer numbers
};

// The figures' keys by line, the unit last as the analysis' keys end with theirs.
constexpr Names kNames[] = {
    {ReportText::CoreArea, {"core_area_cm2"}},
    {ReportText::PathLength, {"path_length_cm"}},
    {ReportText::WindingLength, {"winding_length_cm"}},
    {ReportText::Frequency, {"frequency_khz"}},
    {ReportText::PulseTime, {"on_time_us"}},
    {ReportText::PauseTime, {"off_time_us", "duty_cycle"}},
    {ReportText::PrimaryTurns, {"primary_turns", "primary_voltage_v"}},
    {ReportText::SecondaryTurns, {"secondary_turns", "secondary_voltage_v"}},
    {ReportText::PrimaryRange, {"primary_wire_from_mm", "primary_wire_to_mm"}},
    {ReportText::SecondaryRange, {"secondary_wire_from_mm", "secondary_wire_to_mm"}},
    {ReportText::PrimaryFit, {"primary_wire_fits_mm", "primary_wire_needed_mm"}},
    {ReportText::SecondaryFit, {"secondary_wire_fits_mm", "secondary_wire_needed_mm"}},
    {ReportText::PrimaryCurrent, {"primary_current_a"}},
    {ReportText::SecondaryCurrent, {"secondary_current_a"}},
    // The same diameters as the fitting lines' second figures, repeated by the report.
    {ReportText::PrimaryNeeded, {"primary_wire_needed_mm"}},
    {ReportText::SecondaryNeeded, {"secondary_wire_needed_mm"}},
    {ReportText::PulseCurrent, {"pulse_current_a"}},
    {ReportText::SenseResistor, {"sense_resistor_ohm"}},
    {ReportText::Permeability, {"permeability"}},
    {ReportText::GappedPermeability, {"gapped_permeability"}},
    {ReportText::MinimumGap, {"minimum_gap_mm"}},
    {ReportText::MinimumGapInductance, {"minimum_gap_inductance_mh"}},
    {ReportText::EnteredGap, {"entered_gap_mm"}},
    {ReportText::EnteredGapInductance, {"entered_gap_inductance_mh"}},
    {ReportText::UngappedInductance, {"ungapped_inductance_mh"}},
    {ReportText::PrimaryWireLength, {"primary_wire_length_cm"}},
    {ReportText::SecondaryWireLength, {"secondary_wire_length_cm"}},
};

// The count of halves beside a wire length.
constexpr std::string_view kPrimaryHalves = "primary_wire_halves";
constexpr std::string_view kSecondaryHalves = "secondary_wire_halves";

}  // namespace

std::vector<std::string_view> FigureNames(ReportText text) {
  for (const Names& names : kNames) {
    // The first row for a text decides, so a second row for the same text would never be reached.
    if (names.text != text) continue;
    std::vector<std::string_view> keys;
    for (std::string_view key : names.keys) {
      // A row with a single key leaves the second place of its array empty; it is dropped here, so
      // the result's size is the count of names.
      if (!key.empty()) keys.push_back(key);
    }
    return keys;
  }
  return {};
}

std::vector<NamedFigure> NamedFigures(const RunRecord& record) {
  std::vector<NamedFigure> figures;
  for (const RecordLine& line : record.lines) {
    // A line with no text kind has no row to look up, so its numbers get no name.
    if (!line.text) continue;
    const std::vector<std::string_view> keys = FigureNames(*line.text);
    const LineFigures values = line.Figures();
    // Stops at the shorter of the two lists: a PauseTime line with one figure gives "off_time_us"
    // alone, and a figure beyond the last key is left out.
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
      figures.push_back({keys[i], static_cast<double>(values[i].value)});
    }
    if (*line.text == ReportText::PrimaryWireLength ||
        *line.text == ReportText::SecondaryWireLength) {
      const bool primary = *line.text == ReportText::PrimaryWireLength;
      // Added for undivided windings as well, with 1, so a length always has its count beside it.
      // For 2 × 136 cm the length is 136 and the count 2.
      figures.push_back({primary ? kPrimaryHalves : kSecondaryHalves, line.Doubled() ? 2.0 : 1.0});
    }
  }
  return figures;
}

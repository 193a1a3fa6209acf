/*
 * Takes the copper-diameter ranges of both windings from a run's report lines and tests diameters
 * against them.
 */
#include "catalogue/wire_ranges.h"

namespace {

std::optional<DiameterRange> RangeOf(const RunRecord& record, ReportText text) {
  const RecordLine* line = record.Find(text);
  if (!line) return std::nullopt;
  const LineFigures figures = line->Figures();
  // Anything but two figures, lower then upper, yields no range at all.
  if (figures.size() != 2) return std::nullopt;
  return DiameterRange{static_cast<double>(figures[0].value),
                       static_cast<double>(figures[1].value)};
}

}  // namespace

bool DiameterRange::Contains(double mm) const {
  // The report rounds to 0.001 mm; a wire on the bound is inside.
  constexpr double kTolerance = 1e-9;
  // The tolerance absorbs floating-point error at the bounds.
  return mm >= fromMm - kTolerance && mm <= toMm + kTolerance;
}

WindingRanges RangesOfRun(const RunRecord& record) {
  return {RangeOf(record, ReportText::PrimaryRange), RangeOf(record, ReportText::SecondaryRange)};
}

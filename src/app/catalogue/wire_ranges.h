#pragma once

// The wire-diameter ranges of a run: the primary's and the secondary's copper diameters, in
// millimetres, as the report gives them when both windings fit the core.

#include <optional>

#include "run_record.h"

struct DiameterRange {
  double fromMm = 0;
  double toMm = 0;

  bool Contains(double mm) const;
};

struct WindingRanges {
  std::optional<DiameterRange> primary;
  std::optional<DiameterRange> secondary;
};

WindingRanges RangesOfRun(const RunRecord& record);

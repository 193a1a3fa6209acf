#pragma once

// The wire-diameter ranges of a report: the lines "Первичка диаметр обмотки от A до B мм"
// and "Вторичка диаметр обмотки от A до B мм" that a calculation writes when both windings
// fit the core (copper diameters, in millimetres).

#include <QStringList>
#include <optional>

struct DiameterRange {
  double fromMm = 0;
  double toMm = 0;

  bool Contains(double mm) const;
};

struct WindingRanges {
  std::optional<DiameterRange> primary;
  std::optional<DiameterRange> secondary;
};

WindingRanges RangesFromReport(const QStringList& lines);

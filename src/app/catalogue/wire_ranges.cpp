#include "catalogue/wire_ranges.h"

#include <QRegularExpression>

namespace {

// The report writes its numbers with the regional decimal separator.
std::optional<double> ReportNumber(QString text) {
  bool ok = false;
  const double value = text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  return ok ? std::optional<double>(value) : std::nullopt;
}

std::optional<DiameterRange> RangeOf(const QStringList& lines, const QString& winding) {
  const QRegularExpression pattern(
      QStringLiteral("^%1 диаметр обмотки от (\\S+) до (\\S+) мм$").arg(winding));
  for (const QString& line : lines) {
    const QRegularExpressionMatch match = pattern.match(line);
    if (!match.hasMatch()) continue;
    const auto from = ReportNumber(match.captured(1));
    const auto to = ReportNumber(match.captured(2));
    if (from && to) return DiameterRange{*from, *to};
  }
  return std::nullopt;
}

}  // namespace

bool DiameterRange::Contains(double mm) const {
  // The report rounds to 0.001 mm; a wire on the bound is inside.
  constexpr double kTolerance = 1e-9;
  return mm >= fromMm - kTolerance && mm <= toMm + kTolerance;
}

WindingRanges RangesFromReport(const QStringList& lines) {
  return {RangeOf(lines, QStringLiteral("Первичка")), RangeOf(lines, QStringLiteral("Вторичка"))};
}

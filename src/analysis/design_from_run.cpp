#include "design_from_run.h"

#include "checked_integer.h"
#include "converter_modes.h"
#include "core_kinds.h"
#include "design_limits.h"

namespace {

constexpr double kCentimetre = 0.01;   // m
constexpr double kMicrosecond = 1e-6;  // s
constexpr double kSquareCentimetre = 1e-4;

DesignReading Refused(Refusal reason, const char* text) {
  DesignReading reading;
  reading.reason = reason;
  reading.refusal = text;
  return reading;
}

// The flux and current shapes of a converter mode the menu offers.
Topology TopologyOf(std::uint8_t mode) {
  if (IsSingleEnded(mode)) return Topology::SingleEndedForward;
  if (IsFlyback(mode)) return Topology::Flyback;
  return Topology::DoubleEnded;
}

// The first number of a line, as a double.
std::optional<double> FigureOf(const RunRecord& record, ReportText text) {
  const auto figure = record.FirstFigure(text);
  if (!figure) return std::nullopt;
  return static_cast<double>(*figure);
}

// The largest path, winding length and turn a core a metre across can have: a square turn
// round it; a wire is no longer than its turns of that.
constexpr double kLongestTurnM = 4 * kLargestCoreM;
constexpr double kLongestWireM = kMostTurns * kLongestTurnM;

// The first figure of the run no transformer can have, in words with its value. Strands are
// counted whole (from one) and turned into an integer after this, so they are looked at as
// the run stored them.
std::optional<std::string> ImpossibleFigure(const CalcState& s, const DesignInput& d) {
  struct Limit {
    const char* figure;
    const char* unit;
    double value;
    double least;
    double most;
  };
  const Limit limits[] = {
      {"primary current", "A", s.PrimaryCurrent, 0, kMostCurrentA},
      {"primary turns", "", s.PrimaryTurns, 0, kMostTurns},
      {"secondary turns", "", s.SecondaryTurns, 0, kMostTurns},
      {"primary strands", "", s.PrimaryStrands, 1, kMostStrands},
      {"secondary strands", "", s.SecondaryStrands, 1, kMostStrands},
      {"core cross-section", "m²", d.coreAreaM2, 0, kLargestCoreM * kLargestCoreM},
      {"magnetic path length", "m", d.pathLengthM, 0, kLongestTurnM},
      {"winding breadth", "m", d.windingBreadthM, 0, kLongestTurnM},
      {"primary wire length", "m", d.primary.wireLengthM, 0, kLongestWireM},
      {"secondary wire length", "m", d.secondary.wireLengthM, 0, kLongestWireM},
      {"primary wire diameter", "m", d.primary.minDiameterM, 0, kLargestCoreM},
      {"largest primary wire diameter", "m", d.primary.maxDiameterM, 0, kLargestCoreM},
      {"secondary wire diameter", "m", d.secondary.minDiameterM, 0, kLargestCoreM},
      {"largest secondary wire diameter", "m", d.secondary.maxDiameterM, 0, kLargestCoreM},
  };
  for (const Limit& limit : limits) {
    if (auto beyond = BeyondLimit(limit.figure, limit.unit, limit.value, limit.least, limit.most)) {
      return beyond;
    }
  }
  return std::nullopt;
}

// The strands of one winding (one half): the wire sizing doubled them for a centre tap.
int Strands(double stored, bool tapped) {
  // Within kMostStrands here (ImpossibleFigure).
  return CheckedInteger<int>(tapped ? stored / 2 : stored).value_or(0);
}

// The report's diameter range in m: for a winding that does not fit, the required diameter
// and no upper bound.
void Range(double fitCm, double maxCm, double requiredCm, WindingInput& w) {
  const bool fits = maxCm > 0;
  w.minDiameterM = (fits ? fitCm : requiredCm) * kCentimetre;
  w.maxDiameterM = fits ? maxCm * kCentimetre : 0;
}

}  // namespace

DesignReading ReadDesign(const CalcState& s, const RunRecord& record) {
  if (record.end == RunEnd::Fault) {
    DesignReading reading = Refused(Refusal::Fault, "the calculation ended with a fault: ");
    reading.fault = record.fault;
    reading.refusal += record.fault;
    return reading;
  }
  if (record.end == RunEnd::ErrorBlock) {
    return Refused(Refusal::ErrorBlock, "the calculation ended with missing or unusable input");
  }
  const std::uint8_t coreKind = record.coreKind;
  const std::uint8_t converterMode = record.converterMode;
  if (!FindConverterMode(converterMode) || !FindCoreKind(coreKind)) {
    return Refused(Refusal::UnsupportedCode, "no loss estimate for this core or converter code");
  }
  const auto path = FigureOf(record, ReportText::PathLength);
  const auto breadth = FigureOf(record, ReportText::WindingLength);
  const auto primaryWire = FigureOf(record, ReportText::PrimaryWireLength);
  const auto secondaryWire = FigureOf(record, ReportText::SecondaryWireLength);
  if (!path || !breadth || !primaryWire || !secondaryWire) {
    return Refused(Refusal::IncompleteReport, "the report is not complete");
  }
  if (!(s.PulseTime > 0 && s.PauseTime > 0 && s.InductionSwing > 0 && s.CoreArea > 0 && *path > 0 &&
        *breadth > 0 && s.PrimaryTurns > 0 && s.SecondaryTurns > 0 && s.PrimaryCurrent > 0)) {
    return Refused(Refusal::UnusableFigure,
                   "the design has a figure a loss estimate cannot use (zero or negative)");
  }

  DesignInput d;
  const bool primaryTapped = HasTappedPrimary(converterMode);
  const bool secondaryTapped = HasTappedSecondary(converterMode);
  d.topology = TopologyOf(converterMode);
  d.pulseS = s.PulseTime * kMicrosecond;
  d.pauseS = s.PauseTime * kMicrosecond;
  d.inductionSwingT = s.InductionSwing;
  d.coreAreaM2 = s.CoreArea * kSquareCentimetre;
  d.pathLengthM = *path * kCentimetre;
  d.windingBreadthM = *breadth * kCentimetre;
  d.primaryCurrentA = s.PrimaryCurrent;
  d.reportWarns = record.color == ReportColor::Red;
  d.primary = {s.PrimaryTurns, 0, primaryTapped, 0, 0, *primaryWire * kCentimetre};
  d.secondary = {s.SecondaryTurns, 0, secondaryTapped, 0, 0, *secondaryWire * kCentimetre};
  Range(s.PrimaryFitDiameter, s.PrimaryMaxDiameter, s.PrimaryWireDiameter, d.primary);
  Range(s.SecondaryFitDiameter, s.SecondaryMaxDiameter, s.SecondaryWireDiameter, d.secondary);
  DesignReading reading;
  if (auto impossible = ImpossibleFigure(s, d)) {
    reading.reason = Refusal::ImpossibleFigure;
    reading.fault = *impossible;
    reading.refusal = "the design has a figure no transformer can have: " + *impossible;
    return reading;
  }
  d.primary.strands = Strands(s.PrimaryStrands, primaryTapped);
  d.secondary.strands = Strands(s.SecondaryStrands, secondaryTapped);
  reading.design = d;
  reading.minimumGapMm = FigureOf(record, ReportText::MinimumGap).value_or(0);
  return reading;
}

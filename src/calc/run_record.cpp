/*
 * Reads a run's record back, as single figures and texts or as whole report lines. A compile-time
 * table gives the units of each text's numbers, which the run attaches while it records. For a
 * report line, AppendLineText fetches the wording and fills its placeholders from the line's
 * pieces, looking up repeated texts in the record. LineText and RecordLines are built on it, so
 * one record can be worded in another language or with another separator without a new run.
 */
#include "run_record.h"

#include <algorithm>
#include <iterator>

#include "number_text.h"
#include "typed_number.h"

namespace {

constexpr std::size_t kMostFigures = 2;

// The count is stored apart because None is a real entry: Permeability holds one number without a
// unit, while an unlisted text holds no number.
struct Units {
  ReportText text;
  std::array<FigureUnit, kMostFigures> units;
  std::size_t count;
};

// The numbers each line holds, by unit, as the wordings give them. A text not listed holds
// none.
using U = FigureUnit;
// The units stand in the order in which a stage passes its numbers; swapping two here would
// mislabel figures without any error.
constexpr Units kUnits[] = {
    {ReportText::CoreArea, {U::SquareCentimetre}, 1},
    {ReportText::PathLength, {U::Centimetre}, 1},
    {ReportText::WindingLength, {U::Centimetre}, 1},
    {ReportText::Frequency, {U::Kilohertz}, 1},
    {ReportText::PulseTime, {U::Microsecond}, 1},
    {ReportText::PauseTime, {U::Microsecond, U::None}, 2},
    {ReportText::PrimaryTurns, {U::Turns, U::Volt}, 2},
    {ReportText::SecondaryTurns, {U::Turns, U::Volt}, 2},
    {ReportText::PrimaryRange, {U::Millimetre, U::Millimetre}, 2},
    {ReportText::SecondaryRange, {U::Millimetre, U::Millimetre}, 2},
    {ReportText::PrimaryFit, {U::Millimetre, U::Millimetre}, 2},
    {ReportText::SecondaryFit, {U::Millimetre, U::Millimetre}, 2},
    {ReportText::PrimaryCurrent, {U::Ampere}, 1},
    {ReportText::SecondaryCurrent, {U::Ampere}, 1},
    {ReportText::PrimaryNeeded, {U::Millimetre}, 1},
    {ReportText::SecondaryNeeded, {U::Millimetre}, 1},
    {ReportText::PulseCurrent, {U::Ampere}, 1},
    {ReportText::SenseResistor, {U::Ohm}, 1},
    {ReportText::Permeability, {U::None}, 1},
    {ReportText::GappedPermeability, {U::None}, 1},
    {ReportText::MinimumGap, {U::Millimetre}, 1},
    {ReportText::MinimumGapInductance, {U::Millihenry}, 1},
    {ReportText::EnteredGap, {U::Millimetre}, 1},
    {ReportText::EnteredGapInductance, {U::Millihenry}, 1},
    {ReportText::UngappedInductance, {U::Millihenry}, 1},
    {ReportText::PrimaryWireLength, {U::Centimetre}, 1},
    {ReportText::SecondaryWireLength, {U::Centimetre}, 1},
};

// The same, found by the text's number.
constexpr std::array<Units, kReportTextCount> UnitsByText() {
  std::array<Units, kReportTextCount> byText{};
  // Every slot first gets its own text and a count of 0, which is what unlisted texts keep; the
  // loop after it overwrites the listed ones.
  for (std::size_t i = 0; i < kReportTextCount; ++i)
    byText[i] = {static_cast<ReportText>(i), {}, 0};
  for (const Units& entry : kUnits) byText[static_cast<std::size_t>(entry.text)] = entry;
  return byText;
}
constexpr auto kUnitsByText = UnitsByText();

// A named object with static lifetime, so that Caption can return a reference and Text a view to
// it without dangling.
const std::string kNoCaption;

}  // namespace

// Turns a label number into its place in kCaptionLabels. An unknown label gives the place one past
// the last, which Text reads as an empty caption.
ReadText ReadText::CaptionText(int label) {
  const auto slot = std::find(std::begin(kCaptionLabels), std::end(kCaptionLabels), label);
  return {Source::Caption, static_cast<std::uint8_t>(slot - std::begin(kCaptionLabels))};
}

LineFigures RecordLine::Figures() const {
  // Holds as many figures as a line holds pieces, so push_back can't run out of room here.
  LineFigures figures;
  for (const LinePiece& piece : pieces) {
    if (const auto* figure = std::get_if<ReportFigure>(&piece)) figures.push_back(*figure);
  }
  return figures;
}

bool RecordLine::Doubled() const {
  return std::any_of(pieces.begin(), pieces.end(), [](const LinePiece& piece) {
    const auto* mark = std::get_if<DoubledMark>(&piece);
    // A mark may be present but false, so finding one is not enough.
    return mark && mark->doubled;
  });
}

// Empty lines have no text and so never match. The pointer leads into the record's own storage and
// is good only until the record is refilled or destroyed.
const RecordLine* RunRecord::Find(ReportText text) const {
  const auto line = std::find_if(lines.begin(), lines.end(),
                                 [text](const RecordLine& l) { return l.text == text; });
  return line == lines.end() ? nullptr : &*line;
}

std::optional<long double> RunRecord::FirstFigure(ReportText text) const {
  const RecordLine* line = Find(text);
  if (!line) return std::nullopt;
  for (const LinePiece& piece : line->pieces) {
    // Only the first line of that text is searched: if it holds no figure the result is empty,
    // even if a later line of the same text has one.
    if (const auto* figure = std::get_if<ReportFigure>(&piece)) return figure->value;
  }
  return std::nullopt;
}

const std::string& RunRecord::Caption(int label) const {
  const auto slot = std::find(std::begin(kCaptionLabels), std::end(kCaptionLabels), label);
  if (slot == std::end(kCaptionLabels)) return kNoCaption;
  return captions[static_cast<std::size_t>(slot - std::begin(kCaptionLabels))];
}

std::string_view RunRecord::Text(ReadText text) const {
  switch (text.source) {
    case ReadText::Source::Field:
      // Both branches are lasting strings, so no temporary is made and the returned view stays
      // valid while the record is unchanged.
      return text.index < fields.size() ? fields[text.index] : kNoCaption;
    case ReadText::Source::Caption:
      return text.index < captions.size() ? captions[text.index] : kNoCaption;
    case ReadText::Source::ModeName:
      return modeName;
  }
  return kNoCaption;
}

std::span<const FigureUnit> FigureUnitsOf(ReportText text) {
  const Units& entry = kUnitsByText[static_cast<std::size_t>(text)];
  // The span points into the static table and never expires; for an unlisted text it is empty.
  return {entry.units.data(), entry.count};
}

void AppendLineText(std::string& text, const RunRecord& record, const RecordLine& line,
                    Language language, std::string_view decimalSeparator) {
  // The empty line before a warning has no wording and adds nothing.
  if (!line.text) return;
  const std::string_view wording = ReportWording(*line.text, language, record.converterMode);
  // A placeholder without a piece, or with an empty one, reads as nothing.
  AppendReportLine(text, wording, [&](std::size_t index, std::string& to) {
    if (index >= line.pieces.size()) return;
    const LinePiece& piece = line.pieces[index];
    if (const auto* figure = std::get_if<ReportFigure>(&piece)) {
      // The value was rounded when the stage recorded it; only its separator is chosen here.
      AppendNumberText(to, figure->value, decimalSeparator);
    } else if (const auto* read = std::get_if<ReadText>(&piece)) {
      // The Russian report repeats a field as typed; a page in another language writes a
      // decimal field with its own separator, as it writes its figures.
      if (read->source == ReadText::Source::Field && language != Language::Russian) {
        AppendTypedNumber(to, record.Text(*read), decimalSeparator);
      } else {
        // Captions and the mode name are repeated as recorded, so they stay in the run's language
        // even when the line is worded in another.
        to += record.Text(*read);
      }
    } else if (std::get<DoubledMark>(piece).doubled) {
      // A false mark writes nothing, which leaves its placeholder empty.
      to += ReportWording(ReportText::DoubledMarker, language);
    }
  });
}

std::string LineText(const RunRecord& record, const RecordLine& line, Language language,
                     std::string_view decimalSeparator) {
  std::string text;
  AppendLineText(text, record, line, language, decimalSeparator);
  return text;
}

std::vector<std::string> RecordLines(const RunRecord& record) {
  return RecordLines(record, record.language, record.decimalSeparator);
}

std::vector<std::string> RecordLines(const RunRecord& record, Language language,
                                     const std::string& decimalSeparator) {
  std::vector<std::string> lines;
  lines.reserve(record.lines.size());
  for (const RecordLine& line : record.lines) {
    // An empty line becomes an empty string, so positions in the result match those in
    // record.lines.
    lines.push_back(LineText(record, line, language, decimalSeparator));
  }
  return lines;
}

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "calc_view.h"
#include "language.h"
#include "report_text.h"

// What a calculation run leaves besides its report: every line as data (which line it is,
// the numbers in it as the report rounds them, with their units, and the texts it repeats),
// the colour, how the run ended and what it read. The report's lines are made from it, in
// the run's language and with its separator; a reader takes the numbers from here and never
// reads them back out of the text.

// The unit of a number in a report line, as the line gives it.
enum class FigureUnit : std::uint8_t {
  None,  // a permeability, a duty cycle
  Millimetre,
  Centimetre,
  SquareCentimetre,
  Microsecond,
  Kilohertz,
  Turns,
  Volt,
  Ampere,
  Ohm,
  Millihenry,
};

// A number of a line: the value the line prints, rounded as printed, at the calculation's
// extended precision.
struct ReportFigure {
  long double value = 0;
  FigureUnit unit = FigureUnit::None;
};

// The "2*" before the wire length of a centre-tapped winding, present or not.
struct DoubledMark {
  bool doubled = false;
};

// One piece put into a line's wording: a number, a text repeated as the window shows it (a
// caption, a field as typed), or the doubling mark.
using LinePiece = std::variant<ReportFigure, std::string, DoubledMark>;

struct RecordLine {
  std::optional<ReportText> text;  // nothing: the empty line before a warning
  std::vector<LinePiece> pieces;   // in the order of the wording's placeholders

  // The line's numbers in order.
  std::vector<ReportFigure> Figures() const;
  // Whether the line carries the doubling mark.
  bool Doubled() const;
};

// How a run ended: all stages ran, the error block of missing or unusable input was
// written, or a field text that is not a number or an arithmetic fault stopped it.
enum class RunEnd : std::uint8_t { Completed, ErrorBlock, Fault };

struct RunRecord {
  std::uint8_t coreKind = 0;
  std::uint8_t converterMode = 0;
  Language language = Language::Russian;  // of the lines as the run wrote them
  std::string decimalSeparator = ",";
  std::array<std::string, kFieldCount> fields;      // Edit1 to Edit14 as the run read them
  std::array<std::string, kCaptionCount> captions;  // in the order of kCaptionLabels
  std::vector<RecordLine> lines;
  ReportColor color = ReportColor::Navy;
  RunEnd end = RunEnd::Completed;
  std::string fault;  // the fault's message, whole, for RunEnd::Fault

  // The first line of that text, or nullptr.
  const RecordLine* Find(ReportText text) const;
  // The first number of the first line of that text.
  std::optional<long double> FirstFigure(ReportText text) const;
  // A caption the run read, by label number; empty for another label.
  const std::string& Caption(int label) const;
};

// The units of the numbers a line of that text holds, in order.
std::span<const FigureUnit> FigureUnitsOf(ReportText text);

// The line as the report writes it, in `language` with `decimalSeparator` in its numbers,
// worded for the run's converter mode.
std::string LineText(const RecordLine& line, Language language, const std::string& decimalSeparator,
                     std::uint8_t converterMode = kAnyConverterMode);

// Every line of the record, in the run's language and separator unless others are asked.
std::vector<std::string> RecordLines(const RunRecord& record);
std::vector<std::string> RecordLines(const RunRecord& record, Language language,
                                     const std::string& decimalSeparator);

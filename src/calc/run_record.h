#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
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

// A text the run read, repeated in a line as the window shows it: a field as typed, a
// caption beside a field, or the converter mode's name as the header gives it. The text
// itself stays in the record; the line names it.
struct ReadText {
  enum class Source : std::uint8_t { Field, Caption, ModeName };
  Source source = Source::Field;
  std::uint8_t index = 0;  // a field's number less one, a caption's place in kCaptionLabels

  static constexpr ReadText FieldText(int field) {
    return {Source::Field, static_cast<std::uint8_t>(field - 1)};
  }
  static ReadText CaptionText(int label);
  static constexpr ReadText ModeName() { return {Source::ModeName, 0}; }
};

// One piece put into a line's wording: a number, a text the run read, or the doubling mark.
using LinePiece = std::variant<ReportFigure, ReadText, DoubledMark>;

// Up to `Capacity` values held in place, in the order they were added: a line's pieces, a
// run's lines. A run fills them without asking for memory.
template <typename T, std::size_t Capacity>
class FixedList {
 public:
  static constexpr std::size_t capacity() { return Capacity; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const T* data() const { return items_.data(); }
  const T* begin() const { return items_.data(); }
  const T* end() const { return items_.data() + size_; }
  T* begin() { return items_.data(); }
  T* end() { return items_.data() + size_; }
  const T& operator[](std::size_t i) const { return items_[i]; }
  const T& front() const { return items_[0]; }
  const T& back() const { return items_[size_ - 1]; }
  T& back() { return items_[size_ - 1]; }
  void clear() { size_ = 0; }
  // Adds at the end; past the capacity, which no run reaches, throws std::length_error.
  void push_back(const T& item) { grow() = item; }
  // Adds a value-initialised element at the end and gives it to fill in place.
  T& emplace_back() { return grow() = T{}; }
  // Adds an element at the end as an earlier one left its place, for the caller to set
  // every part of.
  T& grow() {
    if (size_ == Capacity) throw std::length_error("FixedList: capacity exceeded");
    return items_[size_++];
  }

  friend bool operator==(const FixedList& a, const FixedList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  std::array<T, Capacity> items_{};
  std::size_t size_ = 0;
};

// The most pieces a wording has placeholders for, and the most figures a line holds.
inline constexpr std::size_t kMostPieces = 2;
using LineFigures = FixedList<ReportFigure, kMostPieces>;

struct RecordLine {
  std::optional<ReportText> text;            // nothing: the empty line before a warning
  FixedList<LinePiece, kMostPieces> pieces;  // in the order of the wording's placeholders

  // The line's numbers in order.
  LineFigures Figures() const;
  // Whether the line carries the doubling mark.
  bool Doubled() const;
};

// The longest report: header, core, four dimensions and the three core figures (9); timing
// and turns (5); the warning that the core burns out with the two fitting diameters (4);
// the two currents and the diameters needed (5); the flyback's figures with the small-gap
// warning (11); the two wire lengths (2). 36 lines; an error block ends a run sooner.
inline constexpr std::size_t kMostReportLines = 36;
using RunLines = FixedList<RecordLine, kMostReportLines>;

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
  std::string modeName;  // the converter mode as the header names it, in the run's language
  RunLines lines;
  ReportColor color = ReportColor::Navy;
  RunEnd end = RunEnd::Completed;
  std::string fault;  // the fault's message, whole, for RunEnd::Fault

  // The first line of that text, or nullptr.
  const RecordLine* Find(ReportText text) const;
  // The first number of the first line of that text.
  std::optional<long double> FirstFigure(ReportText text) const;
  // A caption the run read, by label number; empty for another label.
  const std::string& Caption(int label) const;
  // A field as the run read it, by number, 1 to 14.
  const std::string& Field(int field) const { return fields[static_cast<std::size_t>(field - 1)]; }
  // The text a line repeats.
  std::string_view Text(ReadText text) const;
};

// The units of the numbers a line of that text holds, in order.
std::span<const FigureUnit> FigureUnitsOf(ReportText text);

// The line as the report writes it, in `language` with `decimalSeparator` in its numbers,
// worded for the record's converter mode; the texts it repeats come from the record.
std::string LineText(const RunRecord& record, const RecordLine& line, Language language,
                     std::string_view decimalSeparator);
// The same text added to the end of `text`.
void AppendLineText(std::string& text, const RunRecord& record, const RecordLine& line,
                    Language language, std::string_view decimalSeparator);

// Every line of the record, in the run's language and separator unless others are asked.
std::vector<std::string> RecordLines(const RunRecord& record);
std::vector<std::string> RecordLines(const RunRecord& record, Language language,
                                     const std::string& decimalSeparator);

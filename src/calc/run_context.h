#pragma once

#include <cstdint>
#include <string>

#include "calc_state.h"
#include "calc_view.h"
#include "extended.h"
#include "language.h"
#include "number_text.h"
#include "report_text.h"
#include "run_record.h"

// A piece a stage puts into a line: a number as the line prints it (its unit comes from the
// line's text), a text repeated as read, or the doubling mark.
struct SaidPiece {
  LinePiece piece;

  SaidPiece(Ext value) : piece(ReportFigure{value.value(), FigureUnit::None}) {}
  SaidPiece(double value) : SaidPiece(Ext(value)) {}
  SaidPiece(long double value) : SaidPiece(Ext(value)) {}
  SaidPiece(ReadText text) : piece(text) {}
  SaidPiece(DoubledMark mark) : piece(mark) {}
};

// What every stage of a run works with.
struct RunContext {
  CalcView& view;
  std::uint8_t coreKind;
  std::uint8_t converterMode;
  CalcState& state;
  const std::string& decimalSeparator;
  Language language = Language::Russian;  // of the report's texts
  RunRecord& record;                      // where the lines are kept as data
  bool linesAsText = true;                // false: the lines go into the record only
  std::string& lineText;                  // a line's text as it goes to the view

  // A field's text as the run read it at its start, 1 to 14.
  const std::string& Field(int field) const { return record.Field(field); }

  // The empty line before a warning.
  void BlankLine() const;
  // A line of the report in the run's language, with its pieces in place.
  void Say(ReportText text, std::initializer_list<SaidPiece> pieces = {}) const;
  void SetColor(ReportColor color) const;
};

// Starts `record` for a run: what the run is asked for, and the fields and captions as the
// view holds them, which the stages read from here. A record used before keeps its storage.
void StartRecord(RunRecord& record, const CalcView& view, std::uint8_t coreKind,
                 std::uint8_t converterMode, const std::string& decimalSeparator,
                 Language language);

// How a stage ends: the run goes on with the next stage, or with the error block.
enum class StageEnd { Next, ErrorBlock };

// Rounds to a step of 10^-n: round(x × scale) × step, for example scale 1000, step 0.001.
inline Ext RoundTo(Ext x, Ext scale, Ext step) {
  return Round(x * scale) * step;
}

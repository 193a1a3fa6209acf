/*
 * Drives one calculation: the inputs and captions are copied from the view into the record, then
 * the stages run in a fixed order and report through RunContext. Say and BlankLine put their line
 * into the record as data and, when linesAsText is set, also hand its text to the view. The entry
 * points share Run and differ in the record, language, separator and that flag. A CalcError marks
 * the record as faulted and still reaches the caller.
 */
#include "run_calculation.h"

#include <cctype>
#include <string_view>

#include "calc_error.h"
#include "converter_modes.h"
#include "stages.h"

namespace {

// The inputs and captions the run reads, as the view holds them at its start; each text
// goes into the record's own storage, which it keeps from run to run.
void NoteInputs(const CalcView& view, RunRecord& record) {
  for (std::size_t i = 0; i < record.fields.size(); ++i) {
    // Fields are numbered from 1 and the array from 0, so fields[0] takes field 1 and fields[13]
    // field 14.
    view.CopyFieldText(static_cast<int>(i) + 1, record.fields[i]);
  }
  for (std::size_t i = 0; i < record.captions.size(); ++i) {
    view.CopyCaptionText(kCaptionLabels[i], record.captions[i]);
  }
}

// The mode as the header names it: the caption of Label16. English names the double-ended
// variants by their menu captions after "Double-ended", which the short caption leaves out.
void NoteModeName(RunRecord& record) {
  const ConverterModeRow* mode = FindConverterMode(record.converterMode);
  if (record.language != Language::English || !mode || mode->place != MenuPlace::ForwardSubmenu) {
    record.modeName = record.Caption(kCaptionModeName);
    return;
  }
  constexpr std::string_view kDoubleEnded = "Double-ended, ";
  record.modeName = kDoubleEnded;
  record.modeName += mode->menuCaption.In(record.language);
  // The prefix is 14 characters long, so index 14 is the caption's first letter, lowered because
  // it now follows a comma. The cast to unsigned char keeps a negative char out of tolower, where
  // it would be undefined.
  char& first = record.modeName[kDoubleEnded.size()];
  first = static_cast<char>(std::tolower(static_cast<unsigned char>(first)));
}

}  // namespace

void StartRecord(RunRecord& record, const CalcView& view, std::uint8_t coreKind,
                 std::uint8_t converterMode, const std::string& decimalSeparator,
                 Language language) {
  record.coreKind = coreKind;
  record.converterMode = converterMode;
  record.language = language;
  record.decimalSeparator = decimalSeparator;
  record.lines.clear();
  record.color = ReportColor::Navy;
  record.end = RunEnd::Completed;
  record.fault.clear();
  NoteInputs(view, record);
  // Must come last: it reads the language, the mode and the captions stored above.
  NoteModeName(record);
}

namespace {

// Missing or unusable input: two red lines, then straight on to the wire lengths.
void ErrorBlock(const RunContext& run) {
  run.SetColor(ReportColor::Red);
  run.Say(ReportText::MissingInput);
  run.Say(ReportText::InvalidInput);
}

RunEnd Stages(const RunContext& run) {
  const CalcState& state = run.state;
  run.Say(ReportText::Header, {ReadText::ModeName()});
  ReadCommonInputs(run);
  const bool inputsGiven =
      !(state.PrimaryVoltage == 0 || state.SecondaryVoltage == 0 || state.PrimaryTurns == 0);
  RunEnd end = RunEnd::Completed;
  // The order matters: zero inputs keep TimingAndTurns from dividing by a zero primary voltage,
  // and CoreGeometry has to succeed before the timing uses the core's area.
  if (inputsGiven && CoreGeometry(run) == StageEnd::Next && TimingAndTurns(run) == StageEnd::Next) {
    WireSizing(run);
    if (IsFlyback(run.converterMode)) FlybackGap(run);
  } else {
    ErrorBlock(run);
    end = RunEnd::ErrorBlock;
  }
  WireLength(run);
  return end;
}

}  // namespace

void RunContext::BlankLine() const {
  if (linesAsText) view.AddLine(std::string());
  // emplace_back resets the slot, so no text or pieces of an earlier run survive in it; an unset
  // text is what marks the empty line.
  record.lines.emplace_back();
}

void RunContext::Say(ReportText text, std::initializer_list<SaidPiece> pieces) const {
  // grow returns the slot with its old contents, hence both text and pieces are set anew here.
  RecordLine& line = record.lines.grow();
  line.text = text;
  line.pieces.clear();
  const std::span<const FigureUnit> units = FigureUnitsOf(text);
  std::size_t figure = 0;
  for (const SaidPiece& said : pieces) {
    // The reference is to the piece inside the record, so the unit set below lands there and not
    // in the caller's list.
    LinePiece& piece = line.pieces.grow() = said.piece;
    if (auto* number = std::get_if<ReportFigure>(&piece); number && figure < units.size()) {
      // Units are counted by figures, not by pieces: a ReadText or a mark uses none up. For
      // PauseTime the first number gets Microsecond, the second None.
      number->unit = units[figure++];
    }
  }
  if (linesAsText) {
    lineText.clear();
    AppendLineText(lineText, record, line, language, decimalSeparator);
    view.AddLine(lineText);
  }
}

void RunContext::SetColor(ReportColor color) const {
  view.SetReportColor(color);
  record.color = color;
}

namespace {

void Run(CalcView& view, std::uint8_t coreKind, std::uint8_t converterMode, CalcState& state,
         RunRecord& record, const std::string& decimalSeparator, Language language,
         bool linesAsText) {
  StartRecord(record, view, coreKind, converterMode, decimalSeparator, language);
  // Kept per thread so that its storage serves later lines and runs; Say clears it before each
  // use.
  thread_local std::string lineText;
  const RunContext run{view,     coreKind, converterMode, state,   decimalSeparator,
                       language, record,   linesAsText,   lineText};
  view.ShowResults();
  view.ClearReport();
  run.SetColor(ReportColor::Navy);
  try {
    record.end = Stages(run);
  } catch (const CalcError& error) {
    // The lines recorded before the fault stay, and the same exception goes on to the caller.
    record.end = RunEnd::Fault;
    record.fault = error.message();
    throw;
  }
}

}  // namespace

void RunCalculation(CalcView& view, std::uint8_t coreKind, std::uint8_t converterMode,
                    CalcState& state, RunRecord& record, const std::string& decimalSeparator,
                    Language language) {
  Run(view, coreKind, converterMode, state, record, decimalSeparator, language, true);
}

void RecordCalculation(CalcView& view, std::uint8_t coreKind, std::uint8_t converterMode,
                       CalcState& state, RunRecord& record) {
  // The temporary string made from the comma lives until Run returns, as the reference held in
  // RunContext requires.
  Run(view, coreKind, converterMode, state, record, ",", Language::Russian, false);
}

void RunCalculation(CalcView& view, std::uint8_t coreKind, std::uint8_t converterMode,
                    CalcState& state, const std::string& decimalSeparator, Language language) {
  RunRecord record;
  RunCalculation(view, coreKind, converterMode, state, record, decimalSeparator, language);
}

#include "run_calculation.h"

#include <cctype>

#include "calc_error.h"
#include "converter_modes.h"
#include "stages.h"

namespace {

// Missing or unusable input: two red lines, then straight on to the wire lengths.
void ErrorBlock(const RunContext& run) {
  run.SetColor(ReportColor::Red);
  run.Say(ReportText::MissingInput);
  run.Say(ReportText::InvalidInput);
}

// The inputs and captions the run reads, as the view holds them at its start.
void NoteInputs(const CalcView& view, RunRecord& record) {
  for (std::size_t i = 0; i < record.fields.size(); ++i) {
    record.fields[i] = view.FieldText(static_cast<int>(i) + 1);
  }
  for (std::size_t i = 0; i < record.captions.size(); ++i) {
    record.captions[i] = view.CaptionText(kCaptionLabels[i]);
  }
}

// The mode as the header names it: the caption of Label16. English names the double-ended
// variants by their menu captions after "double-ended", which the short caption leaves out.
std::string HeaderModeName(const CalcView& view, std::uint8_t converterMode, Language language) {
  const ConverterModeRow* mode = FindConverterMode(converterMode);
  if (language != Language::English || !mode || mode->place != MenuPlace::ForwardSubmenu) {
    return view.CaptionText(kCaptionModeName);
  }
  std::string caption = mode->menuCaption.In(language);
  caption.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(caption.front())));
  return "Double-ended, " + caption;
}

RunEnd Stages(const RunContext& run) {
  const CalcState& state = run.state;
  run.Say(ReportText::Header, {HeaderModeName(run.view, run.converterMode, run.language)});
  ReadCommonInputs(run);
  const bool inputsGiven =
      !(state.PrimaryVoltage == 0 || state.SecondaryVoltage == 0 || state.PrimaryTurns == 0);
  RunEnd end = RunEnd::Completed;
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
  if (record) record->lines.push_back({});
}

void RunContext::Say(ReportText text, std::initializer_list<SaidPiece> pieces) const {
  RecordLine line{text, {}};
  line.pieces.reserve(pieces.size());
  const std::span<const FigureUnit> units = FigureUnitsOf(text);
  std::size_t figure = 0;
  for (const SaidPiece& said : pieces) {
    line.pieces.push_back(said.piece);
    if (auto* number = std::get_if<ReportFigure>(&line.pieces.back());
        number && figure < units.size()) {
      number->unit = units[figure++];
    }
  }
  if (linesAsText) view.AddLine(LineText(line, language, decimalSeparator, converterMode));
  if (record) record->lines.push_back(std::move(line));
}

void RunContext::SetColor(ReportColor color) const {
  view.SetReportColor(color);
  if (record) record->color = color;
}

namespace {

void Run(CalcView& view, std::uint8_t coreKind, std::uint8_t converterMode, CalcState& state,
         RunRecord& record, const std::string& decimalSeparator, Language language,
         bool linesAsText) {
  record = RunRecord{};
  record.coreKind = coreKind;
  record.converterMode = converterMode;
  record.language = language;
  record.decimalSeparator = decimalSeparator;
  NoteInputs(view, record);
  const RunContext run{view,     coreKind, converterMode, state, decimalSeparator,
                       language, &record,  linesAsText};
  view.ShowResults();
  view.ClearReport();
  run.SetColor(ReportColor::Navy);
  try {
    record.end = Stages(run);
  } catch (const CalcError& error) {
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
  Run(view, coreKind, converterMode, state, record, ",", Language::Russian, false);
}

void RunCalculation(CalcView& view, std::uint8_t coreKind, std::uint8_t converterMode,
                    CalcState& state, const std::string& decimalSeparator, Language language) {
  RunRecord record;
  RunCalculation(view, coreKind, converterMode, state, record, decimalSeparator, language);
}

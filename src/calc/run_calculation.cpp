#include "run_calculation.h"

#include <cctype>

#include "converter_modes.h"
#include "stages.h"

namespace {

// Missing or unusable input: two red lines, then straight on to the wire lengths.
void ErrorBlock(const RunContext& run) {
  run.view.SetReportColor(ReportColor::Red);
  run.Say(ReportText::MissingInput);
  run.Say(ReportText::InvalidInput);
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
  return "double-ended, " + caption;
}

}  // namespace

void RunCalculation(CalcView& view, std::uint8_t coreKind, std::uint8_t converterMode,
                    CalcState& state, const std::string& decimalSeparator, Language language) {
  const RunContext run{view, coreKind, converterMode, state, decimalSeparator, language};
  view.ShowResults();
  view.ClearReport();
  view.SetReportColor(ReportColor::Navy);
  run.Say(ReportText::Header, {HeaderModeName(view, converterMode, language)});

  ReadCommonInputs(run);
  const bool inputsGiven =
      !(state.PrimaryVoltage == 0 || state.SecondaryVoltage == 0 || state.PrimaryTurns == 0);
  if (inputsGiven && CoreGeometry(run) == StageEnd::Next && TimingAndTurns(run) == StageEnd::Next) {
    WireSizing(run);
    if (IsFlyback(converterMode)) FlybackGap(run);
  } else {
    ErrorBlock(run);
  }
  WireLength(run);
}

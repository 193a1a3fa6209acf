#include "run_calculation.h"

#include "converter_modes.h"
#include "stages.h"

namespace {

// Missing or unusable input: two red lines, then straight on to the wire lengths.
void ErrorBlock(const RunContext& run) {
  run.view.SetReportColor(ReportColor::Red);
  run.Say(ReportText::MissingInput);
  run.Say(ReportText::InvalidInput);
}

}  // namespace

void RunCalculation(CalcView& view, std::uint8_t coreKind, std::uint8_t converterMode,
                    CalcState& state, const std::string& decimalSeparator, Language language) {
  const RunContext run{view, coreKind, converterMode, state, decimalSeparator, language};
  view.ShowResults();
  view.ClearReport();
  view.SetReportColor(ReportColor::Navy);
  run.Say(ReportText::Header, {view.CaptionText(kCaptionModeName)});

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

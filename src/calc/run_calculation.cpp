#include "run_calculation.h"

void RunCalculation(CalcView& view, std::uint8_t, std::uint8_t, CalcState&, const std::string&) {
  view.ShowResults();
  view.ClearReport();
  view.SetReportColor(ReportColor::Navy);
  view.AddLine("Режим работы преобразователя: " + view.CaptionText(16));
}

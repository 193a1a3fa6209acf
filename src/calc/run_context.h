#pragma once

#include <cstdint>
#include <string>

#include "calc_state.h"
#include "calc_view.h"
#include "extended.h"
#include "language.h"
#include "number_text.h"
#include "report_text.h"

// What every stage of a run works with.
struct RunContext {
  CalcView& view;
  std::uint8_t coreKind;
  std::uint8_t converterMode;
  CalcState& state;
  const std::string& decimalSeparator;
  Language language = Language::Russian;  // of the report's texts

  // The report text of a number.
  std::string Num(Ext value) const { return NumberText(value.value(), decimalSeparator); }
  void Line(const std::string& line) const { view.AddLine(line); }
  // A line of the report in the run's language, with its pieces in place.
  void Say(ReportText text, std::initializer_list<std::string_view> pieces = {}) const {
    view.AddLine(ReportLine(text, language, pieces));
  }
};

// How a stage ends: the run goes on with the next stage, or with the error block.
enum class StageEnd { Next, ErrorBlock };

// Rounds to a step of 10^-n: round(x × scale) × step, for example scale 1000, step 0.001.
inline Ext RoundTo(Ext x, Ext scale, Ext step) {
  return Round(x * scale) * step;
}

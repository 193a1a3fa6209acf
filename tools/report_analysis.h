#pragma once

#include <QStringList>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis.h"
#include "analysis_rows.h"
#include "calc_state.h"
#include "command_line.h"
#include "language.h"
#include "run_record.h"

// The loss analysis of vusko2-report:
//
//   --analysis --material NAME [--core NAME] [--ambient C] [--core-temperature C]
//              [--loss-data measured|maker|fit] [--max-core-temperature C]
//
// --loss-data takes the figures from that kind of loss data only (by default the material's
// measured losses, else its makers' curves, else the fits); --max-core-temperature is the
// hottest the core may be for the verdict "ok" (100 °C unless given).
// --core-temperature takes the losses at that core temperature instead of the thermal
// estimate (as data sheets compare them, at 100 °C); the temperature rise is still given.
// After each file's report it prints one line per figure, "analysis: KEY=VALUE", with SI
// units (wire diameters and skin depth in mm, as their keys say) and numbers with a point.
// --core is the catalogue's option: the files run with that core's dimensions, and the
// analysis takes its effective volume and cross-section.
class ReportAnalysis {
 public:
  // The analysis the command line asks for. Gives nullopt and leaves `error` empty
  // when it asks for none, and nullopt with a message when its options are wrong (an unknown
  // material or core, an ambient temperature that is not a number). A refused core and a ring
  // by its designation are told in `language`.
  static std::optional<ReportAnalysis> From(const CommandLine& line, std::string& error,
                                            Language language);

  // The figures of one file's run from the state it left and its record, in a fixed order,
  // or the one row "none" saying why there is no analysis.
  std::vector<AnalysisRow> Rows(const CalcState& state, const RunRecord& record) const;

 private:
  Material material_;
  std::optional<CoreInput> core_;
  std::vector<WireSize> wires_;
  double ambientC_ = 25;
  std::optional<double> coreTemperatureC_;  // fixed by the user: no thermal estimate
  AnalysisChoices choices_;
};

// Reads --loss-data and --max-core-temperature into `choices`; false with a message for a bad
// value.
bool ParseAnalysisChoices(const std::optional<QString>& lossData,
                          const std::optional<QString>& maxCoreTemperature,
                          AnalysisChoices& choices, std::string& error);

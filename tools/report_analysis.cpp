/*
 * Turns the command line's analysis options into a ready object, then gives each calculated file
 * its rows of loss figures. From checks the options in a fixed order and stops at the first bad
 * one, so one message comes back at a time. Rows reads the design out of the state and record a
 * run left behind, so it has to follow that run, and it changes nothing in the object, which
 * therefore serves file after file.
 */
#include "report_analysis.h"

#include <cmath>

#include "catalogue_inputs.h"
#include "catalogue_resource.h"
#include "design_from_run.h"
#include "design_limits.h"
#include "ring_name.h"

namespace {

constexpr const char* kFaultRefusal = "the calculation ended with a fault";

}  // namespace

// An option that is absent leaves its field in `choices` as the caller had it. The loss data is
// stored before the temperature is checked, so after false `choices` may be partly changed.
bool ParseAnalysisChoices(const std::optional<QString>& lossData,
                          const std::optional<QString>& maxCoreTemperature,
                          AnalysisChoices& choices, std::string& error) {
  if (lossData) {
    const auto choice = LossDataChoiceNamed(lossData->toStdString());
    if (!choice) {
      error = "--loss-data takes measured, maker, fit or preferred, not " + lossData->toStdString();
      return false;
    }
    choices.lossData = *choice;
  }
  if (maxCoreTemperature) {
    bool ok = false;
    const double value = maxCoreTemperature->toDouble(&ok);
    // Text that is not a number goes in as NaN, so one range check and one message cover both
    // kinds of bad value.
    if (auto beyond = BeyondLimit("the maximum core temperature", "°C", ok ? value : std::nan(""),
                                  kLeastMaxCoreC, kMostMaxCoreC)) {
      error = *beyond;
      return false;
    }
    choices.maxCoreTemperatureC = value;
  }
  return true;
}

std::optional<ReportAnalysis> ReportAnalysis::From(const CommandLine& line, std::string& error,
                                                   Language language) {
  // `error` stays untouched here: the caller tells "no analysis asked for" from "wrong options" by
  // whether it is empty.
  if (line.Mode() != ToolMode::Analysis) return std::nullopt;
  const auto material = line.Value("--material");
  const auto core = line.Value("--core");
  const auto ambient = line.Value("--ambient");
  const auto coreTemperature = line.Value("--core-temperature");
  const auto lossData = line.Value("--loss-data");
  const auto maxCore = line.Value("--max-core-temperature");
  if (!material) {
    error = "--analysis needs --material NAME";
    return std::nullopt;
  }
  ReportAnalysis analysis;
  const Catalogue& catalogue = BuiltInCatalogue();
  const Material* found = catalogue.FindMaterial(material->toStdString());
  if (!found) {
    error = "unknown material " + material->toStdString() + " (--list-materials lists them)";
    return std::nullopt;
  }
  analysis.material_ = *found;
  if (core) {
    // Any core --core takes: the catalogue's, or a ring by its designation.
    const CoreLookup found = LookUpCore(catalogue, core->toStdString(), language);
    if (!found.core) {
      error = found.error;
      return std::nullopt;
    }
    analysis.core_ = CoreInputOf(*found.core);
    // An empty core_ also stands for "no --core given", so going on here would pass a named core
    // off as none.
    if (!analysis.core_) {
      error = "the catalogue gives no effective volume for " + found.core->name;
      return std::nullopt;
    }
  }
  if (ambient) {
    bool ok = false;
    analysis.ambientC_ = ambient->toDouble(&ok);
    if (!ok) {
      error = "the ambient temperature is not a number: " + ambient->toStdString();
      return std::nullopt;
    }
    if (auto refusal = AmbientRefusal(analysis.ambientC_)) {
      error = *refusal;
      return std::nullopt;
    }
  }
  // Without this option the field stays empty, which leaves the core temperature to the thermal
  // estimate.
  if (coreTemperature) {
    bool ok = false;
    analysis.coreTemperatureC_ = coreTemperature->toDouble(&ok);
    if (!ok) {
      error = "the core temperature is not a number: " + coreTemperature->toStdString();
      return std::nullopt;
    }
    if (auto refusal = CoreTemperatureRefusal(*analysis.coreTemperatureC_)) {
      error = *refusal;
      return std::nullopt;
    }
  }
  if (!ParseAnalysisChoices(lossData, maxCore, analysis.choices_, error)) return std::nullopt;
  analysis.wires_ = StandardWires(catalogue);
  return analysis;
}

std::vector<AnalysisRow> ReportAnalysis::Rows(const CalcState& state,
                                              const RunRecord& record) const {
  const DesignReading reading = ReadDesign(state, record);
  if (!reading.design) {
    // A fault's message is the report's own "failure:" line.
    return {RefusalRow(reading.reason == Refusal::Fault ? kFaultRefusal : reading.refusal)};
  }
  return AnalysisRows(Analyse(*reading.design, material_, core_, wires_, ambientC_,
                              coreTemperatureC_, StrandAdvice::Give, choices_));
}

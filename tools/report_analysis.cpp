#include "report_analysis.h"

#include <cmath>

#include "catalogue_inputs.h"
#include "catalogue_resource.h"
#include "design_from_run.h"
#include "design_limits.h"
#include "ring_name.h"

namespace {

constexpr const char* kFaultRefusal = "the calculation ended with a fault";

enum class Take { Remove, Keep };

// Where the options end: at "--", after which every argument is a file.
qsizetype OptionsEnd(const QStringList& arguments) {
  const qsizetype end = arguments.indexOf(QStringLiteral("--"));
  return end < 0 ? arguments.size() : end;
}

// Whether the flag is among the options; removes it.
bool TakeFlag(QStringList& arguments, const QString& flag) {
  bool found = false;
  for (qsizetype i = 1; i < OptionsEnd(arguments);) {
    if (arguments[i] != flag) {
      ++i;
      continue;
    }
    arguments.removeAt(i);
    found = true;
  }
  return found;
}

// The value after an option, given as "--name VALUE" or "--name=VALUE"; removes both unless
// told to keep them.
std::optional<QString> TakeValue(QStringList& arguments, const QString& name, bool& missing,
                                 Take take = Take::Remove) {
  const qsizetype end = OptionsEnd(arguments);
  for (qsizetype i = 1; i < end; ++i) {
    const bool joined = arguments[i].startsWith(name + "=");
    if (!joined && arguments[i] != name) continue;
    if (!joined && i + 1 >= end) {
      missing = true;
      return std::nullopt;
    }
    const QString value = joined ? arguments[i].mid(name.size() + 1) : arguments[i + 1];
    if (take == Take::Remove) arguments.remove(i, joined ? 1 : 2);
    return value;
  }
  return std::nullopt;
}

}  // namespace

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
    if (auto beyond = BeyondLimit("the maximum core temperature", "°C", ok ? value : std::nan(""),
                                  kLeastMaxCoreC, kMostMaxCoreC)) {
      error = *beyond;
      return false;
    }
    choices.maxCoreTemperatureC = value;
  }
  return true;
}

std::optional<ReportAnalysis> ReportAnalysis::Take(QStringList& arguments, std::string& error,
                                                   Language language) {
  const bool enabled = TakeFlag(arguments, QStringLiteral("--analysis"));
  bool missing = false;
  const auto material = TakeValue(arguments, QStringLiteral("--material"), missing);
  const auto core = TakeValue(arguments, QStringLiteral("--core"), missing, Take::Keep);
  const auto ambient = TakeValue(arguments, QStringLiteral("--ambient"), missing);
  const auto coreTemperature = TakeValue(arguments, QStringLiteral("--core-temperature"), missing);
  const auto lossData = TakeValue(arguments, QStringLiteral("--loss-data"), missing);
  const auto maxCore = TakeValue(arguments, QStringLiteral("--max-core-temperature"), missing);
  if (missing) {
    error = "an analysis option lacks its value";
    return std::nullopt;
  }
  if (!enabled) {
    if (material || ambient || coreTemperature || lossData || maxCore)
      error =
          "--material, --ambient, --core-temperature, --loss-data and --max-core-temperature "
          "need --analysis";
    return std::nullopt;
  }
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

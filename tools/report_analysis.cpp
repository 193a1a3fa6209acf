#include "report_analysis.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "catalogue_inputs.h"
#include "catalogue_resource.h"
#include "design_from_run.h"
#include "design_limits.h"
#include "ring_name.h"

namespace {

constexpr int kSignificantDigits = 6;
// The decimal exponent of the smallest double, 4.9e-324, which needs the most decimals.
constexpr int kSmallestExponent = -324;
// The longest text PlainNumber writes: sign, the 309 digits of the largest double, point,
// the decimals of the smallest. Every double fits, so the text is never cut.
constexpr std::size_t kLongestPlainNumber = 1 + (std::numeric_limits<double>::max_exponent10 + 1) +
                                            1 + (kSignificantDigits - 1 - kSmallestExponent);
constexpr double kMm = 1e3;  // mm per m
constexpr const char* kPrefix = "analysis: ";

enum class Take { Remove, Keep };

// The value after an option, given as "--name VALUE" or "--name=VALUE"; removes both unless
// told to keep them.
std::optional<QString> TakeValue(QStringList& arguments, const QString& name, bool& missing,
                                 Take take = Take::Remove) {
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const bool joined = arguments[i].startsWith(name + "=");
    if (!joined && arguments[i] != name) continue;
    if (!joined && i + 1 >= arguments.size()) {
      missing = true;
      return std::nullopt;
    }
    const QString value = joined ? arguments[i].mid(name.size() + 1) : arguments[i + 1];
    if (take == Take::Remove) arguments.remove(i, joined ? 1 : 2);
    return value;
  }
  return std::nullopt;
}

std::string YesNo(bool value) {
  return value ? "yes" : "no";
}

// A loss figure, "unknown" where the material has no loss data.
std::string LossNumber(const AnalysisResult& r, double value) {
  return r.lossModel.Known() ? PlainNumber(value) : "unknown";
}

// The core temperature, "above LIMIT" after a thermal runaway.
std::string CoreTemperature(const AnalysisResult& r) {
  return r.thermalRunaway ? "above " + PlainNumber(r.temperatureLimitC)
                          : PlainNumber(r.coreTemperatureC);
}

void AddWinding(std::vector<std::pair<std::string, std::string>>& out, const std::string& name,
                const WindingFigures& w) {
  out.emplace_back(name + "_rms_a", PlainNumber(w.rmsA));
  out.emplace_back(name + "_wire_mm", PlainNumber(w.diameterM * kMm));
  out.emplace_back(name + "_wire_standard", YesNo(w.wire.has_value()));
  out.emplace_back(name + "_wire_in_range", YesNo(w.wire && w.wire->inRange));
  out.emplace_back(name + "_wire_grade1_mm",
                   PlainNumber(w.wire ? w.wire->wire.gradeOneM * kMm : 0));
  out.emplace_back(name + "_wire_grade2_mm",
                   PlainNumber(w.wire ? w.wire->wire.gradeTwoM * kMm : 0));
  out.emplace_back(name + "_layers", std::to_string(w.layers));
  out.emplace_back(name + "_rdc_ohm", PlainNumber(w.rdcOhm));
  out.emplace_back(name + "_rac_ohm", PlainNumber(w.racOhm));
  out.emplace_back(name + "_copper_loss_w", PlainNumber(w.lossW));
  out.emplace_back(name + "_strands_suggested", std::to_string(w.strands ? w.strands->strands : 0));
  out.emplace_back(name + "_strand_wire_mm",
                   PlainNumber(w.strands ? w.strands->wire.nominalM * kMm : 0));
}

}  // namespace

std::string PlainNumber(double value) {
  if (value == 0 || !std::isfinite(value)) return value == 0 ? "0" : "nan";
  const int exponent = static_cast<int>(std::floor(std::log10(std::abs(value))));
  const int decimals = std::max(0, kSignificantDigits - 1 - exponent);
  char buffer[kLongestPlainNumber];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (error != std::errc()) throw std::length_error("a figure too long to write");
  std::string text(buffer, end);
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

std::vector<std::pair<std::string, std::string>> AnalysisFigures(const AnalysisResult& r) {
  std::vector<std::pair<std::string, std::string>> out = {
      {"material", r.material},
      {"core", r.core.empty() ? "calculation" : r.core},
      {"ve_m3", PlainNumber(r.veM3)},
      {"frequency_hz", PlainNumber(r.frequencyHz)},
      {"flux_swing_t", PlainNumber(r.flux.swingT)},
      {"flux_peak_t", PlainNumber(r.flux.peakT)},
      {"rise_s", PlainNumber(r.flux.riseS)},
      {"fall_s", PlainNumber(r.flux.fallS)},
      {"loss_model", r.lossModel.name.empty() ? "none" : r.lossModel.name},
      {"loss_model_in_range", YesNo(r.lossModel.inRange)},
      {"loss_data", r.lossData.empty() ? "none" : r.lossData},
      {"loss_alpha", PlainNumber(r.lossModel.alpha)},
      {"loss_beta", PlainNumber(r.lossModel.beta)},
      {"pv_w_m3", LossNumber(r, r.pvWm3)},
      {"core_loss_w", LossNumber(r, r.coreLossW)},
      {"skin_depth_mm", PlainNumber(r.skinDepthM * kMm)},
  };
  AddWinding(out, "primary", r.primary);
  AddWinding(out, "secondary", r.secondary);
  const std::vector<std::pair<std::string, std::string>> rest = {
      {"copper_loss_w", PlainNumber(r.copperLossW)},
      {"total_loss_w", LossNumber(r, r.totalLossW)},
      {"thermal_resistance_k_w", PlainNumber(r.thermalResistanceKW)},
      {"temperature_rise_k", PlainNumber(r.temperatureRiseK)},
      {"core_temperature_fixed", YesNo(r.fixedTemperature)},
      {"core_temperature_c", CoreTemperature(r)},
      {"thermal_runaway", YesNo(r.thermalRunaway)},
      {"temperature_limit_c", PlainNumber(r.temperatureLimitC)},
      {"temperature_margin_k", PlainNumber(r.temperatureLimitC - r.coreTemperatureC)},
      {"bsat_t", r.saturationT ? PlainNumber(*r.saturationT) : "unknown"},
      {"flux_limit_t", r.saturationT ? PlainNumber(kSaturationShare * *r.saturationT) : "unknown"},
      {"flux_margin_t", r.fluxMarginT ? PlainNumber(*r.fluxMarginT) : "unknown"},
      {"verdict", VerdictKey(r.verdict)},
  };
  out.insert(out.end(), rest.begin(), rest.end());
  return out;
}

std::optional<ReportAnalysis> ReportAnalysis::Take(QStringList& arguments, std::string& error) {
  const bool enabled = arguments.removeAll(QStringLiteral("--analysis")) > 0;
  bool missing = false;
  const auto material = TakeValue(arguments, QStringLiteral("--material"), missing);
  const auto core = TakeValue(arguments, QStringLiteral("--core"), missing, Take::Keep);
  const auto ambient = TakeValue(arguments, QStringLiteral("--ambient"), missing);
  const auto coreTemperature = TakeValue(arguments, QStringLiteral("--core-temperature"), missing);
  if (missing) {
    error = "an analysis option lacks its value";
    return std::nullopt;
  }
  if (!enabled) {
    if (material || ambient || coreTemperature)
      error = "--material, --ambient and --core-temperature need --analysis";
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
    error = "unknown material " + material->toStdString();
    return std::nullopt;
  }
  analysis.material_ = *found;
  if (core) {
    // Any core --core takes: the catalogue's, or a ring by its designation.
    const CoreLookup found = LookUpCore(catalogue, core->toStdString());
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
    if (!ok || !std::isfinite(*analysis.coreTemperatureC_)) {
      error = "the core temperature is not a number: " + coreTemperature->toStdString();
      return std::nullopt;
    }
  }
  analysis.wires_ = StandardWires(catalogue);
  return analysis;
}

std::vector<std::pair<std::string, std::string>> ReportAnalysis::Figures(
    const CalcState& state, std::uint8_t coreKind, std::uint8_t converterMode,
    const std::vector<std::string>& lines, const std::string& decimalSeparator,
    bool faulted) const {
  if (faulted) return {{"none", "the calculation ended with a fault"}};
  const DesignReading reading = ReadDesign(state, coreKind, converterMode, lines, decimalSeparator);
  if (!reading.design) return {{"none", reading.refusal}};
  return AnalysisFigures(
      Analyse(*reading.design, material_, core_, wires_, ambientC_, coreTemperatureC_));
}

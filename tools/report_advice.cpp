/*
 * Runs the adviser from the command line. Parse checks the options and fills the request,
 * RunAdvice adds the design loaded from the file, Advise searches, and the best candidates are
 * printed as tab-separated text or as JSON. Results go to standard output and messages to standard
 * error, so the output can be piped. Wrong options and a file that fails to load return 2, while a
 * request without loss data and a search without a result have return codes of their own.
 */
#include "report_advice.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <iostream>
#include <optional>
#include <type_traits>

#include "advice.h"
#include "catalogue_inputs.h"
#include "catalogue_resource.h"
#include "design_limits.h"
#include "report_analysis.h"
#include "report_load.h"

namespace {

// Also stands in for --material when that option is not given.
constexpr const char* kAllMaterials = "all";

// The columns, in order; the JSON objects carry the same keys. `flux_swing_t` is the swing
// peak to peak on the catalogue core, as the analysis names it; `induction_field_t` the text
// Edit12 is run with (the swing in the single-ended forward and the flyback, the peak in the
// double-ended modes, on the calculation's cross-section).
constexpr const char* kColumns[] = {
    "core",        "material",         "turns",        "flux_swing_t",       "frequency_hz",
    "core_loss_w", "copper_loss_w",    "total_loss_w", "core_temperature_c", "verdict",
    "ve_m3",       "pareto",           "gap_mm",       "strands_primary",    "strands_secondary",
    "rise_k",      "induction_field_t"};

struct RankName {
  const char* name;
  Ranking ranking;
};
constexpr RankName kRanks[] = {
    {"volume", Ranking::Volume}, {"loss", Ranking::TotalLoss}, {"knee", Ranking::Knee}};

struct KindName {
  const char* name;
  CoreShape shape;
};
// The names are compared with case, so "e" or "Ring" is refused.
constexpr KindName kKinds[] = {{"ring", CoreShape::Ring}, {"E", CoreShape::E}, {"U", CoreShape::U}};

// What Parse gets from the command line. The design inside `request` is still unfilled at that
// point, and an empty `top` means that all candidates are printed.
struct AdviceOptions {
  AdviceRequest request;
  std::optional<qsizetype> top;
  bool json = false;
  QString file;
};

// Six significant digits with a decimal point in any locale: 0.1234567 becomes 0.123457. The JSON
// output does not go through this and keeps the full values.
QString Number(double value) {
  return QString::number(value, 'g', 6);
}

// A field's text with a point for the decimal separator.
QString FieldText(const Candidate& c, int field) {
  // Fields are numbered from 1 and the array from 0, so field 12 is at index 11.
  QString text = QString::fromStdString(c.fields.fields[field - 1]);
  text.replace(',', '.');
  return text;
}

// The row's values as texts, in the columns' order.
QStringList Values(const Candidate& c) {
  const AnalysisResult& r = c.result;
  // Has to keep the order of kColumns. PrintJson also takes items 0, 1 and 9 (core, material,
  // verdict) from here by position, so a value inserted before them shifts those numbers.
  return {QString::fromStdString(c.core->name),
          QString::fromStdString(c.material->name),
          QString::number(c.turns),
          Number(r.flux.swingT),
          Number(r.frequencyHz),
          Number(r.coreLossW),
          Number(r.copperLossW),
          Number(r.totalLossW),
          Number(r.coreTemperatureC),
          QString::fromLatin1(VerdictKey(r.verdict)),
          Number(r.veM3),
          c.pareto ? QStringLiteral("yes") : QStringLiteral("no"),
          Number(c.gapMm),
          QString::number(c.strandsPrimary),
          QString::number(c.strandsSecondary),
          Number(r.temperatureRiseK),
          FieldText(c, kFieldInductionSwing)};
}

// An unknown name leaves `ranking` as it was and returns false.
bool ParseRank(const QString& text, Ranking& ranking) {
  const auto* found = std::find_if(std::begin(kRanks), std::end(kRanks),
                                   [&](const RankName& r) { return text == r.name; });
  if (found != std::end(kRanks)) ranking = found->ranking;
  return found != std::end(kRanks);
}

bool ParseKinds(const QString& text, std::vector<CoreShape>& kinds) {
  // Empty parts are skipped, so "ring,,E" gives two kinds, while "," gives none and fails at the
  // end. Spaces are not trimmed: "ring, E" is refused because of " E".
  for (const QString& name : text.split(',', Qt::SkipEmptyParts)) {
    const auto* found = std::find_if(std::begin(kKinds), std::end(kKinds),
                                     [&](const KindName& k) { return name == k.name; });
    if (found == std::end(kKinds)) return false;
    // Kinds read before a bad name stay in the list; Parse gives the whole request up in that
    // case.
    kinds.push_back(found->shape);
  }
  return !kinds.empty();
}

bool ParseMaterials(const QString& text, AdviceRequest& request) {
  const Catalogue& catalogue = BuiltInCatalogue();
  if (text == kAllMaterials) {
    // Uses the choice of loss data, so request.choices has to be filled before this is called.
    request.materials = MaterialsWithLossData(catalogue, request.choices.lossData);
    return true;
  }
  const Material* found = catalogue.FindMaterial(text.toStdString());
  // A material asked for by name is taken even when it has no suitable loss data; WithoutLossData
  // reports that later with a clearer message.
  if (found) request.materials = {found};
  return found != nullptr;
}

// A number option's value: nullopt when it is given but is no number or fails `valid`.
template <typename Number, typename Valid>
bool ReadNumber(const CommandLine& line, std::string_view name, Number& to, Valid valid,
                std::string& error) {
  const auto text = line.Value(name);
  // An option that is not given is no error, and `to` keeps the default it came with.
  if (!text) return true;
  bool read = false;
  // An integer target is read as an integer, so "--top 2.5" is refused and not cut to 2. Other
  // numbers are read with a decimal point, whatever the locale.
  if constexpr (std::is_integral_v<Number>) {
    to = static_cast<Number>(text->toLongLong(&read));
  } else {
    to = text->toDouble(&read);
  }
  // By now `to` may already hold a refused value, so the caller must not use it after false.
  if (read && valid(to)) return true;
  error = "a bad value for " + std::string(name);
  return false;
}

bool ReadLimits(const CommandLine& line, AdviceLimits& limits, std::string& error) {
  // A limit: a number, not below zero.
  const auto notNegative = [](double value) { return value >= 0; };
  // Stops at the first bad value, so `error` names that one. A limit that is not given stays as
  // AdviceLimits sets it.
  return ReadNumber(line, "--max-rise", limits.maxTemperatureRiseK, notNegative, error) &&
         ReadNumber(line, "--min-flux-margin", limits.minFluxMarginT, notNegative, error) &&
         ReadNumber(line, "--max-loss", limits.maxTotalLossW, notNegative, error);
}

// Reads the options of --advise; an error message for a wrong one.
std::optional<AdviceOptions> Parse(const CommandLine& line, std::string& error) {
  AdviceOptions o;
  const QString materials = line.Value("--material").value_or(kAllMaterials);
  const auto positive = [](auto value) { return value > 0; };
  const auto any = [](double) { return true; };
  // ReadNumber needs a plain number to write to and cannot show whether --top was given, so the
  // optional is set separately below.
  qsizetype top = 0;
  if (!ReadNumber(line, "--frequency", o.request.frequencyHz, positive, error) ||
      !ReadNumber(line, "--top", top, positive, error) ||
      !ReadNumber(line, "--ambient", o.request.ambientC, any, error) ||
      !ReadLimits(line, o.request.limits, error)) {
    return std::nullopt;
  }
  if (line.Has("--top")) o.top = top;
  // Without --kinds the request keeps its own default; the same holds for --rank below.
  if (const auto kinds = line.Value("--kinds"); kinds && !ParseKinds(*kinds, o.request.kinds)) {
    error = "a bad value for --kinds";
    return std::nullopt;
  }
  if (const auto rank = line.Value("--rank"); rank && !ParseRank(*rank, o.request.ranking)) {
    error = "a bad value for --rank";
    return std::nullopt;
  }
  if (const auto format = line.Value("--format")) {
    // Without --format the output is text.
    o.json = *format == QLatin1String("json");
    if (!o.json && *format != QLatin1String("text")) {
      error = "unknown format " + format->toStdString();
      return std::nullopt;
    }
  }
  if (line.Files().size() > 1) {
    error = "one FILE only: " + line.Files()[1].toStdString();
    return std::nullopt;
  }
  if (!line.Files().isEmpty()) o.file = line.Files().front();
  // A frequency given as zero or less was refused above. This catches a missing --frequency, and
  // relies on the request's default not being above zero.
  if (!(o.request.frequencyHz > 0) || o.file.isEmpty()) {
    error = "--advise needs --frequency HZ and one FILE";
    return std::nullopt;
  }
  // Both ends of the range are accepted.
  if (!(o.request.frequencyHz >= kLowestAdviceFrequencyHz &&
        o.request.frequencyHz <= kHighestAdviceFrequencyHz)) {
    error = "the frequency " + FigureText(o.request.frequencyHz) +
            " Hz is outside the range the adviser searches (" +
            FigureText(kLowestAdviceFrequencyHz) + " to " + FigureText(kHighestAdviceFrequencyHz) +
            " Hz)";
    return std::nullopt;
  }
  if (auto refusal = AmbientRefusal(o.request.ambientC)) {
    error = *refusal;
    return std::nullopt;
  }
  // Only a regular file is advised on, as only one is reported on.
  if (!QFileInfo(o.file).isFile()) {
    error = "no such file: " + o.file.toStdString();
    return std::nullopt;
  }
  // Has to come before ParseMaterials, which picks the materials for "all" by the loss data chosen
  // here.
  if (!ParseAnalysisChoices(line.Value("--loss-data"), line.Value("--max-core-temperature"),
                            o.request.choices, error)) {
    return std::nullopt;
  }
  if (!ParseMaterials(materials, o.request)) {
    error = "unknown material " + materials.toStdString();
    return std::nullopt;
  }
  return o;
}

// `count` must not exceed the number of candidates, as there is no check here; RunAdvice limits
// it. The same holds for PrintJson.
void PrintText(const std::vector<Candidate>& candidates, std::size_t count) {
  QStringList header;
  for (const char* column : kColumns) header << column;
  std::cout << header.join('\t').toStdString() << "\n";
  for (std::size_t i = 0; i < count; ++i) {
    std::cout << Values(candidates[i]).join('\t').toStdString() << "\n";
  }
}

void PrintJson(const std::vector<Candidate>& candidates, std::size_t count) {
  QJsonArray rows;
  for (std::size_t i = 0; i < count; ++i) {
    const Candidate& c = candidates[i];
    const AnalysisResult& r = c.result;
    // Only the core, the material and the verdict come from these texts. The other values go in as
    // JSON numbers, and `pareto` as a boolean where the text output has yes or no.
    const QStringList text = Values(c);
    // QJsonObject sorts its keys, so the output does not follow the order of the columns; readers
    // have to go by key.
    rows.append(QJsonObject{{"core", text[0]},
                            {"material", text[1]},
                            {"turns", c.turns},
                            {"flux_swing_t", r.flux.swingT},
                            {"frequency_hz", r.frequencyHz},
                            {"core_loss_w", r.coreLossW},
                            {"copper_loss_w", r.copperLossW},
                            {"total_loss_w", r.totalLossW},
                            {"core_temperature_c", r.coreTemperatureC},
                            {"verdict", text[9]},
                            {"ve_m3", r.veM3},
                            {"pareto", c.pareto},
                            {"gap_mm", c.gapMm},
                            {"strands_primary", c.strandsPrimary},
                            {"strands_secondary", c.strandsSecondary},
                            {"rise_k", r.temperatureRiseK},
                            {"induction_field_t", c.swingT}});
  }
  std::cout << QJsonDocument(rows).toJson().toStdString();
}

// Why no material of the request can be advised on: none has the loss data asked for.
std::optional<std::string> WithoutLossData(const AdviceRequest& request) {
  std::string names;
  for (const Material* m : request.materials) {
    // One material with a usable source is enough to let the search go ahead.
    if (ChooseLossSource(*m, request.choices.lossData)) return std::nullopt;
    names += (names.empty() ? "" : ", ") + m->name;
  }
  // With the preferred choice any source would have done, so the message names no kind; otherwise
  // it says which kind was asked for.
  const std::string kind = request.choices.lossData == LossDataChoice::Preferred
                               ? std::string("no loss data")
                               : std::string("no loss data of the kind asked for (") +
                                     LossDataChoiceName(request.choices.lossData) + ")";
  // No names means the list itself was empty, which happens when "all" found no material with the
  // loss data.
  if (names.empty()) return "no material has " + kind + ": nothing to advise";
  return names + " has " + kind + ": its losses and temperature are not known, nothing to advise";
}

// Why the search accepted nothing: how many pairs of core and material each reason refused.
std::string NothingAccepted(const AdviceTally& t) {
  // The counts are of pairs of core and material, not of single designs, and are filled in by
  // Advise.
  return "no design accepted among " + std::to_string(t.pairs) +
         " pairs of core and material: the windings fit the window at no turns in " +
         std::to_string(t.noFit) + ", the report or the verdict refuses every design in " +
         std::to_string(t.notOk) + ", outside the loss data in " + std::to_string(t.outsideData) +
         ", over a limit (rise, flux margin, loss) in " + std::to_string(t.overLimit);
}

}  // namespace

int RunAdvice(const CommandLine& line) {
  std::string error;
  auto options = Parse(line, error);
  if (!options) {
    // The usage text follows only errors in the options; the later failures concern the file or
    // the search, where it would not help.
    std::cerr << "vusko2-report: " << error << "\n" << UsageText();
    return 2;
  }
  SettingsValues values;
  // A design that did not load whole is no design to advise on.
  const LoadResult loaded = LoadReportFile(options->file, values);
  if (loaded.failure) {
    std::cerr << "vusko2-report: " << options->file.toStdString()
              << ": load failure: " << LoadFailureText(*loaded.failure) << "\n";
    return 2;
  }
  // Copied index by index, so the design needs at least as many fields as the settings have texts.
  for (std::size_t i = 0; i < values.fieldTexts.size(); ++i) {
    options->request.design.fields[i] = values.fieldTexts[i].toStdString();
  }
  options->request.design.coreKind = values.coreKind;
  options->request.design.converterMode = values.converterMode;
  const Catalogue& catalogue = BuiltInCatalogue();
  // Checked before the search, so the user learns the real cause and not just that no design was
  // accepted.
  if (auto without = WithoutLossData(options->request)) {
    std::cerr << "vusko2-report: " << *without << "\n";
    return kNothingAdvised;
  }
  AdviceTally tally;
  // The tally is passed along only to explain an empty result below.
  const auto candidates =
      Advise(catalogue, StandardWires(catalogue), CalcState{}, options->request, &tally);
  if (candidates.empty()) {
    std::cerr << "vusko2-report: " << NothingAccepted(tally) << "\n";
    return kNothingAccepted;
  }
  // The smaller of --top and what was found: "--top 5" with 3 candidates prints 3, and without
  // --top all are printed. Parse lets only a positive --top through, so the cast cannot wrap.
  const std::size_t count = std::min(
      candidates.size(),
      static_cast<std::size_t>(options->top.value_or(static_cast<qsizetype>(candidates.size()))));
  if (options->json) {
    PrintJson(candidates, count);
  } else {
    PrintText(candidates, count);
  }
  return 0;
}

/*
 * Turns a finished AnalysisResult into an ordered list of captioned rows and turns single rows
 * into text. Tables of entries pair a key, a two-language caption, a unit and a scale with a
 * function that reads the figure; AnalysisRows walks the head table, the winding table twice and
 * the tail table. The values stay unscaled in the rows. KeyValueText then writes them under their
 * keys' units with English words, while ShownText applies the row's scale and the chosen language.
 * A figure that is not known travels as a number row without a number, so that both texts can say
 * so instead of printing 0.
 */
#include "analysis_rows.h"

#include <cmath>
#include <functional>

#include "decimal_text.h"

namespace {

// Significant figures in KeyValueText, against four in ShownText: a resistance of 0.0123456 Ω
// keeps its six figures there and is shown as 12.35 mΩ.
constexpr int kKeyDigits = 6;
constexpr int kShownDigits = 4;
// These scales are named after the unit they lead to, not after the factor: a value in the base
// unit is multiplied by them, so 0.0005 m × kMilli gives 0.5 mm and 100000 Hz × kKilo gives 100
// kHz.
constexpr double kMilli = 1e3;  // mm per m, mΩ per Ω
constexpr double kMicro = 1e6;  // µs per s, cm³ per m³
constexpr double kKilo = 1e-3;  // kHz per Hz, kW per W

// The helpers below fill RowValue by position: type, number, yes, name, shown name, bound words. A
// change in the order of its fields has to be followed in each of them.
RowValue Number(double value) {
  return {RowValue::Type::Number, value, false, {}, std::nullopt, std::nullopt};
}
// The count is kept in the same number field as a measured figure; the Count type is what makes
// both text functions print it without decimals.
RowValue Count(int value) {
  return {RowValue::Type::Count, static_cast<double>(value), false, {}, std::nullopt, std::nullopt};
}
RowValue YesNo(bool value) {
  return {RowValue::Type::YesNo, std::nullopt, value, {}, std::nullopt, std::nullopt};
}
// The name is what KeyValueText writes, the pair what ShownText writes. Without a pair ShownText
// falls back to the name, so a material or catalogue core reads the same in both languages.
RowValue Name(std::string name, std::optional<Bilingual> shown = std::nullopt) {
  return {RowValue::Type::Name, std::nullopt,     false,
          std::move(name),      std::move(shown), std::nullopt};
}
// An empty optional still gives a row of type Number. The text functions test the number first and
// write "unknown" or "no data", which keeps a missing figure distinct from a true zero.
RowValue MaybeNumber(const std::optional<double>& value) {
  return {RowValue::Type::Number, value, false, {}, std::nullopt, std::nullopt};
}

const Bilingual kNoData{"нет данных", "no data"};

// Passes a listed name through unchanged as the key text and adds words for the reader. A name not
// listed here ends up as "none" with "no data", so a new loss model needs its own branch to be
// seen in the rows.
RowValue LossModelValue(const std::string& name) {
  if (name == "measured")
    return Name(name, Bilingual{"измерения сердечника → iGSE", "measured core → iGSE"});
  if (name == "igse") return Name(name, Bilingual{"iGSE", "iGSE"});
  if (name == "steinmetz") return Name(name, Bilingual{"Штейнмец → iGSE", "Steinmetz → iGSE"});
  if (name == "curves")
    return Name(name, Bilingual{"кривые изготовителя → iGSE", "maker's curves → iGSE"});
  return Name("none", kNoData);
}

// A loss figure, not known where the material has no loss data (never 0 W).
RowValue LossValue(const AnalysisResult& r, double value) {
  // The stored 0 is dropped here rather than printed. The total loss goes through this check too,
  // since without the core's share the copper loss alone would pass for the whole.
  return MaybeNumber(r.lossModel.Known() ? std::optional<double>(value) : std::nullopt);
}

// A temperature that is a bound, not a value: "above 210", "at least 45.2".
RowValue BoundValue(double value, const Bilingual& words) {
  // The number stays a plain figure, and the words put in front of it mark it as a bound. Both
  // text functions look for these words, so the row keeps its type, unit and scale.
  RowValue bound = Number(value);
  bound.lowerBound = words;
  return bound;
}

const Bilingual kAbove{"выше", "above"};

// The core temperature; after a thermal runaway only that it lies above the limit; without loss
// data, the copper's alone, which the core reaches at least.
RowValue CoreTemperatureValue(const AnalysisResult& r) {
  // The runaway is tested first because no settled temperature exists then, and the limit is the
  // one figure that can be stated. With a limit of 210 °C the text is "above 210".
  if (r.thermalRunaway) return BoundValue(r.temperatureLimitC, kAbove);
  if (r.temperatureLowerBound) return BoundValue(r.coreTemperatureC, {"не ниже", "at least"});
  return Number(r.coreTemperatureC);
}

// The rise; after a thermal runaway only that it reaches past the limit.
RowValue RiseValue(const AnalysisResult& r) {
  // The bound on the rise is the limit less the ambient: a limit of 210 °C from 25 °C ambient
  // gives "above 185". This matches the bound CoreTemperatureValue gives for the same result.
  if (r.thermalRunaway) return BoundValue(r.temperatureLimitC - r.ambientC, kAbove);
  return Number(r.temperatureRiseK);
}

// The margin to the user's maximum core temperature; none after a thermal runaway or without
// loss data (the temperature is then a bound).
RowValue TemperatureMarginValue(const AnalysisResult& r) {
  if (r.thermalRunaway || r.temperatureLowerBound) return MaybeNumber(std::nullopt);
  // Uses the temperature reached, not the one entered. With 80 °C entered, 25 °C ambient and a
  // rise of 60 K the core reaches 85 °C, so a maximum of 100 °C leaves 15 K, not 20 K. The margin
  // is negative when the core is hotter than the maximum.
  return Number(r.maxCoreTemperatureC - ReachedCoreTemperatureC(r));
}

RowValue CoreValue(const std::string& core) {
  if (core.empty())
    return Name("calculation", Bilingual{"по размерам расчёта", "from the calculation"});
  return Name(core);
}

// A figure of the whole analysis or of one winding: key, caption, unit, scale to the shown
// unit, and where its value comes from.
template <typename Source>
struct RowEntry {
  const char* key;
  Bilingual caption;
  Bilingual unit;
  // Applied by ShownText alone; KeyValueText writes the value as the entry's function returns it.
  // Entries whose key ends in _mm convert inside that function and so have a scale of 1 here: a
  // further kMilli would show a 0.5 mm wire as 500 mm.
  double shownScale;
  // Returns the figure in the unit the key names, such as m³ for ve_m3, whatever unit the row is
  // shown in.
  std::function<RowValue(const Source&)> value;
};

const Bilingual kNone{};
const Bilingual kTesla{"Тл", "T"};
const Bilingual kWatt{"Вт", "W"};
const Bilingual kMm{"мм", "mm"};
// ShowOhmsFromOne recognises resistances by this unit's English text, so an entry using it must
// give its value in ohms with kMilli as the scale.
const Bilingual kMilliohm{"мОм", "mΩ"};
const Bilingual kOhm{"Ом", "Ω"};
const Bilingual kMicrosecond{"мкс", "µs"};

using Result = AnalysisResult;
using Winding = WindingFigures;

// The figures before the windings.
const std::vector<RowEntry<Result>>& HeadEntries() {
  // The order of the entries is the order of the rows. The list is built on the first call and
  // reused; its functions capture nothing and read only the result handed to them, so one table
  // serves any number of analyses.
  static const std::vector<RowEntry<Result>> kEntries = {
      {"material",
       {"Материал", "Material"},
       kNone,
       1,
       [](const Result& r) { return Name(r.material); }},
      {"core", {"Сердечник", "Core"}, kNone, 1, [](const Result& r) { return CoreValue(r.core); }},
      {"ve_m3",
       {"Объём Ve", "Core volume Ve"},
       {"см³", "cm³"},
       kMicro,
       [](const Result& r) { return Number(r.veM3); }},
      {"frequency_hz",
       {"Частота", "Frequency"},
       {"кГц", "kHz"},
       kKilo,
       [](const Result& r) { return Number(r.frequencyHz); }},
      {"flux_swing_t",
       {"Размах индукции ΔB от пика до пика", "Flux density swing ΔB, peak to peak"},
       kTesla,
       1,
       [](const Result& r) { return Number(r.flux.swingT); }},
      {"flux_peak_t",
       {"Наибольшая индукция", "Peak flux density Bpk"},
       kTesla,
       1,
       [](const Result& r) { return Number(r.flux.peakT); }},
      {"rise_s",
       {"Нарастание потока (импульс)", "Flux rise time (on-time)"},
       kMicrosecond,
       kMicro,
       [](const Result& r) { return Number(r.flux.riseS); }},
      {"fall_s",
       {"Спад потока (пауза)", "Flux fall time (off-time)"},
       kMicrosecond,
       kMicro,
       [](const Result& r) { return Number(r.flux.fallS); }},
      {"loss_model",
       {"Модель потерь", "Loss model"},
       kNone,
       1,
       [](const Result& r) { return LossModelValue(r.lossModel.name); }},
      {"loss_model_in_range",
       {"В пределах данных модели", "Within the model's data range"},
       kNone,
       1,
       [](const Result& r) { return YesNo(r.lossModel.inRange); }},
      {"loss_data",
       {"Данные о потерях", "Loss data"},
       kNone,
       1,
       [](const Result& r) {
         return r.lossData.empty() ? Name("none", kNoData) : Name(r.lossData);
       }},
      {"dc_bias_a_m",
       {"Подмагничивание H", "DC bias field H"},
       {"А/м", "A/m"},
       1,
       [](const Result& r) { return Number(r.biasAm); }},
      {"loss_alpha",
       {"Показатель α", "Exponent α"},
       kNone,
       1,
       [](const Result& r) { return Number(r.lossModel.alpha); }},
      {"loss_beta",
       {"Показатель β", "Exponent β"},
       kNone,
       1,
       [](const Result& r) { return Number(r.lossModel.beta); }},
      {"pv_w_m3",
       {"Удельные потери Pv", "Core loss density Pv"},
       {"кВт/м³", "kW/m³"},
       kKilo,
       [](const Result& r) { return LossValue(r, r.pvWm3); }},
      {"core_loss_w",
       {"Потери в сердечнике", "Core loss"},
       kWatt,
       1,
       [](const Result& r) { return LossValue(r, r.coreLossW); }},
      {"loss_model_other",
       {"Другие данные о потерях", "Other loss data"},
       kNone,
       1,
       [](const Result& r) { return LossModelValue(r.secondLoss ? r.secondLoss->model : ""); }},
      {"pv_other_w_m3",
       {"Удельные потери по другим данным", "Core loss density, other data"},
       {"кВт/м³", "kW/m³"},
       kKilo,
       [](const Result& r) {
         // The comparison rows depend on the same optional, so without a second source the density
         // and the loss are both unknown and the model row reads "none".
         return MaybeNumber(r.secondLoss ? std::optional(r.secondLoss->pvWm3) : std::nullopt);
       }},
      {"core_loss_other_w",
       {"Потери в сердечнике по другим данным", "Core loss, other data"},
       kWatt,
       1,
       [](const Result& r) {
         return MaybeNumber(r.secondLoss ? std::optional(r.secondLoss->coreLossW) : std::nullopt);
       }},
      {"skin_depth_mm",
       {"Толщина скин-слоя", "Skin depth"},
       kMm,
       1,
       [](const Result& r) { return Number(r.skinDepthM * kMilli); }},
  };
  return kEntries;
}

// The figures of each winding, after the winding's name.
const std::vector<RowEntry<Winding>>& WindingEntries() {
  // Captions start in lower case because AddRows puts "Primary: " or "Secondary: " before them.
  // Without a standard wire the two overall diameters are 0, while wire_mm still gives the
  // required diameter. A strand count of 0 means no suggestion, which is also what a result
  // analysed with StrandAdvice::Skip shows until AddStrandSuggestions has filled it in.
  static const std::vector<RowEntry<Winding>> kEntries = {
      {"rms_a",
       {"действующий ток", "RMS current"},
       {"А", "A"},
       1,
       [](const Winding& w) { return Number(w.rmsA); }},
      {"wire_mm",
       {"провод", "wire diameter"},
       kMm,
       1,
       [](const Winding& w) { return Number(w.diameterM * kMilli); }},
      {"wire_standard",
       {"стандартный провод", "standard wire size"},
       kNone,
       1,
       [](const Winding& w) { return YesNo(w.wire.has_value()); }},
      {"wire_in_range",
       {"провод в диапазоне отчёта", "wire within the report's range"},
       kNone,
       1,
       [](const Winding& w) { return YesNo(w.wire && w.wire->inRange); }},
      {"wire_grade1_mm",
       {"в изоляции, класс 1", "overall diameter, grade 1"},
       kMm,
       1,
       [](const Winding& w) { return Number(w.wire ? w.wire->wire.gradeOneM * kMilli : 0); }},
      {"wire_grade2_mm",
       {"в изоляции, класс 2", "overall diameter, grade 2"},
       kMm,
       1,
       [](const Winding& w) { return Number(w.wire ? w.wire->wire.gradeTwoM * kMilli : 0); }},
      {"layers", {"слоёв", "layers"}, kNone, 1, [](const Winding& w) { return Count(w.layers); }},
      {"rdc_ohm",
       {"R пост. тока", "DC resistance"},
       kMilliohm,
       kMilli,
       [](const Winding& w) { return Number(w.rdcOhm); }},
      {"rac_ohm",
       {"R перем. тока", "AC resistance"},
       kMilliohm,
       kMilli,
       [](const Winding& w) { return Number(w.racOhm); }},
      {"copper_loss_w",
       {"потери в меди", "copper loss"},
       kWatt,
       1,
       [](const Winding& w) { return Number(w.lossW); }},
      {"strands_suggested",
       {"жгут вместо провода: жил", "litz option, strands"},
       kNone,
       1,
       [](const Winding& w) { return Count(w.strands ? w.strands->strands : 0); }},
      {"strand_wire_mm",
       {"жгут: провод жилы", "litz option, strand diameter"},
       kMm,
       1,
       [](const Winding& w) { return Number(w.strands ? w.strands->wire.nominalM * kMilli : 0); }},
  };
  return kEntries;
}

// The figures after the windings.
const std::vector<RowEntry<Result>>& TailEntries() {
  // Copper figures are plain numbers because they need no loss data for the core. The total loss,
  // the temperatures and the saturation figures go through helpers or optionals, since a missing
  // loss model or a thermal runaway leaves them unknown or turns them into bounds.
  static const std::vector<RowEntry<Result>> kEntries = {
      {"copper_loss_w",
       {"Потери в меди", "Copper loss"},
       kWatt,
       1,
       [](const Result& r) { return Number(r.copperLossW); }},
      {"total_loss_w",
       {"Потери всего", "Total loss"},
       kWatt,
       1,
       [](const Result& r) { return LossValue(r, r.totalLossW); }},
      {"thermal_resistance_k_w",
       {"Тепловое сопротивление", "Thermal resistance"},
       {"К/Вт", "K/W"},
       1,
       [](const Result& r) { return Number(r.thermalResistanceKW); }},
      {"temperature_rise_k",
       {"Перегрев", "Temperature rise"},
       {"К", "K"},
       1,
       [](const Result& r) { return RiseValue(r); }},
      {"core_temperature_fixed",
       {"Температура сердечника задана", "Core temperature entered"},
       kNone,
       1,
       [](const Result& r) { return YesNo(r.fixedTemperature); }},
      {"core_temperature_c",
       {"Температура сердечника", "Core temperature"},
       {"°C", "°C"},
       1,
       [](const Result& r) { return CoreTemperatureValue(r); }},
      {"thermal_runaway",
       {"Тепловой разгон", "Thermal runaway"},
       kNone,
       1,
       [](const Result& r) { return YesNo(r.thermalRunaway); }},
      {"temperature_limit_c",
       {"Предел температуры", "Temperature limit"},
       {"°C", "°C"},
       1,
       [](const Result& r) { return Number(r.temperatureLimitC); }},
      {"max_core_temperature_c",
       {"Наибольшая температура сердечника", "Maximum core temperature"},
       {"°C", "°C"},
       1,
       [](const Result& r) { return Number(r.maxCoreTemperatureC); }},
      {"temperature_margin_k",
       {"Запас по температуре", "Temperature margin"},
       {"К", "K"},
       1,
       [](const Result& r) { return TemperatureMarginValue(r); }},
      {"bsat_t",
       {"Индукция насыщения при этой температуре", "Bsat at the core temperature"},
       kTesla,
       1,
       [](const Result& r) { return MaybeNumber(r.saturationT); }},
      {"flux_limit_t",
       {"Допустимая индукция (0,8 Bнас)", "Flux density limit (0.8 Bsat)"},
       kTesla,
       1,
       [](const Result& r) {
         // With a Bsat of 0.4 T the limit is 0.32 T, and a peak of 0.25 T leaves a margin of 0.07
         // T. The caption above spells out the 0.8, so it has to change together with
         // kSaturationShare.
         return MaybeNumber(r.saturationT ? std::optional<double>(kSaturationShare * *r.saturationT)
                                          : std::nullopt);
       }},
      {"flux_margin_t",
       {"Запас по индукции", "Flux density margin"},
       kTesla,
       1,
       [](const Result& r) { return MaybeNumber(r.fluxMarginT); }},
      {"verdict",
       {"Итог", "Verdict"},
       kNone,
       1,
       [](const Result& r) { return Name(VerdictKey(r.verdict), VerdictWords(r.verdict)); }},
  };
  return kEntries;
}

// A resistance of one ohm or more is shown in ohms, so that it never needs a thousands
// separator.
void ShowOhmsFromOne(AnalysisRow& row) {
  // Rows in other units leave here untouched, so a loss of 5 W keeps its unit and scale.
  if (row.unit.english != kMilliohm.english) return;
  // The value is still in ohms at this point, so the test is against 1, not 1000: 0.25 Ω stays 250
  // mΩ and 1.5 Ω is shown as 1.5 Ω.
  if (row.value.number && std::abs(*row.value.number) >= 1) {
    // Unit and scale have to change together, or ShownText would print 1500 beside Ω. The value
    // itself is not touched, so KeyValueText gives the same text either way.
    row.unit = kOhm;
    row.shownScale = 1;
  }
}

// Works for the whole result and for one winding alike, as the table and the source must share a
// type. The prefixes keep keys apart: copper_loss_w is in both the winding and the tail table, and
// becomes primary_copper_loss_w, secondary_copper_loss_w and plain copper_loss_w.
template <typename Source>
void AddRows(std::vector<AnalysisRow>& rows, const std::vector<RowEntry<Source>>& entries,
             const Source& source, const std::string& keyPrefix = {},
             const Bilingual& captionPrefix = {}) {
  for (const RowEntry<Source>& entry : entries) {
    AnalysisRow row{keyPrefix + entry.key,
                    {captionPrefix.russian + entry.caption.russian,
                     captionPrefix.english + entry.caption.english},
                    entry.unit,
                    entry.shownScale,
                    entry.value(source)};
    // Needs the finished row, since it reads the value to choose the unit, and must run before the
    // row is moved into the list.
    ShowOhmsFromOne(row);
    rows.push_back(std::move(row));
  }
}

}  // namespace

// The number and order of rows are the same for every result: a figure that does not apply still
// has its row, with "unknown", "none", "no" or 0 as its value.
std::vector<AnalysisRow> AnalysisRows(const AnalysisResult& result) {
  std::vector<AnalysisRow> rows;
  AddRows(rows, HeadEntries(), result);
  AddRows(rows, WindingEntries(), result.primary, "primary_", {"Первичка: ", "Primary: "});
  AddRows(rows, WindingEntries(), result.secondary, "secondary_", {"Вторичка: ", "Secondary: "});
  AddRows(rows, TailEntries(), result);
  return rows;
}

// Stands in for the whole list when there is no analysis. The reason is given without a
// two-language pair, so ShownText returns it as it is in either language.
AnalysisRow RefusalRow(const std::string& reason) {
  return {"none", {"Нет анализа", "No analysis"}, {}, 1, Name(reason)};
}

// Independent of the display language and of shownScale: a frequency of 100000 Hz is written as
// 100000 here and as 100 by ShownText.
std::string KeyValueText(const AnalysisRow& row) {
  const RowValue& v = row.value;
  switch (v.type) {
    case RowValue::Type::Number: {
      if (!v.number) return "unknown";
      const std::string number = DecimalText(*v.number, Digits::SignificantFigures(kKeyDigits));
      // The bound's words are taken in English here, as in "above 210", so the text does not
      // change with the user's language.
      return v.lowerBound ? v.lowerBound->english + " " + number : number;
    }
    case RowValue::Type::Count:
      return DecimalText(v.number.value_or(0), Digits::Decimals(0));
    case RowValue::Type::YesNo:
      return v.yes ? "yes" : "no";
    case RowValue::Type::Name:
      break;
  }
  return v.name;
}

// Returns the value without its unit; the caller takes that from the row, where ShowOhmsFromOne
// may have changed it along with the scale.
std::string ShownText(const AnalysisRow& row, Language language, std::string_view separator) {
  const RowValue& v = row.value;
  switch (v.type) {
    case RowValue::Type::Number:
      if (!v.number) return kNoData.In(language);
      if (v.lowerBound) {
        // The scale applies to a bound as to a plain value, and the words come before the number
        // in both languages.
        return v.lowerBound->In(language) + " " +
               ShownNumber(*v.number * row.shownScale, separator);
      }
      return ShownNumber(*v.number * row.shownScale, separator);
    case RowValue::Type::Count:
      return DecimalText(v.number.value_or(0), Digits::Decimals(0));
    case RowValue::Type::YesNo:
      return Bilingual{v.yes ? "да" : "нет", v.yes ? "yes" : "no"}.In(language);
    case RowValue::Type::Name:
      break;
  }
  return v.shownName ? v.shownName->In(language) : v.name;
}

// Expects a value already converted to the shown unit, and rounds it to four significant figures:
// 12.3456 becomes 12.35.
std::string ShownNumber(double value, std::string_view separator) {
  return DecimalText(value, Digits::SignificantFigures(kShownDigits), separator);
}

// Returns a reference to a static pair, which stays valid after the call. The words are for the
// reader; the verdict row takes its key text from VerdictKey.
const Bilingual& VerdictWords(Verdict verdict) {
  static const Bilingual kOk{"в норме", "within limits"};
  static const Bilingual kDoesNotFit{"в отчёте предупреждения", "the report has warnings"};
  static const Bilingual kUnknown{"неизвестно: нет данных о потерях", "unknown: no loss data"};
  static const Bilingual kOverheats{"перегрев", "overheats"};
  static const Bilingual kAboveGiven{"горячее заданной температуры сердечника",
                                     "hotter than the entered core temperature"};
  static const Bilingual kSaturates{"насыщение", "saturates"};
  // Has no default branch, so that a compiler which checks switches over enums can point out a
  // verdict added without words. Until it has its own case, such a verdict would fall through to
  // the words for Ok.
  switch (verdict) {
    case Verdict::DoesNotFit:
      return kDoesNotFit;
    case Verdict::Unknown:
      return kUnknown;
    case Verdict::Overheats:
      return kOverheats;
    case Verdict::AboveGivenTemperature:
      return kAboveGiven;
    case Verdict::Saturates:
      return kSaturates;
    case Verdict::Ok:
      break;
  }
  return kOk;
}

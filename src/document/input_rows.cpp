// The inputs as the document lists them: which fields, their captions and units.

#include "core_kinds.h"
#include "mode_fields.h"
#include "report_document.h"
#include "selection.h"
#include "typed_number.h"

namespace {

constexpr int kFirstField = 1;
constexpr int kFourthDimensionField = 4;
constexpr int kInductionField = 12;
constexpr int kSpikeVoltageField = 13;
constexpr int kCurrentField = 14;
constexpr int kLastField = 14;

struct FieldTexts {
  Wording caption;  // as the window's label gives it; unset: the core kind's caption
  Wording unit;     // unset: none
};

constexpr Wording kMillimetres{"мм", "mm"};
constexpr Wording kVolts{"В", "V"};
constexpr Wording kTesla{"Тл", "T"};
constexpr Wording kAmperes{"А", "A"};

// Fields 1 to 14. The Russian captions are those of the window's labels Label5 to Label14,
// without blanks at the ends; the induction and current fields take the mode's caption.
constexpr FieldTexts kFieldTexts[kLastField] = {
    {{}, kMillimetres},
    {{}, kMillimetres},
    {{}, kMillimetres},
    {{}, kMillimetres},
    {{"Напряжение первички", "Primary voltage"}, kVolts},
    {{"Напряжение вторички", "Secondary voltage"}, kVolts},
    {{"Витков первички", "Primary turns"}, {"витков", "turns"}},
    // The caption counts the strands already.
    {{"Число жил в перв. обмотке", "Primary strands"}, {}},
    {{"Число жил во втор. обмотке", "Secondary strands"}, {}},
    {{"Зазор", "Air gap"}, kMillimetres},
    {{"Проницаемость", "Material permeability"}, {}},
    {{"Индукция dB", "Flux density swing ΔB"}, kTesla},
    {{"Напр. выброса", "Spike voltage"}, kVolts},
    {{"Максим. ток А", "Maximum primary current"}, kAmperes},
};

// The induction field where it holds the peak flux density, and the current field where it
// holds the flyback's average input current: the Russian captions stay the window's.
constexpr Wording kPeakFluxCaption{"Индукция dB", "Peak flux density Bpk"};
constexpr Wording kInputCurrentCaption{"Максим. ток А", "Average input current"};

const FieldTexts* TextsOf(int field) {
  if (field < kFirstField || field > kLastField) return nullptr;
  return &kFieldTexts[field - kFirstField];
}

QString In(const Wording& wording, Language language) {
  return wording.IsSet() ? QString::fromUtf8(wording.In(language)) : QString();
}

}  // namespace

QString FieldCaption(int field, Language language) {
  const FieldTexts* texts = TextsOf(field);
  return texts ? In(texts->caption, language) : QString();
}

QString FieldCaption(int field, std::uint8_t converterMode, Language language) {
  if (field == kInductionField && FluxFieldIsPeak(converterMode)) {
    return In(kPeakFluxCaption, language);
  }
  if (field == kCurrentField && IsFlyback(converterMode)) {
    return In(kInputCurrentCaption, language);
  }
  return FieldCaption(field, language);
}

QString FieldUnit(int field, Language language) {
  const FieldTexts* texts = TextsOf(field);
  return texts ? In(texts->unit, language) : QString();
}

QString WithDecimalSeparator(const QString& typed, const QString& separator) {
  std::string text;
  AppendTypedNumber(text, typed.toStdString(), separator.toStdString());
  return QString::fromStdString(text);
}

std::vector<DocumentRow> InputRows(const ReportSource& source) {
  const CoreKindRow* core = FindCoreKind(source.inputs.coreKind);
  // A core kind out of range leaves the window's dimension fields as they were: all four
  // are listed then, so that nothing the run may have read is missing.
  const bool fourthDimension = !core || core->fourthDimensionShown;
  const bool spikeVoltage = ShowsSpikeVoltage(source.inputs.converterMode);

  std::vector<DocumentRow> rows;
  for (int field = kFirstField; field <= kLastField; ++field) {
    if (field == kFourthDimensionField && !fourthDimension) continue;
    if (field == kSpikeVoltageField && !spikeVoltage) continue;
    const bool dimension = field <= kFourthDimensionField;
    rows.push_back(
        {dimension ? source.dimensionCaptions[field - 1].trimmed()
                   : FieldCaption(field, source.inputs.converterMode, source.language),
         WithDecimalSeparator(source.inputs.fieldTexts[static_cast<std::size_t>(field - 1)],
                              source.decimalSeparator),
         FieldUnit(field, source.language)});
  }
  return rows;
}

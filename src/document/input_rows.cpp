// The inputs as the document lists them: which fields, their captions and units.
#include <QCoreApplication>

#include "core_kinds.h"
#include "mode_fields.h"
#include "report_document.h"
#include "selection.h"

namespace {

constexpr int kFirstField = 1;
constexpr int kFourthDimensionField = 4;
constexpr int kInductionField = 12;
constexpr int kSpikeVoltageField = 13;
constexpr int kCurrentField = 14;
constexpr int kLastField = 14;

// The caption of the induction field where it holds the peak flux density: the Russian
// caption is the swing's, the comment tells the two apart.
struct Disambiguated {
  const char* source;
  const char* comment;
};
constexpr Disambiguated kPeakFluxCaption =
    QT_TRANSLATE_NOOP3("ReportDocumentTexts", "Индукция dB", "peak flux density");
// The current field's caption in the flyback, where it holds the average input current.
constexpr Disambiguated kInputCurrentCaption =
    QT_TRANSLATE_NOOP3("ReportDocumentTexts", "Максим. ток А", "average input current");

struct FieldTexts {
  const char* caption;  // the caption of the field's label; nullptr: the core kind's caption
  const char* unit;
};

// Fields 1 to 14. The captions are those of the window's labels Label5 to Label14, without
// blanks at the ends.
constexpr FieldTexts kFieldTexts[kLastField] = {
    {nullptr, QT_TRANSLATE_NOOP("ReportDocumentTexts", "мм")},
    {nullptr, QT_TRANSLATE_NOOP("ReportDocumentTexts", "мм")},
    {nullptr, QT_TRANSLATE_NOOP("ReportDocumentTexts", "мм")},
    {nullptr, QT_TRANSLATE_NOOP("ReportDocumentTexts", "мм")},
    {QT_TRANSLATE_NOOP("ReportDocumentTexts", "Напряжение первички"),
     QT_TRANSLATE_NOOP("ReportDocumentTexts", "В")},
    {QT_TRANSLATE_NOOP("ReportDocumentTexts", "Напряжение вторички"),
     QT_TRANSLATE_NOOP("ReportDocumentTexts", "В")},
    {QT_TRANSLATE_NOOP("ReportDocumentTexts", "Витков первички"),
     QT_TRANSLATE_NOOP("ReportDocumentTexts", "витков")},
    // The caption counts the strands already.
    {QT_TRANSLATE_NOOP("ReportDocumentTexts", "Число жил в перв. обмотке"), ""},
    {QT_TRANSLATE_NOOP("ReportDocumentTexts", "Число жил во втор. обмотке"), ""},
    {QT_TRANSLATE_NOOP("ReportDocumentTexts", "Зазор"),
     QT_TRANSLATE_NOOP("ReportDocumentTexts", "мм")},
    {QT_TRANSLATE_NOOP("ReportDocumentTexts", "Проницаемость"), ""},
    {QT_TRANSLATE_NOOP("ReportDocumentTexts", "Индукция dB"),
     QT_TRANSLATE_NOOP("ReportDocumentTexts", "Тл")},
    {QT_TRANSLATE_NOOP("ReportDocumentTexts", "Напр. выброса"),
     QT_TRANSLATE_NOOP("ReportDocumentTexts", "В")},
    {QT_TRANSLATE_NOOP("ReportDocumentTexts", "Максим. ток А"),
     QT_TRANSLATE_NOOP("ReportDocumentTexts", "А")},
};

const FieldTexts* TextsOf(int field) {
  if (field < kFirstField || field > kLastField) return nullptr;
  return &kFieldTexts[field - kFirstField];
}

QString Translated(const char* text) {
  return text && *text ? QCoreApplication::translate("ReportDocumentTexts", text) : QString();
}

}  // namespace

QString FieldCaption(int field) {
  const FieldTexts* texts = TextsOf(field);
  return texts ? Translated(texts->caption) : QString();
}

QString FieldCaption(int field, std::uint8_t converterMode) {
  // Where the calculation doubles the pulse the induction field is the peak flux density,
  // half the swing; in the flyback the current field is the average input current. Russian
  // keeps the window's captions for all.
  if (field == kInductionField && FluxFieldIsPeak(converterMode)) {
    return QCoreApplication::translate("ReportDocumentTexts", kPeakFluxCaption.source,
                                       kPeakFluxCaption.comment);
  }
  if (field == kCurrentField && IsFlyback(converterMode)) {
    return QCoreApplication::translate("ReportDocumentTexts", kInputCurrentCaption.source,
                                       kInputCurrentCaption.comment);
  }
  return FieldCaption(field);
}

QString FieldUnit(int field) {
  const FieldTexts* texts = TextsOf(field);
  return texts ? Translated(texts->unit) : QString();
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
    rows.push_back({dimension ? source.dimensionCaptions[field - 1].trimmed()
                              : FieldCaption(field, source.inputs.converterMode),
                    source.inputs.fieldTexts[static_cast<std::size_t>(field - 1)],
                    FieldUnit(field)});
  }
  return rows;
}

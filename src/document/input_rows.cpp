// The inputs as the document lists them: which fields, their captions and units.

#include "core_kinds.h"
#include "field_captions.h"
#include "report_document.h"
#include "selection.h"
#include "typed_number.h"

namespace {

constexpr int kFirstField = 1;
constexpr int kFourthDimensionField = 4;
constexpr int kSpikeVoltageField = 13;
constexpr int kLastField = 14;

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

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
                   : Text(FieldCaption(field, source.inputs.converterMode, source.language)),
         WithDecimalSeparator(source.inputs.fieldTexts[static_cast<std::size_t>(field - 1)],
                              source.decimalSeparator),
         Text(FieldUnit(field, source.language))});
  }
  return rows;
}

#include "page.h"

#include "converter_modes.h"
#include "core_kinds.h"
#include "field_captions.h"
#include "selection.h"
#include "typed_number.h"

namespace {

constexpr int kFirstField = 1;
constexpr int kFourthDimensionField = 4;
constexpr int kSpikeVoltageField = 13;
constexpr int kLastField = 14;

constexpr char kBlanks[] = " \t\r\n";

// A caption without the blanks the window's label has around it.
std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kBlanks);
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

std::vector<PageRow> InputRows(const RunRecord& record) {
  const CoreKindRow* core = FindCoreKind(record.coreKind);
  // A core kind out of range leaves the window's dimension fields as they were: all four
  // are listed then, so that nothing the run may have read is missing.
  const bool fourthDimension = !core || core->fourthDimensionShown;
  const bool spikeVoltage = ShowsSpikeVoltage(record.converterMode);

  std::vector<PageRow> rows;
  for (int field = kFirstField; field <= kLastField; ++field) {
    if (field == kFourthDimensionField && !fourthDimension) continue;
    if (field == kSpikeVoltageField && !spikeVoltage) continue;
    PageRow row;
    row.caption = field <= kFourthDimensionField
                      ? Trimmed(record.Caption(kCaptionDimension1 + field - 1))
                      : std::string(FieldCaption(field, record.converterMode, record.language));
    AppendTypedNumber(row.value, record.Field(field), record.decimalSeparator);
    row.unit = FieldUnit(field, record.language);
    rows.push_back(std::move(row));
  }
  return rows;
}

Page PageOf(const RunRecord& record) {
  Page page;
  page.language = record.language;
  page.decimalSeparator = record.decimalSeparator;
  page.inputs = InputRows(record);
  if (const CoreKindRow* core = FindCoreKind(record.coreKind)) page.core = core->picture;
  if (const ConverterModeRow* mode = FindConverterMode(record.converterMode)) {
    page.schematic = mode->schematic;
  }
  page.lines = RecordLines(record);
  page.figures = NamedFigures(record);
  page.color = record.color;
  return page;
}

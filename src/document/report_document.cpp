#include "report_document.h"

#include <QLocale>

#include "converter_modes.h"
#include "core_kinds.h"

namespace {

constexpr Wording kTitle{"Расчет обмоток трансформатора", "Transformer winding calculation"};
constexpr Wording kProjectCaption{"Проект:", "Project:"};
constexpr Wording kDateCaption{"Дата:", "Date:"};
constexpr Wording kInputsHeading{"Исходные данные", "Input data"};
constexpr Wording kReportHeading{"Результаты расчета", "Results"};
constexpr Wording kCorePictureCaption{"Магнитопровод", "Core"};
constexpr Wording kSchematicCaption{"Схема преобразователя", "Converter topology"};
// The date's order is the language's: day first in Russian, ISO 8601 in English.
constexpr Wording kDateFormat{"dd.MM.yyyy HH:mm", "yyyy-MM-dd HH:mm"};
constexpr Wording kLanguageCode{"ru", "en"};

QString In(const Wording& wording, Language language) {
  return QString::fromUtf8(wording.In(language));
}

}  // namespace

namespace ReportDocumentTexts {
QString Title(Language language) {
  return In(kTitle, language);
}
QString ProjectCaption(Language language) {
  return In(kProjectCaption, language);
}
QString InputsHeading(Language language) {
  return In(kInputsHeading, language);
}
QString ReportHeading(Language language) {
  return In(kReportHeading, language);
}
QString CorePictureCaption(Language language) {
  return In(kCorePictureCaption, language);
}
QString SchematicCaption(Language language) {
  return In(kSchematicCaption, language);
}
QString Date(const QDateTime& created, Language language) {
  return In(kDateCaption, language) + QLatin1Char(' ') +
         QLocale::c().toString(created, In(kDateFormat, language));
}
QString LanguageCode(Language language) {
  return In(kLanguageCode, language);
}
}  // namespace ReportDocumentTexts

ReportDocument MakeReportDocument(const ReportSource& source, const QDateTime& created,
                                  std::vector<DocumentSection> sections) {
  ReportDocument document;
  document.language = source.language;
  document.title = ReportDocumentTexts::Title(source.language);
  document.projectName = source.projectName;
  document.created = created;
  document.inputs = InputRows(source);
  if (const CoreKindRow* core = FindCoreKind(source.inputs.coreKind)) document.core = core->picture;
  if (const ConverterModeRow* mode = FindConverterMode(source.inputs.converterMode)) {
    document.schematic = mode->schematic;
  }
  document.lines = source.lines;
  document.color = source.color;
  document.sections = std::move(sections);
  return document;
}

QString ReportPlainText(const QStringList& lines) {
  QString text;
  for (const QString& line : lines) text += line + QLatin1Char('\n');
  return text;
}

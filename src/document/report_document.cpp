#include "report_document.h"

#include <QLocale>

#include "converter_modes.h"
#include "core_kinds.h"

QString ReportDocumentTexts::Title() {
  return tr("Расчет обмоток трансформатора");
}
QString ReportDocumentTexts::ProjectCaption() {
  return tr("Проект:");
}
QString ReportDocumentTexts::DateCaption() {
  return tr("Дата:");
}
QString ReportDocumentTexts::InputsHeading() {
  return tr("Исходные данные");
}
QString ReportDocumentTexts::ReportHeading() {
  return tr("Результаты расчета");
}
QString ReportDocumentTexts::CorePictureCaption() {
  return tr("Магнитопровод");
}
QString ReportDocumentTexts::SchematicCaption() {
  return tr("Схема преобразователя");
}

QString ReportDocumentTexts::Date(const QDateTime& created) {
  // The date's order is the language's: day first in Russian, ISO 8601 in English.
  //: QDateTime format of the document's date and time
  return DateCaption() + QLatin1Char(' ') + QLocale::c().toString(created, tr("dd.MM.yyyy HH:mm"));
}

ReportDocument MakeReportDocument(const ReportSource& source, const QDateTime& created,
                                  std::vector<DocumentSection> sections) {
  ReportDocument document;
  document.title = ReportDocumentTexts::Title();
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

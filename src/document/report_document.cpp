#include "report_document.h"

#include <QLocale>

#include "converter_modes.h"
#include "core_kinds.h"
#include "page_texts.h"

namespace {

QString In(PageText text, Language language) {
  return QString::fromUtf8(PageTextIn(text, language));
}

}  // namespace

namespace ReportDocumentTexts {
QString Title(Language language) {
  return In(PageText::Title, language);
}
QString ProjectCaption(Language language) {
  return In(PageText::ProjectCaption, language);
}
QString InputsHeading(Language language) {
  return In(PageText::InputsHeading, language);
}
QString ReportHeading(Language language) {
  return In(PageText::ReportHeading, language);
}
QString CorePictureCaption(Language language) {
  return In(PageText::CorePictureCaption, language);
}
QString SchematicCaption(Language language) {
  return In(PageText::SchematicCaption, language);
}
QString Date(const QDateTime& created, Language language) {
  return In(PageText::DateCaption, language) + QLatin1Char(' ') +
         QLocale::c().toString(created, In(PageText::DateFormat, language));
}
QString LanguageCode(Language language) {
  return In(PageText::LanguageCode, language);
}
}  // namespace ReportDocumentTexts

DocumentSection DocumentSectionOf(const PageSection& section) {
  DocumentSection drawn{QString::fromStdString(section.title), {}};
  drawn.rows.reserve(section.rows.size());
  for (const PageRow& row : section.rows) {
    drawn.rows.push_back({QString::fromStdString(row.caption), QString::fromStdString(row.value),
                          QString::fromStdString(row.unit)});
  }
  return drawn;
}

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

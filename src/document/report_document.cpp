/*
 * Turns a finished Page, whose texts are standard strings, into the Qt-typed ReportDocument that
 * the writers and the painter take. MakeReportDocument copies the page field by field and passes
 * its sections through DocumentSectionOf; the fixed texts come from one lookup by PageText and
 * language. No state is kept between calls, so a document depends on its arguments alone.
 */
#include "report_document.h"

#include <QLocale>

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
// The order of day, month and time comes from the language's own DateFormat text, while the C
// locale keeps the result independent of the machine's regional settings.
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

namespace {

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

ReportDocument MakeReportDocument(const Page& page, const QString& projectName,
                                  const QDateTime& created) {
  ReportDocument document;
  document.language = page.language;
  // The title follows the language of the page's run, so documents in different languages can
  // stand in one file.
  document.title = ReportDocumentTexts::Title(page.language);
  document.projectName = projectName;
  document.created = created;
  for (const PageRow& row : page.inputs) {
    document.inputs.push_back({Text(row.caption), Text(row.value), Text(row.unit)});
  }
  document.core = page.core;
  document.schematic = page.schematic;
  for (const std::string& line : page.lines) document.lines << Text(line);
  document.color = page.color;
  for (const PageSection& section : page.sections) {
    document.sections.push_back(DocumentSectionOf(section));
  }
  return document;
}

// The last line gets its line feed too: "a" and "b" give "a\nb\n", and an empty list gives an
// empty text. WriteText counts on this when it sets a section apart.
QString ReportPlainText(const QStringList& lines) {
  QString text;
  for (const QString& line : lines) text += line + QLatin1Char('\n');
  return text;
}

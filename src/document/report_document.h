#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "language.h"
#include "page.h"
#include "pictures.h"

class QIODevice;
class QPagedPaintDevice;
class QPainter;
class QRectF;

// One row of a table in the document: a caption, a value and its unit.
struct DocumentRow {
  QString caption;
  QString value;
  QString unit;  // may be empty
};

// A titled table after the report. The loss analysis puts its figures here.
struct DocumentSection {
  QString title;
  std::vector<DocumentRow> rows;
};

// A section of the page as the document draws it.
DocumentSection DocumentSectionOf(const PageSection& section);

// The one-page document a workshop works from.
struct ReportDocument {
  Language language = Language::Russian;  // of every text on the page
  QString title;
  QString projectName;  // empty: not shown
  QDateTime created;
  std::vector<DocumentRow> inputs;   // the fields the window shows for the selection
  std::optional<Picture> core;       // nothing for a core kind out of range
  std::optional<Picture> schematic;  // nothing for a converter mode out of range
  QStringList lines;
  ReportColor color = ReportColor::Navy;
  std::vector<DocumentSection> sections;  // after the report, in this order
};

// Texts of the document in each language.
namespace ReportDocumentTexts {
QString Title(Language language);
QString ProjectCaption(Language language);
QString InputsHeading(Language language);
QString ReportHeading(Language language);
QString CorePictureCaption(Language language);
QString SchematicCaption(Language language);
// "Дата: " and the day and time the document was made, in the language's order.
QString Date(const QDateTime& created, Language language);
// The page's `lang` attribute: "ru" or "en".
QString LanguageCode(Language language);
}  // namespace ReportDocumentTexts

// The page as the document draws it, made at `created`, of the project `projectName` (empty:
// none named).
ReportDocument MakeReportDocument(const Page& page, const QString& projectName,
                                  const QDateTime& created);

// The report lines as plain text, each followed by a line feed.
QString ReportPlainText(const QStringList& lines);

// The report lines as an HTML fragment, in their colour, blanks kept.
QString ReportLinesHtml(const QStringList& lines, ReportColor color);

// The document as one HTML page in UTF-8, the pictures inside it.
QByteArray ReportHtml(const ReportDocument& document);
// Several documents as one page, one after the other.
QByteArray ReportHtml(const std::vector<ReportDocument>& documents);

// Draws the document into `area` (painter coordinates), scaled down to fit when it is too
// tall, never scaled up beyond its natural size on an A4 page.
void PaintReportDocument(QPainter& painter, const QRectF& area, const ReportDocument& document);

// One page for each document on `device` (a PDF writer or a printer).
void PaintReportPages(QPagedPaintDevice& device, const std::vector<ReportDocument>& documents);

// Writes the documents as a PDF, one A4 page each, to `device`.
void WriteReportPdf(QIODevice& device, const std::vector<ReportDocument>& documents);

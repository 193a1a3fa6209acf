#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "analysis_section.h"
#include "calc_view.h"
#include "language.h"
#include "pictures.h"
#include "run_record.h"
#include "settings_file.h"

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

// What a report was made from: the inputs of the run, the captions the window showed for
// its selection, and the report the run left, in the run's language and separator. The
// whole document speaks that language, whatever the window speaks by the time it is saved.
struct ReportSource {
  SettingsValues inputs;                     // field texts and both selection codes
  std::array<QString, 4> dimensionCaptions;  // Label1 to Label4
  QString modeName;                          // Label16
  QStringList lines;                         // the report, one line an item
  ReportColor color = ReportColor::Navy;
  QString projectName;  // file the inputs came from; may be empty
  Language language = Language::Russian;
  QString decimalSeparator = QStringLiteral(",");  // of the figures the document echoes
};

// What a report was made from, as the run's record holds it: the fields the run read, its
// codes and captions, its lines in its language and separator, its colour. No project name.
ReportSource ReportSourceOf(const RunRecord& record);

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

// The inputs of the document: the fields the window shows for the selection (the fourth
// dimension for E and U cores, the spike voltage for the flyback converter), each with its
// caption and unit in the source's language and its text as typed, a number's decimal
// mark made the source's separator.
std::vector<DocumentRow> InputRows(const ReportSource& source);

// A typed number with `separator` for its decimal mark ("42,15" → "42.15" on an English
// page); any other text as it is.
QString WithDecimalSeparator(const QString& typed, const QString& separator);

ReportDocument MakeReportDocument(const ReportSource& source, const QDateTime& created,
                                  std::vector<DocumentSection> sections = {});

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

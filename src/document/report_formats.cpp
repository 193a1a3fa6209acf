/*
 * Saves report pages in one of four formats, each a row of kFormats that pairs its suffixes and
 * dialog filter with a writer. A caller finds a row by format or by file suffix and calls its
 * write pointer with a device to write to. Text, HTML and PDF first turn the pages into
 * ReportDocuments through DocumentOf, which adds the loss analysis as a last section. JSON is
 * built from the pages themselves, so its analysis figures stay numbers and booleans instead of
 * formatted text.
 */
#include "report_formats.h"

#include <QFileInfo>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>

#include "analysis_section.h"

namespace {

// Any colour but Red comes out as "navy".
const char* ColorName(ReportColor color) {
  return color == ReportColor::Red ? "red" : "navy";
}

std::vector<ReportDocument> DocumentsOf(const std::vector<ReportPage>& pages,
                                        const QDateTime& created) {
  std::vector<ReportDocument> documents;
  documents.reserve(pages.size());
  for (const ReportPage& page : pages) documents.push_back(DocumentOf(page, created));
  return documents;
}

// The report's lines, then each section as "caption: value unit" lines after its title;
// pages one after the other, a blank line between them.
void WriteText(QIODevice& file, const std::vector<ReportPage>& pages, const QDateTime& created) {
  // The blank line goes in front of each page after the first, so a file neither starts nor ends
  // with one.
  bool first = true;
  for (const ReportDocument& document : DocumentsOf(pages, created)) {
    QString text = first ? QString() : QStringLiteral("\n");
    first = false;
    text += ReportPlainText(document.lines);
    for (const DocumentSection& section : document.sections) {
      // The text so far already ends in a line feed, so the one before the title leaves a blank
      // line there.
      text += QLatin1Char('\n') + section.title + QLatin1Char('\n');
      for (const DocumentRow& row : section.rows) {
        // The blank before the unit is added only with a unit: "2.5" and "W" give "2.5 W", while a
        // row without a unit ends right after its value.
        text += row.caption + QStringLiteral(": ") + row.value +
                (row.unit.isEmpty() ? QString() : QLatin1Char(' ') + row.unit) + QLatin1Char('\n');
      }
    }
    file.write(text.toUtf8());
  }
}

void WriteHtml(QIODevice& file, const std::vector<ReportPage>& pages, const QDateTime& created) {
  file.write(ReportHtml(DocumentsOf(pages, created)));
}

void WritePdf(QIODevice& file, const std::vector<ReportPage>& pages, const QDateTime& created) {
  WriteReportPdf(file, DocumentsOf(pages, created));
}

// The time is left unnamed because the JSON holds none; the parameter stays so that the function
// fits the table's write pointer.
void WriteJson(QIODevice& file, const std::vector<ReportPage>& pages, const QDateTime&) {
  file.write(ReportJson(pages));
}

// A figure as its row types it: a number (null when not known), a whole number, a boolean
// or a name.
QJsonValue JsonValue(const RowValue& value) {
  switch (value.type) {
    case RowValue::Type::Number:
      return value.number ? QJsonValue(*value.number) : QJsonValue(QJsonValue::Null);
    case RowValue::Type::Count:
      // A count is not nullable here: without a number it is written as 0, where the Number case
      // gives null.
      return QJsonValue(static_cast<qint64>(value.number.value_or(0)));
    case RowValue::Type::YesNo:
      return QJsonValue(value.yes);
    case RowValue::Type::Name:
      // Leaves the switch for the return below it, which gives the name as a string.
      break;
  }
  return QJsonValue(QString::fromStdString(value.name));
}

// A figure that is only a lower bound (a runaway's temperature, the copper's alone without
// loss data) is its number, with KEY_lower_bound true beside it.
QJsonObject AnalysisJson(const std::vector<AnalysisRow>& rows) {
  QJsonObject analysis;
  for (const AnalysisRow& row : rows) {
    const QString key = QString::fromStdString(row.key);
    analysis[key] = JsonValue(row.value);
    // The extra key is written only for a lower bound; an exact figure has no such key, not one
    // set to false.
    if (row.value.lowerBound) analysis[key + QStringLiteral("_lower_bound")] = true;
  }
  return analysis;
}

QJsonValue OptionalText(const std::optional<QString>& text) {
  return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

QJsonArray Lines(const std::vector<std::string>& lines) {
  QJsonArray array;
  for (const std::string& line : lines) array.append(QString::fromStdString(line));
  return array;
}

// The lines' numbers by name (figure_names.h); a name given twice holds the same figure.
QJsonObject Figures(const std::vector<NamedFigure>& figures) {
  QJsonObject object;
  for (const NamedFigure& figure : figures) {
    // Assigning by key keeps one entry for a repeated name, the later value replacing the earlier.
    // The key is a view that need not end in NUL, so its length is passed along.
    object[QString::fromUtf8(figure.key.data(), qsizetype(figure.key.size()))] = figure.value;
  }
  return object;
}

QJsonObject JsonOf(const ReportPage& page) {
  QJsonObject file{
      {QStringLiteral("name"), page.name},
      {QStringLiteral("load_failure"), OptionalText(page.loadFailure)},
      {QStringLiteral("lines"), Lines(page.page.lines)},
      {QStringLiteral("colour"), QLatin1String(ColorName(page.page.color))},
      {QStringLiteral("figures"), Figures(page.page.figures)},
      {QStringLiteral("failure"), OptionalText(page.failure)},
  };
  // A page without an analysis has no "analysis" key at all, whereas the two failure keys are
  // always present and null when unset.
  if (!page.analysis.empty()) file[QStringLiteral("analysis")] = AnalysisJson(page.analysis);
  return file;
}

// Suffixes are in lower case because ReportFormatForSuffix lowers the path's suffix before
// comparing. An altSuffix of "" means none; it must not be a null pointer, since its first
// character is read.
constexpr std::array<ReportFormatRow, 4> kFormats{{
    {ReportFormat::Text, "text", "txt", "", {"Текст (*.txt)", "Text (*.txt)"}, WriteText},
    {ReportFormat::Html,
     "html",
     "html",
     "htm",
     {"HTML (*.html *.htm)", "HTML (*.html *.htm)"},
     WriteHtml},
    {ReportFormat::Pdf, "pdf", "pdf", "", {"PDF (*.pdf)", "PDF (*.pdf)"}, WritePdf},
    {ReportFormat::Json, "json", "json", "", {"JSON (*.json)", "JSON (*.json)"}, WriteJson},
}};

}  // namespace

ReportDocument DocumentOf(const ReportPage& page, const QDateTime& created) {
  // A copy, so that the section added below stays out of the caller's page and converting the same
  // page again does not list the analysis twice.
  Page drawn = page.page;
  if (!page.analysis.empty()) {
    drawn.sections.push_back(
        AnalysisSection(page.analysis, drawn.language, drawn.decimalSeparator));
  }
  return MakeReportDocument(drawn, page.projectName, created);
}

std::span<const ReportFormatRow> ReportFormats() {
  return kFormats;
}

// The pointer leads into the static table, so it stays valid and the caller does not own it.
const ReportFormatRow* FindReportFormat(ReportFormat format) {
  for (const ReportFormatRow& row : kFormats) {
    if (row.format == format) return &row;
  }
  return nullptr;
}

const ReportFormatRow* ReportFormatForSuffix(const QString& path) {
  // Only the part after the last dot counts: "run.2.HTM" gives "htm", which finds the Html row
  // through its altSuffix.
  const QString suffix = QFileInfo(path).suffix().toLower();
  for (const ReportFormatRow& row : kFormats) {
    // An empty altSuffix is ruled out before the comparison; otherwise a path without a suffix
    // would match the first row, whose altSuffix is "".
    if (suffix == QLatin1String(row.suffix) ||
        (*row.altSuffix && suffix == QLatin1String(row.altSuffix)))
      return &row;
  }
  return nullptr;
}

QByteArray ReportJson(const std::vector<ReportPage>& pages) {
  QJsonArray files;
  for (const ReportPage& page : pages) files.append(JsonOf(page));
  return QJsonDocument(QJsonObject{{QStringLiteral("files"), files}})
      .toJson(QJsonDocument::Indented);
}

// The document as one HTML page: the same parts as on paper, the pictures as their vector
// sources inside the page, so that the file stands alone.
#include "report_document.h"

namespace {

// toHtmlEscaped replaces <, >, & and the double quote but not the apostrophe, so escaped text may
// stand between tags or in a double-quoted attribute, not in a single-quoted one.
QString Escaped(const QString& text) {
  return text.toHtmlEscaped();
}

QString Table(const QString& title, const std::vector<DocumentRow>& rows) {
  QString html = QStringLiteral("<h2>%1</h2>\n<table>\n").arg(Escaped(title));
  for (const DocumentRow& row : rows) {
    // One arg() call with three texts fills the markers in a single pass, so a caption or value
    // that itself contains "%2" is printed as it stands.
    html += QStringLiteral("<tr><th>%1</th><td>%2</td><td>%3</td></tr>\n")
                .arg(Escaped(row.caption), Escaped(row.value), Escaped(row.unit));
  }
  return html + QStringLiteral("</table>\n");
}

// Yields an empty string without a picture, so Body can join both figures unconditionally. The
// first arg() call fills %1 and both places of %2, leaving %3 and %4 to the two numeric calls that
// follow.
QString Figure(const std::optional<Picture>& picture, const QString& caption) {
  if (!picture) return {};
  return QStringLiteral(
             "<figure><img src=\"data:image/svg+xml;base64,%1\" alt=\"%2\" width=\"%3\" "
             "height=\"%4\"><figcaption>%2</figcaption></figure>\n")
      .arg(QString::fromLatin1(PictureSvg(*picture).toBase64()), Escaped(caption))
      .arg(PictureSize(*picture).width())
      .arg(PictureSize(*picture).height());
}

// Read as Latin-1 in Head, so keep it to ASCII. It has no rule for the report class, because
// ReportLinesHtml carries its style inline and looks the same in a page without this sheet.
constexpr const char* kStyle =
    "body { font-family: 'Liberation Sans', Arial, sans-serif; color: #202020; }\n"
    "table { border-collapse: collapse; }\n"
    "th { text-align: left; font-weight: normal; padding-right: 1.5em; }\n"
    "td { padding-right: 0.8em; }\n"
    ".date { color: #606060; }\n"
    ".pictures { display: flex; gap: 1em; }\n"
    "figure { margin: 0; text-align: center; color: #606060; }\n";

}  // namespace

// Returns a fragment, not a page. The colours match kRed and kNavy of the paper layout, and
// white-space: pre keeps runs of blanks in the lines, which HTML would otherwise collapse.
QString ReportLinesHtml(const QStringList& lines, ReportColor color) {
  const char* colorName = color == ReportColor::Red ? "#ff0000" : "#000080";
  QString html = QStringLiteral(
                     "<div class=\"report\" style=\"color: %1; font-family: 'Liberation Serif', "
                     "'Times New Roman', serif; font-weight: bold; white-space: pre\">\n")
                     .arg(QLatin1String(colorName));
  for (const QString& line : lines) {
    // An empty div would have no height, so a blank report line gets a non-breaking space to keep
    // its place.
    html += QStringLiteral("<div>%1</div>\n")
                .arg(line.isEmpty() ? QStringLiteral("&nbsp;") : Escaped(line));
  }
  return html + QStringLiteral("</div>\n");
}

namespace {

// One document's part of the page, after its heading; each of several in an article of its
// own in its own language.
QString Body(const ReportDocument& document) {
  QString html;
  if (!document.projectName.isEmpty()) {
    html += QStringLiteral("<p>%1 %2</p>\n")
                .arg(Escaped(ReportDocumentTexts::ProjectCaption(document.language)),
                     Escaped(document.projectName));
  }
  html += QStringLiteral("<p class=\"date\">%1</p>\n")
              .arg(Escaped(ReportDocumentTexts::Date(document.created, document.language)));
  html += QStringLiteral("<div class=\"pictures\">\n") +
          Figure(document.core, ReportDocumentTexts::CorePictureCaption(document.language)) +
          Figure(document.schematic, ReportDocumentTexts::SchematicCaption(document.language)) +
          QStringLiteral("</div>\n");
  html += Table(ReportDocumentTexts::InputsHeading(document.language), document.inputs);

  html += QStringLiteral("<h2>%1</h2>\n")
              .arg(Escaped(ReportDocumentTexts::ReportHeading(document.language))) +
          ReportLinesHtml(document.lines, document.color);
  for (const DocumentSection& section : document.sections)
    html += Table(section.title, section.rows);
  return html;
}

// Leaves body open for the caller to close. The arguments are matched by marker number, not by
// position in the text: the language code fills %3 although it comes first.
QString Head(const ReportDocument& document) {
  return QStringLiteral(
             "<!DOCTYPE html>\n<html lang=\"%3\">\n<head>\n<meta charset=\"utf-8\">\n"
             "<title>%1</title>\n<style>\n%2</style>\n</head>\n<body>\n")
      .arg(Escaped(document.title), QString::fromLatin1(kStyle),
           ReportDocumentTexts::LanguageCode(document.language));
}

}  // namespace

QByteArray ReportHtml(const ReportDocument& document) {
  const QString html = Head(document) +
                       QStringLiteral("<h1>%1</h1>\n").arg(Escaped(document.title)) +
                       Body(document) + QStringLiteral("</body>\n</html>\n");
  return html.toUtf8();
}

QByteArray ReportHtml(const std::vector<ReportDocument>& documents) {
  // A single document gets the plain page, without an article around it.
  if (documents.size() == 1) return ReportHtml(documents.front());
  // An empty list gives the page of a default document; returning here also guarantees that
  // front() below has an element.
  if (documents.empty()) return ReportHtml(ReportDocument{});
  // The page takes its title and language from the first document; each article then states its
  // own language.
  QString html = Head(documents.front());
  for (const ReportDocument& document : documents) {
    const QString code = ReportDocumentTexts::LanguageCode(document.language);
    html +=
        QStringLiteral("<article lang=\"%1\">\n<h1>%2</h1>\n").arg(code, Escaped(document.title)) +
        Body(document) + QStringLiteral("</article>\n<hr>\n");
  }
  return (html + QStringLiteral("</body>\n</html>\n")).toUtf8();
}

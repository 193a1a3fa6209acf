// The document on a page: laid out in points across the width of an A4 page within its
// margins, then scaled to the area it is drawn into.
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>

#include "report_document.h"

namespace {

// A4 less margins of 15 mm, in points.
constexpr qreal kMarginMm = 15;
// 15 mm is 42.52 points, so the width is 595.28 − 85.04 = 510.24 points. All positions below are
// in these units until PaintReportDocument scales them.
constexpr qreal kContentWidth = 595.28 - 2 * kMarginMm * 72 / 25.4;

constexpr qreal kColumnGap = 12;
constexpr qreal kBlockGap = 10;
constexpr qreal kPictureColumnWidth = 190;
constexpr qreal kCorePictureHeight = 140;
constexpr qreal kSchematicHeight = 118;
constexpr qreal kRowPadding = 2;
constexpr qreal kRuleWidth = 0.5;
// Columns of a table of rows, as fractions of its width: caption, value, unit.
constexpr qreal kCaptionShare = 0.56;
// The unit column gets the remaining 0.14: at full width the three columns are about 286, 153 and
// 71 points.
constexpr qreal kValueShare = 0.30;

constexpr int kPdfResolution = 600;

const QColor kNavy(0, 0, 0x80);
const QColor kRed(0xFF, 0, 0);
const QColor kText(0x20, 0x20, 0x20);
const QColor kMuted(0x60, 0x60, 0x60);

// Sizes are set in pixels because one painter unit is one layout point here; a point size would be
// converted by the device's resolution and then scaled a second time.
QFont Face(bool serif, int pixelSize, bool bold) {
  QFont font;
  font.setFamilies(serif ? QStringList{QStringLiteral("Liberation Serif"),
                                       QStringLiteral("Times New Roman"),
                                       QStringLiteral("DejaVu Serif")}
                         : QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                       QStringLiteral("DejaVu Sans")});
  font.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

struct Fonts {
  QFont title = Face(false, 17, true);
  QFont heading = Face(false, 11, true);
  QFont body = Face(false, 9, false);
  QFont small = Face(false, 8, false);
  QFont report = Face(true, 10, true);  // the window's report list is bold serif too
};

// Lays the document out from the top; with a painter it also draws, without one it only
// measures.
class PageWriter {
 public:
  PageWriter(QPainter* painter, const ReportDocument& document)
      : painter_(painter), document_(document) {}

  // Returns the bottom edge of the last block, which is the document's height since the layout
  // starts at 0. Each block takes its top and returns its bottom, and must advance equally with
  // and without a painter, or the measured height would not match what is drawn.
  qreal Write() {
    qreal y = Header(0);
    y = InputsAndPictures(y + kBlockGap);
    y = Report(y + kBlockGap);
    for (const DocumentSection& section : document_.sections) {
      y = Table(y + kBlockGap, section.title, section.rows, 0, kContentWidth);
    }
    return y;
  }

 private:
  // Draws one line of text at `y` within [left, left + width), cut with an ellipsis when
  // it is too long; returns the line's height.
  qreal Line(qreal left, qreal y, qreal width, const QFont& font, const QColor& color,
             const QString& text, Qt::Alignment align = Qt::AlignLeft) {
    // Metrics come from the font alone, not from the painter's device, so the measuring and the
    // drawing pass get the same heights.
    const QFontMetricsF metrics(font);
    if (painter_) {
      painter_->setFont(font);
      painter_->setPen(color);
      painter_->drawText(QRectF(left, y, width, metrics.height()), align | Qt::AlignTop,
                         metrics.elidedText(text, Qt::ElideRight, width));
    }
    return metrics.lineSpacing();
  }

  qreal Rule(qreal y) {
    if (painter_) {
      painter_->setPen(QPen(kMuted, kRuleWidth));
      painter_->drawLine(QPointF(0, y), QPointF(kContentWidth, y));
    }
    return y + kRuleWidth;
  }

  qreal Header(qreal y) {
    // The height of the date is dropped on purpose: it shares the line with the title. The title
    // is held to 70 % of the width, about 357 points, which leaves some 153 for the right-aligned
    // date.
    Line(0, y, kContentWidth, fonts_.body, kMuted,
         ReportDocumentTexts::Date(document_.created, document_.language), Qt::AlignRight);
    y += Line(0, y, kContentWidth * 0.7, fonts_.title, kText, document_.title);
    if (!document_.projectName.isEmpty()) {
      y += Line(0, y, kContentWidth, fonts_.body, kText,
                ReportDocumentTexts::ProjectCaption(document_.language) + QLatin1Char(' ') +
                    document_.projectName);
    }
    return Rule(y + kRowPadding);
  }

  // Table and pictures start at the same height side by side, the table 510.24 − 190 − 12 = 308.24
  // points wide. The lower of the two ends is returned, so that the report clears both.
  qreal InputsAndPictures(qreal y) {
    const qreal tableWidth = kContentWidth - kPictureColumnWidth - kColumnGap;
    const qreal tableEnd = Table(y, ReportDocumentTexts::InputsHeading(document_.language),
                                 document_.inputs, 0, tableWidth);
    qreal picturesEnd = y;
    const qreal left = tableWidth + kColumnGap;
    if (document_.core) {
      picturesEnd = PictureBlock(left, picturesEnd, *document_.core, kCorePictureHeight,
                                 ReportDocumentTexts::CorePictureCaption(document_.language));
    }
    if (document_.schematic) {
      picturesEnd =
          PictureBlock(left, picturesEnd + kRowPadding, *document_.schematic, kSchematicHeight,
                       ReportDocumentTexts::SchematicCaption(document_.language));
    }
    return std::max(tableEnd, picturesEnd);
  }

  // The picture drawn from its vector source into the column, at most `height` high,
  // with its caption beneath.
  qreal PictureBlock(qreal left, qreal y, Picture picture, qreal height, const QString& caption) {
    // Fits the picture into the column in both directions, enlarging a small one: 400 × 200 in a
    // box of 190 × 140 becomes 190 × 95. The size comes from PictureSize, so measuring needs no
    // SVG renderer.
    QSizeF size =
        QSizeF(PictureSize(picture)).scaled(kPictureColumnWidth, height, Qt::KeepAspectRatio);
    if (painter_) {
      QSvgRenderer renderer(PictureSvg(picture));
      renderer.setAspectRatioMode(Qt::KeepAspectRatio);
      // Centred in the column, as the caption beneath is.
      renderer.render(painter_,
                      QRectF(QPointF(left + (kPictureColumnWidth - size.width()) / 2, y), size));
    }
    y += size.height();
    return y + Line(left, y, kPictureColumnWidth, fonts_.small, kMuted, caption, Qt::AlignHCenter);
  }

  qreal Table(qreal y, const QString& title, const std::vector<DocumentRow>& rows, qreal left,
              qreal width) {
    y += Line(left, y, width, fonts_.heading, kText, title);
    const qreal captionWidth = width * kCaptionShare;
    const qreal valueWidth = width * kValueShare;
    const qreal unitWidth = width - captionWidth - valueWidth;
    for (const DocumentRow& row : rows) {
      // Half a column gap is held back, so that a cut text does not touch the next column.
      Line(left, y, captionWidth - kColumnGap / 2, fonts_.body, kText, row.caption);
      Line(left + captionWidth, y, valueWidth - kColumnGap / 2, fonts_.body, kText, row.value);
      // The unit's line sets the row height for all three cells, which share one font. Line takes
      // its height from the font, so an empty unit still advances the row.
      y += Line(left + captionWidth + valueWidth, y, unitWidth, fonts_.body, kText, row.unit) +
           kRowPadding;
    }
    return y;
  }

  qreal Report(qreal y) {
    y += Line(0, y, kContentWidth, fonts_.heading, kText,
              ReportDocumentTexts::ReportHeading(document_.language));
    const QColor& color = document_.color == ReportColor::Red ? kRed : kNavy;
    for (const QString& line : document_.lines) {
      y += Line(0, y, kContentWidth, fonts_.report, color, line);
    }
    return y;
  }

  QPainter* painter_;
  // Held by reference: the document must outlive the writer.
  const ReportDocument& document_;
  const Fonts fonts_;
};

}  // namespace

// Runs the layout twice, first to measure and then to draw. The scale fits the width, and a
// document too high for that is shrunk to the height: 1000 points on an area 510.24 × 780 are
// drawn at 0.78, some 398 wide and flush left.
void PaintReportDocument(QPainter& painter, const QRectF& area, const ReportDocument& document) {
  const qreal height = PageWriter(nullptr, document).Write();
  qreal scale = area.width() / kContentWidth;
  if (height * scale > area.height()) scale = area.height() / height;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Translation comes before scaling, so the offset counts in the area's own units.
  painter.translate(area.topLeft());
  painter.scale(scale, scale);
  PageWriter(&painter, document).Write();
  // Undoes the translation and scale, which would otherwise add up when the same painter draws the
  // next page.
  painter.restore();
}

void PaintReportPages(QPagedPaintDevice& device, const std::vector<ReportDocument>& documents) {
  QPainter painter(&device);
  const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
  // The painter's origin is already at the top left corner inside the margins, so only the size of
  // the paint rectangle is used.
  const QRectF area(0, 0, page.width(), page.height());
  bool first = true;
  for (const ReportDocument& document : documents) {
    // The painter starts on the first page, so a new one is begun only between documents. Each
    // document takes one page, since PaintReportDocument shrinks it to fit.
    if (!first) device.newPage();
    first = false;
    PaintReportDocument(painter, area, document);
  }
}

void WriteReportPdf(QIODevice& device, const std::vector<ReportDocument>& documents) {
  QPdfWriter writer(&device);
  // Resolution and layout must be set before PaintReportPages opens its painter. With the same
  // margins as kContentWidth, the scale comes to about 600 / 72 = 8.33 pixels per point, unless
  // the height forces a smaller one.
  writer.setResolution(kPdfResolution);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                   QPageLayout::Millimeter));
  writer.setCreator(QStringLiteral("vusko2"));
  if (!documents.empty()) writer.setTitle(documents.front().title);
  PaintReportPages(writer, documents);
}

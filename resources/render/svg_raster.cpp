#include "svg_raster.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

QByteArray WithoutBackground(const QByteArray& svg) {
  // The element is cut out of the text as written: rewriting the document would change how
  // its namespaces are spelled, which the SVG renderer does not follow.
  QString text = QString::fromUtf8(svg);
  QXmlStreamReader reader(text);
  qint64 tokenStart = 0;
  while (!reader.atEnd()) {
    tokenStart = reader.characterOffset();
    reader.readNext();
    if (reader.isStartElement() &&
        reader.attributes().value(QStringLiteral("id")) == QStringLiteral("background")) {
      reader.skipCurrentElement();
      if (reader.hasError()) break;
      // The reader may have looked one character past the text before the element.
      const qint64 start = text.lastIndexOf(QLatin1Char('<'), tokenStart);
      text.remove(start, reader.characterOffset() - start);
      return text.toUtf8();
    }
  }
  return reader.hasError() ? QByteArray() : svg;
}

QImage RenderSvg(const QByteArray& svg, QSize pixels, QColor base) {
  QSvgRenderer renderer(svg);
  if (!renderer.isValid() || pixels.isEmpty()) return {};
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(base);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
  painter.end();
  return image;
}

QImage LowerLeftTransparent(const QImage& image) {
  if (image.isNull()) return {};
  QImage result = image.convertToFormat(QImage::Format_ARGB32);
  const QRgb key = result.pixel(0, result.height() - 1);
  for (int y = 0; y < result.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x) {
      if (line[x] == key) line[x] = qRgba(0, 0, 0, 0);
    }
  }
  return result;
}

// Placeholder pictures of the right sizes, until the drawings exist.
#include "pictures.h"

#include <QPainter>

QSize PictureSize(Picture picture) {
  switch (picture) {
    case Picture::RingCore:
    case Picture::ECore:
    case Picture::UCore:
      return {253, 187};
    default:
      return {189, 124};
  }
}

QPixmap ButtonPixmap(Picture picture, qreal devicePixelRatio) {
  const QSize size = PictureSize(picture);
  QPixmap pixmap(size * devicePixelRatio);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  painter.drawRect(QRect(QPoint(0, 0), size).adjusted(4, 4, -5, -5));
  painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter,
                   QString::number(static_cast<int>(picture)));
  return pixmap;
}

QIcon AppIcon() { return QIcon(ButtonPixmap(Picture::Mode1, 1).scaled(32, 32)); }

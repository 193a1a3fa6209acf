/*
 * Paints the ordinary push button, then draws the cached picture over it, shifted by one pixel
 * while pressed.
 */
#include "widgets/picture_button.h"

#include <QPainter>

PictureButton::PictureButton(Picture picture, QWidget* parent)
    : QPushButton(parent), picture_(picture) {}

void PictureButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  const qreal ratio = devicePixelRatioF();
  // Fetched again when the window moves to a screen with another ratio.
  if (pixmap_.isNull() || pixmapRatio_ != ratio) {
    pixmap_ = ButtonPixmap(picture_, ratio);
    pixmapRatio_ = ratio;
  }
  const QSize size = PictureSize(picture_);
  // Negative for a larger picture, which trims both sides.
  QPoint topLeft((width() - size.width()) / 2, (height() - size.height()) / 2);
  if (isDown()) topLeft += QPoint(1, 1);
  QPainter painter(this);
  painter.drawPixmap(topLeft, pixmap_);
}

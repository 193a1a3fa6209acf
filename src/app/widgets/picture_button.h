#pragma once

#include <QPixmap>
#include <QPushButton>

#include "pictures.h"

// A push button that shows one of the program's pictures, centred; a picture larger than
// the button is cut off at its edges. The pixmap is fetched on first paint, for the
// button's device pixel ratio, so hidden buttons cost nothing.
class PictureButton : public QPushButton {
  Q_OBJECT

 public:
  PictureButton(Picture picture, QWidget* parent);

  Picture picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Picture picture_;
  QPixmap pixmap_;
  qreal pixmapRatio_ = 0;
};

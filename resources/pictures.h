#pragma once

#include <QByteArray>
#include <QIcon>
#include <QPixmap>
#include <QSize>

// The program's pictures: the three core drawings, the six converter schematics, the
// decorative picture of the results panel, and the application icon.
enum class Picture {
  RingCore,    // on K1
  ECore,       // on K2
  UCore,       // on K3
  Mode1,       // on k_1
  Mode21,      // on K_21
  Mode22,      // on K_22
  Mode23,      // on K_23
  Mode24,      // on K_24
  Mode3,       // on K_3
  Decorative,  // on BitBtn4
};

// Size of the picture in pixels at a device pixel ratio of 1.
QSize PictureSize(Picture picture);

// The picture as a button shows it: the colour of its lower-left pixel made transparent,
// drawn for `devicePixelRatio` (sharp at 2, not blown up), logical size PictureSize().
QPixmap ButtonPixmap(Picture picture, qreal devicePixelRatio);

// The picture's vector source (SVG), for drawing it at any size: on paper, in a document.
QByteArray PictureSvg(Picture picture);

// The application icon.
QIcon AppIcon();

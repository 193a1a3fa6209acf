#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

#include "picture.h"

// Size of the picture in pixels at a device pixel ratio of 1.
QSize PictureSize(Picture picture);

// The picture as a button shows it: the colour of its lower-left pixel made transparent,
// drawn for `devicePixelRatio` (sharp at 2, not blown up), logical size PictureSize().
QPixmap ButtonPixmap(Picture picture, qreal devicePixelRatio);

// The application icon.
QIcon AppIcon();

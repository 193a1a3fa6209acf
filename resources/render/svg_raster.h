#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

// Drawing the program's vector pictures into pixels. Shared by the build step that
// produces the stored raster images and by the program, which draws the pictures anew
// for screens of higher density.

// The drawing without its background: the element whose id is "background" (a flat
// rectangle under the whole drawing) is left out, so the drawing lies on transparency.
QByteArray WithoutBackground(const QByteArray& svg);

// The whole drawing scaled to `pixels`, on `base` (transparent unless given).
// A null image if `svg` is not a drawing.
QImage RenderSvg(const QByteArray& svg, QSize pixels, QColor base = Qt::transparent);

// `image` as a picture button shows it: every pixel of the colour of the lower-left
// pixel made transparent. The result is ARGB32.
QImage LowerLeftTransparent(const QImage& image);

#pragma once

#include <QByteArray>
#include <QImage>

// Reducing a drawing to a colour palette and storing it as a Windows bitmap.

// `image` reduced to at most `colours` colours (2 to 256) as an indexed image. The
// colour of the lower-left pixel, the picture's background, keeps its exact value and
// palette entry 0, so that a button can still make it transparent.
QImage ReduceColours(const QImage& image, int colours);

// `image` as the bytes of a bottom-up, uncompressed BMP file with `bits` bits a pixel:
// 4 or 8 for an indexed image (palette padded to 16 or 256 entries), 24 for any other.
// Empty if the image does not fit that depth.
QByteArray BmpFile(const QImage& image, int bits);

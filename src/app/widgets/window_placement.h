#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// Where an added window or dialog opens: as large as it wants to be while its frame fits the
// screen's available area (never smaller than its layout's minimum), centred on the window
// it belongs to, and moved wholly into the available area. `frame` is what the window
// system adds around the client area. The result is the client area's geometry.
QRect PlacedGeometry(QSize wanted, QSize minimum, const QRect& over, const QRect& available,
                     const QMargins& frame);

// Places `window` so, at `wanted` size, over `owner` on the owner's screen. The frame is
// taken to be the owner's own, the one the window system gives a top-level window.
void PlaceOver(QWidget* window, const QWidget* owner, QSize wanted);

/*
 * Works out where a window opens and puts it there: PlaceOver reads the screen, the owner's
 * rectangle and its frame from the widgets, and PlacedGeometry does the arithmetic on plain
 * values.
 */
#include "widgets/window_placement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

QRect PlacedGeometry(QSize wanted, QSize minimum, const QRect& over, const QRect& available,
                     const QMargins& frame) {
  const QSize room = available.marginsRemoved(frame).size();
  // The minimum is applied last and wins: with room for 500, a wanted 800 becomes 500, but a
  // minimum of 600 makes it 600.
  const QSize size = wanted.boundedTo(room).expandedTo(minimum);
  QRect outer(QPoint(), size.grownBy(frame));
  outer.moveCenter(over.center());
  // Into the available area, its top left corner first when the window is larger.
  outer.moveRight(std::min(outer.right(), available.right()));
  outer.moveBottom(std::min(outer.bottom(), available.bottom()));
  outer.moveLeft(std::max(outer.left(), available.left()));
  outer.moveTop(std::max(outer.top(), available.top()));
  return outer.marginsRemoved(frame);
}

void PlaceOver(QWidget* window, const QWidget* owner, QSize wanted) {
  const QScreen* screen = owner ? owner->screen() : window->screen();
  // With no screen to fit into, only the size is set.
  if (!screen) {
    window->resize(wanted);
    return;
  }
  const QRect over = owner ? owner->frameGeometry() : screen->availableGeometry();
  // An owner that is not a top-level window has no frame to measure, so none is allowed for.
  const QMargins frame =
      owner && owner->isWindow()
          ? QMargins(owner->geometry().left() - owner->frameGeometry().left(),
                     owner->geometry().top() - owner->frameGeometry().top(),
                     owner->frameGeometry().right() - owner->geometry().right(),
                     owner->frameGeometry().bottom() - owner->geometry().bottom())
          : QMargins();
  window->setGeometry(
      PlacedGeometry(wanted, window->minimumSizeHint(), over, screen->availableGeometry(), frame));
}

// The results panel as the keyboard meets it: the report list takes the focus when the
// panel covers the fields, so that keystrokes do not change a field out of sight, and the
// focus goes back to where it was when the panel hides.
#include <QGroupBox>
#include <QListWidget>

#include "widgets/picture_button.h"
#include "window/tform1.h"

void TForm1::ShowResults() {
  if (GroupBox1->isHidden()) {
    QWidget* focus = focusWidget();
    focusBeforeResults_ = focus && !GroupBox1->isAncestorOf(focus) ? focus : nullptr;
    GroupBox1->setVisible(true);
  }
  ListBox1->setFocus(Qt::OtherFocusReason);
}

void TForm1::HideResults() {
  if (GroupBox1->isHidden()) return;
  GroupBox1->setVisible(false);
  if (focusBeforeResults_ && focusBeforeResults_->isVisible()) {
    focusBeforeResults_->setFocus(Qt::OtherFocusReason);
  }
  focusBeforeResults_ = nullptr;
}

bool TForm1::CoveredByResults(const QWidget* widget) const {
  if (GroupBox1->isHidden() || !widget || GroupBox1->isAncestorOf(widget)) return false;
  // The schematic and the mode name lie outside the panel or above it.
  for (const PictureButton* schematic : schematics_) {
    if (widget == schematic) return false;
  }
  return centralWidget()->isAncestorOf(widget);
}

bool TForm1::focusNextPrevChild(bool next) {
  if (GroupBox1->isHidden()) return QMainWindow::focusNextPrevChild(next);
  // Step along the tab order past the covered controls; the panel's own controls are
  // always reached within one round.
  const QWidget* start = focusWidget();
  for (std::size_t step = 0; step < 64; ++step) {
    if (!QMainWindow::focusNextPrevChild(next)) return false;
    const QWidget* now = focusWidget();
    if (!CoveredByResults(now) || now == start) return true;
  }
  return true;
}

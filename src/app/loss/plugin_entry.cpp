// The library's entry: the main window calls it once, when «Потери и нагрев» is first opened.
#include "loss_window.h"

extern "C" Q_DECL_EXPORT LossWindowPlugin* vusko2CreateLossWindow(QWidget* parent) {
  return new LossWindow(parent);
}

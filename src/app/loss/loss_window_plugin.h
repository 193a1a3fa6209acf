#pragma once

// The window «Потери и нагрев» lives in a library of its own, loaded when the window is
// first opened, so that Qt Charts and the catalogue cost the program nothing before then.
// The program and the library share this interface; both are built by the same compiler.

#include "calc_state.h"
#include "design_run.h"

class QWidget;

class LossWindowPlugin {
 public:
  virtual ~LossWindowPlugin() = default;
  // The window, parented to the main window but a window of its own, not modal.
  virtual QWidget* Window() = 0;
  // After every calculation: the state as it was before the run, and the design the run
  // was given. The window reruns the calculation on copies of that state.
  virtual void Calculated(const CalcState& before, const DesignFields& design) = 0;
};

// The library's one exported function and its name.
using CreateLossWindowFunction = LossWindowPlugin* (*)(QWidget* parent);
inline constexpr char kCreateLossWindowSymbol[] = "vusko2CreateLossWindow";
// The library's base name; the file is lib<name>.so.
inline constexpr char kLossWindowLibrary[] = "vusko2_loss_window";

#pragma once

// The window «Подбор сердечника…» lives in a Qt plugin of its own, loaded when the window is
// first opened, so that Qt Charts and the adviser cost the program nothing before then
// (plugin_library.h). The program and the plugin share this interface; both are built by
// the same compiler, and the plugin is handed the program's catalogue rather than reading
// one of its own. The window knows nothing of the main window: it asks the program for the
// design to advise on and hands the chosen candidate back.

#include <QtPlugin>
#include <functional>
#include <optional>

#include "calc_state.h"
#include "catalogue.h"
#include "design_run.h"

class QWidget;

// What a search starts from: the design as the main window holds it now (its electrical
// part is kept) and the calculation's state, which the search runs on copies of.
struct AdviserDesign {
  DesignFields design;
  CalcState state;
};

// The candidate chosen: its catalogue core and material and the design's fields with it, as
// the adviser ran them (the core kind, Edit1 to Edit4, the primary turns, the strands, the
// gap, the permeability, the swing).
struct AdvisedDesign {
  const Core* core = nullptr;  // the catalogue's the window was given
  const Material* material = nullptr;
  DesignFields fields;
};

class AdviserWindowPlugin {
 public:
  virtual ~AdviserWindowPlugin() = default;
  // The window, parented to the main window but a window of its own, not modal.
  virtual QWidget* Window() = 0;
  // Where the window takes the design from when a search starts, and where it hands the
  // candidate the user chose (double-click, Enter, «Применить»). Both are called on the
  // window's thread.
  virtual void Connect(std::function<AdviserDesign()> design,
                       std::function<void(const AdvisedDesign&)> apply) = 0;
  // The frequency of the main window's last calculation, offered in the frequency box
  // unless the user typed another since the same one was last offered.
  virtual void SuggestFrequency(double frequencyHz) = 0;
};

// What the plugin's instance gives: the window, made once.
class AdviserWindowFactory {
 public:
  virtual ~AdviserWindowFactory() = default;
  virtual AdviserWindowPlugin* Create(QWidget* parent, const Catalogue& catalogue) = 0;
};

// The interface's identifier: a plugin built against another version is not loaded. The
// plugin's Q_PLUGIN_METADATA repeats it, for moc reads only a literal there.
#define VUSKO2_ADVISER_WINDOW_IID "vusko2.AdviserWindowFactory/2"
Q_DECLARE_INTERFACE(AdviserWindowFactory, VUSKO2_ADVISER_WINDOW_IID)

// The plugin's base name; the file is lib<name>.so.
inline constexpr char kAdviserWindowLibrary[] = "vusko2_adviser_window";

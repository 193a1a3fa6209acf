#pragma once

// The window «Потери и нагрев» lives in a Qt plugin of its own, loaded when the window is
// first opened, so that Qt Charts costs the program nothing before then. The program and
// the plugin share this interface; both are built by the same compiler, and the plugin is
// handed the program's catalogue rather than reading one of its own.

#include <QString>
#include <QtPlugin>
#include <vector>

#include "analysis_rows.h"
#include "calc_state.h"
#include "run_record.h"

class QWidget;
struct Catalogue;

class LossWindowPlugin {
 public:
  virtual ~LossWindowPlugin() = default;
  // The window, parented to the main window but a window of its own, not modal.
  virtual QWidget* Window() = 0;
  // After every calculation: the state as it was before the run and as the run left it,
  // and the run's record. The window reads the entered design from the record and reruns
  // the calculation on copies of the earlier state only for other turns.
  virtual void Calculated(const CalcState& before, const CalcState& after,
                          const RunRecord& record) = 0;
  // The figures the window shows, in the presentation every output shares; empty while it
  // shows none.
  virtual std::vector<AnalysisRow> Rows() const = 0;
  // A core and material chosen elsewhere (the adviser's row applied), taken as if the user
  // had chosen them here, before the calculation that follows; a core of another kind is
  // taken once the cores of its kind are listed.
  virtual void Choose(const QString& core, const QString& material) = 0;
};

// What the plugin's instance gives: the window, made once.
class LossWindowFactory {
 public:
  virtual ~LossWindowFactory() = default;
  virtual LossWindowPlugin* Create(QWidget* parent, const Catalogue& catalogue) = 0;
};

// The interface's identifier: a plugin built against another version is not loaded. The
// plugin's Q_PLUGIN_METADATA repeats it, for moc reads only a literal there.
#define VUSKO2_LOSS_WINDOW_IID "vusko2.LossWindowFactory/3"
Q_DECLARE_INTERFACE(LossWindowFactory, VUSKO2_LOSS_WINDOW_IID)

// The plugin's base name; the file is lib<name>.so.
inline constexpr char kLossWindowLibrary[] = "vusko2_loss_window";

#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "loss_window_plugin.h"
#include "plugin_library.h"

class QAction;
class QMenu;
class QWidget;

// The main window's side of «Потери и нагрев»: its menu item and shortcut, the plugin
// loaded on the first opening and handed the program's catalogue, and every calculation
// passed on to the window once it exists (the last one is kept until then).
class LossWindowHost : public QObject {
  Q_OBJECT

 public:
  // Adds the item at the end of `menu`.
  LossWindowHost(QWidget* mainWindow, QMenu* menu);
  ~LossWindowHost() override;

  QAction* OpenAction() const { return open_; }
  // The window, or nullptr before it was first opened.
  QWidget* Window() const;

  void Calculated(const CalcState& before, const CalcState& after, const RunRecord& record);
  // The figures the window shows; empty before it was opened or while it shows none.
  std::vector<AnalysisRow> Rows() const;
  // The core and material an open window takes before the next calculation; nothing before
  // the window was first opened (it opens on the preferences, which are the user's own).
  void Choose(const QString& core, const QString& material);

 public slots:
  // Shows the window, loading the plugin first if need be (plugin_library.h); a plugin that
  // cannot be loaded is reported in a message box.
  void Open();

 private:
  QWidget* mainWindow_;
  QAction* open_ = nullptr;
  PluginLibrary library_{QLatin1String(kLossWindowLibrary)};
  std::unique_ptr<LossWindowPlugin> plugin_;
  struct Run {
    CalcState before;
    CalcState after;
    RunRecord record;
  };
  std::optional<Run> last_;
};

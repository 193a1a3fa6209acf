#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "loss_window_plugin.h"

class QAction;
class QPluginLoader;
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

  // Where the plugin is looked for: beside the program, then in the program's library
  // folder, then by name in Qt's library paths (QT_PLUGIN_PATH among them).
  static QStringList LibraryCandidates();

 public slots:
  // Shows the window, loading the plugin first if need be; a plugin that cannot be loaded
  // (missing, of another interface version, or without the catalogue) is reported in a
  // message box.
  void Open();

 private:
  bool Load();

  QWidget* mainWindow_;
  QAction* open_ = nullptr;
  std::unique_ptr<QPluginLoader> loader_;
  std::unique_ptr<LossWindowPlugin> plugin_;
  struct Run {
    CalcState before;
    CalcState after;
    RunRecord record;
  };
  std::optional<Run> last_;
};

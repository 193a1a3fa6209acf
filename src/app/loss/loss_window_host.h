#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "loss_window_plugin.h"

class QAction;
class QLibrary;
class QMenu;
class QWidget;

// The main window's side of «Потери и нагрев»: its menu item and shortcut, the library
// loaded on the first opening, and every calculation passed on to the window once it
// exists (the last one is kept until then).
class LossWindowHost : public QObject {
  Q_OBJECT

 public:
  // Adds the item at the end of `menu`.
  LossWindowHost(QWidget* mainWindow, QMenu* menu);
  ~LossWindowHost() override;

  QAction* OpenAction() const { return open_; }
  // The window, or nullptr before it was first opened.
  QWidget* Window() const;

  void Calculated(const CalcState& before, const DesignFields& design);

  // Where the library is looked for: beside the program, then in the program's library
  // folder, then by name in the system's search path.
  static QStringList LibraryCandidates();

 public slots:
  // Shows the window, loading the library first if need be; a library that cannot be
  // loaded is reported in a message box.
  void Open();

 private:
  bool Load();

  QWidget* mainWindow_;
  QAction* open_ = nullptr;
  std::unique_ptr<QLibrary> library_;
  std::unique_ptr<LossWindowPlugin> plugin_;
  std::optional<std::pair<CalcState, DesignFields>> last_;
};

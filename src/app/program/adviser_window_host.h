#pragma once

#include <QObject>
#include <memory>

#include "advise/adviser_window_plugin.h"
#include "plugin_library.h"

class LossWindowHost;
class QAction;
class QMenu;
class QWidget;
class TForm1;

// The main window's side of «Подбор сердечника…»: its menu item and shortcut, the plugin
// loaded on the first opening and handed the program's catalogue, the design it advises on
// (the fields as they are when a search starts, and the calculation's state), the frequency
// of the last calculation offered, and the chosen candidate put into the main window.
class AdviserWindowHost : public QObject {
  Q_OBJECT

 public:
  // Adds the item at the end of `menu`. `lossWindow`, where given, is handed the core and
  // material of an applied candidate.
  AdviserWindowHost(TForm1* form, QMenu* menu, LossWindowHost* lossWindow = nullptr);
  ~AdviserWindowHost() override;

  QAction* OpenAction() const { return open_; }
  // The window, or nullptr before it was first opened.
  QWidget* Window() const;

  // Puts the candidate into the main window as the user would: the core kind through the
  // menu's own path and the dimension fields as choosing the core from the catalogue does,
  // the primary turns, the strands, the gap, the permeability and the swing; an open loss
  // window takes its core and material; then «Расчет», whose report is the ordinary one, and
  // the main window comes to the front with it. The electrical fields stay as they are.
  void Apply(const AdvisedDesign& candidate);

 public slots:
  // Shows the window, loading the plugin first if need be; a plugin that cannot be loaded
  // is reported in a message box.
  void Open();

 private:
  AdviserDesign CurrentDesign() const;

  TForm1* form_;
  LossWindowHost* lossWindow_ = nullptr;
  QAction* open_ = nullptr;
  PluginLibrary library_{QLatin1String(kAdviserWindowLibrary)};
  std::unique_ptr<AdviserWindowPlugin> plugin_;
};

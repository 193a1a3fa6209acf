// The plugin's instance: the main window asks it once, when «Потери и нагрев» is first
// opened, for the window.
#include <QObject>

#include "loss_window.h"
#include "module_setup_plugin.h"

class LossWindowEntry : public QObject, public LossWindowFactory, public ModulePreferences {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "vusko2.LossWindowFactory/3" FILE "build_stamp.json")
  Q_INTERFACES(LossWindowFactory ModuleSetup)

 public:
  LossWindowPlugin* Create(QWidget* parent, const Catalogue& catalogue) override {
    return new LossWindow(parent, catalogue);
  }
};

#include "plugin_entry.moc"

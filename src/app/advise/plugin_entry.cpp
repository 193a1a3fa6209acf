// The plugin's instance: the main window asks it once, when «Подбор сердечника…» is first
// opened, for the window.
#include <QObject>

#include "adviser_window.h"
#include "module_setup_plugin.h"

class AdviserWindowEntry : public QObject, public AdviserWindowFactory, public ModulePreferences {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "vusko2.AdviserWindowFactory/2" FILE "build_stamp.json")
  Q_INTERFACES(AdviserWindowFactory ModuleSetup)

 public:
  AdviserWindowPlugin* Create(QWidget* parent, const Catalogue& catalogue) override {
    return new AdviserWindow(parent, catalogue);
  }
};

#include "plugin_entry.moc"

// A loss window plugin as the same version and compiler built it from other sources: its
// metadata names the program's build with another interface. The program must refuse it
// without loading it, for the types it would be handed may be laid out otherwise.
#include <QObject>

#include "loss_window_plugin.h"

class StaleBuildEntry : public QObject, public LossWindowFactory {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "vusko2.LossWindowFactory/3" FILE "stale_build_stamp.json")
  Q_INTERFACES(LossWindowFactory)

 public:
  LossWindowPlugin* Create(QWidget*, const Catalogue&) override { return nullptr; }
};

#include "stale_build_plugin.moc"

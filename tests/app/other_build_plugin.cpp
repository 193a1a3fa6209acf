// A loss window plugin as another build of the program would have it: its metadata names
// that build. The program must refuse it without loading it.
#include <QObject>

#include "loss_window_plugin.h"

class OtherBuildEntry : public QObject, public LossWindowFactory {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "vusko2.LossWindowFactory/3" FILE "other_build_stamp.json")
  Q_INTERFACES(LossWindowFactory)

 public:
  LossWindowPlugin* Create(QWidget*, const Catalogue&) override { return nullptr; }
};

#include "other_build_plugin.moc"

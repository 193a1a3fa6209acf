#include "loss_window_host.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

#include "widgets/window_placement.h"

LossWindowHost::LossWindowHost(QWidget* mainWindow, QMenu* menu)
    : QObject(mainWindow), mainWindow_(mainWindow) {
  open_ = menu->addAction(QCoreApplication::translate("LossWindowHost", "Потери и нагрев"));
  open_->setObjectName(QStringLiteral("LossWindowAction"));
  open_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  // The shortcut works while the menu bar is closed, as the window's own.
  mainWindow->addAction(open_);
  connect(open_, &QAction::triggered, this, &LossWindowHost::Open);
}

LossWindowHost::~LossWindowHost() {
  plugin_.reset();  // the window's code lives in the plugin: gone before it is unloaded
}

QWidget* LossWindowHost::Window() const {
  return plugin_ ? plugin_->Window() : nullptr;
}

std::vector<AnalysisRow> LossWindowHost::Rows() const {
  return plugin_ ? plugin_->Rows() : std::vector<AnalysisRow>{};
}

void LossWindowHost::Choose(const QString& core, const QString& material) {
  if (plugin_) plugin_->Choose(core, material);
}

void LossWindowHost::Open() {
  if (!plugin_) {
    const bool loaded = library_.Load<LossWindowFactory>(
        mainWindow_, open_->text(), [this](LossWindowFactory& factory, const Catalogue& catalogue) {
          plugin_.reset(factory.Create(mainWindow_, catalogue));
        });
    if (!loaded) return;
    if (last_) plugin_->Calculated(last_->before, last_->after, last_->record);
  }
  QWidget* window = plugin_->Window();
  // Closed, it opens again centred on the main window, within the screen.
  if (!window->isVisible()) PlaceOver(window, mainWindow_, window->size());
  window->show();
  window->raise();
  window->activateWindow();
}

void LossWindowHost::Calculated(const CalcState& before, const CalcState& after,
                                const RunRecord& record) {
  if (plugin_) {
    plugin_->Calculated(before, after, record);
  } else {
    last_.emplace(Run{before, after, record});
  }
}

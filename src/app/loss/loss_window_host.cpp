#include "loss_window_host.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QPluginLoader>
#include <QWidget>

#include "catalogue_resource.h"
#include "catalogue_table.h"

namespace {

// The library's folder relative to the program's, as installed (set by the build).
constexpr char kInstalledLibraryFolder[] = VUSKO2_LOSS_WINDOW_FOLDER;

}  // namespace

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

QStringList LossWindowHost::LibraryCandidates() {
  const QString dir = QCoreApplication::applicationDirPath();
  const QString file = QStringLiteral("lib%1.so").arg(QLatin1String(kLossWindowLibrary));
  return {QDir(dir).filePath(file),
          QDir::cleanPath(QDir(dir).filePath(QLatin1String(kInstalledLibraryFolder)) + '/' + file),
          QLatin1String(kLossWindowLibrary)};
}

bool LossWindowHost::Load() {
  QString errors;
  LossWindowFactory* factory = nullptr;
  for (const QString& candidate : LibraryCandidates()) {
    auto loader = std::make_unique<QPluginLoader>(candidate);
    QObject* instance = loader->instance();
    factory = qobject_cast<LossWindowFactory*>(instance);
    if (factory) {
      loader_ = std::move(loader);
      break;
    }
    errors +=
        (instance ? QCoreApplication::translate("LossWindowHost", "%1: другая версия окна анализа")
                        .arg(candidate)
                  : loader->errorString()) +
        '\n';
    loader->unload();
  }
  try {
    if (factory) {
      plugin_.reset(factory->Create(mainWindow_, BuiltInCatalogue()));
      return true;
    }
  } catch (const CatalogueError& failure) {
    errors += QString::fromUtf8(failure.what());
  }
  QMessageBox::warning(
      mainWindow_, QCoreApplication::translate("LossWindowHost", "Потери и нагрев"),
      QCoreApplication::translate("LossWindowHost", "Окно анализа не загружено:\n") +
          errors.trimmed());
  return false;
}

void LossWindowHost::Open() {
  if (!plugin_) {
    if (!Load()) return;
    if (last_) plugin_->Calculated(last_->before, last_->after, last_->record);
  }
  QWidget* window = plugin_->Window();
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

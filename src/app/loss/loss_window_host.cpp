#include "loss_window_host.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QKeySequence>
#include <QLibrary>
#include <QMenu>
#include <QMessageBox>
#include <QWidget>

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
  plugin_.reset();  // the window's code lives in the library: gone before it is unloaded
}

QWidget* LossWindowHost::Window() const {
  return plugin_ ? plugin_->Window() : nullptr;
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
  for (const QString& candidate : LibraryCandidates()) {
    auto library = std::make_unique<QLibrary>(candidate);
    const auto create =
        reinterpret_cast<CreateLossWindowFunction>(library->resolve(kCreateLossWindowSymbol));
    if (!create) {
      errors += library->errorString() + '\n';
      continue;
    }
    library_ = std::move(library);
    plugin_.reset(create(mainWindow_));
    return true;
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
    if (last_) plugin_->Calculated(last_->first, last_->second);
  }
  QWidget* window = plugin_->Window();
  window->show();
  window->raise();
  window->activateWindow();
}

void LossWindowHost::Calculated(const CalcState& before, const DesignFields& design) {
  if (plugin_) {
    plugin_->Calculated(before, design);
  } else {
    last_.emplace(before, design);
  }
}

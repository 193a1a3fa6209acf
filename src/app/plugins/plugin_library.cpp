#include "plugin_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QObject>
#include <QPluginLoader>
#include <QWidget>

#include "catalogue_resource.h"
#include "catalogue_table.h"

namespace {

// The libraries' folder relative to the program's, as installed (set by the build).
constexpr char kInstalledLibraryFolder[] = VUSKO2_PLUGIN_FOLDER;

}  // namespace

PluginLibrary::PluginLibrary(QString baseName) : baseName_(std::move(baseName)) {}

PluginLibrary::~PluginLibrary() = default;

QStringList PluginLibrary::Candidates() const {
  const QString dir = QCoreApplication::applicationDirPath();
  const QString file = QStringLiteral("lib%1.so").arg(baseName_);
  return {QDir(dir).filePath(file),
          QDir::cleanPath(QDir(dir).filePath(QLatin1String(kInstalledLibraryFolder)) + '/' + file),
          baseName_};
}

bool PluginLibrary::LoadInstance(QWidget* parent, const QString& title,
                                 const std::function<bool(QObject*)>& fits,
                                 const std::function<void(QObject*, const Catalogue&)>& make) {
  QString errors;
  QObject* found = nullptr;
  for (const QString& candidate : Candidates()) {
    auto loader = std::make_unique<QPluginLoader>(candidate);
    QObject* instance = loader->instance();
    if (instance && fits(instance)) {
      found = instance;
      loader_ = std::move(loader);
      break;
    }
    errors +=
        (instance
             ? QCoreApplication::translate("PluginLibrary", "%1: другая версия окна").arg(candidate)
             : loader->errorString()) +
        '\n';
    loader->unload();
  }
  try {
    if (found) {
      make(found, BuiltInCatalogue());
      return true;
    }
  } catch (const CatalogueError& failure) {
    errors += QString::fromUtf8(failure.what());
  }
  QMessageBox::warning(
      parent, title,
      QCoreApplication::translate("PluginLibrary", "Окно не загружено:\n") + errors.trimmed());
  return false;
}

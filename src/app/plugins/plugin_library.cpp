#include "plugin_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QMessageBox>
#include <QObject>
#include <QPluginLoader>
#include <QWidget>

#include "catalogue_resource.h"
#include "catalogue_table.h"
#include "module_file.h"
#include "module_setup_plugin.h"

namespace {

// The libraries' folder relative to the program's, as installed (set by the build).
constexpr char kInstalledLibraryFolder[] = VUSKO2_PLUGIN_FOLDER;
// The build the program comes from, which a library's metadata must name (set by the build).
constexpr char kBuildStamp[] = VUSKO2_BUILD_STAMP;

constexpr const char* kNotFound = QT_TRANSLATE_NOOP("PluginLibrary", "нет такого файла");
constexpr const char* kNotInLibraryPaths =
    QT_TRANSLATE_NOOP("PluginLibrary", "нет в папках библиотек Qt");
constexpr const char* kOtherBuild =
    QT_TRANSLATE_NOOP("PluginLibrary", "библиотека другой сборки («%1», а программа — «%2»)");
constexpr const char* kNoStamp = QT_TRANSLATE_NOOP("PluginLibrary", "сборка не указана");
constexpr const char* kOtherInterfaceVersion =
    QT_TRANSLATE_NOOP("PluginLibrary", "другая версия модуля");

QString Tr(const char* text) {
  return QCoreApplication::translate("PluginLibrary", text);
}

}  // namespace

PluginLibrary::PluginLibrary(QString baseName, QStringList folders)
    : baseName_(std::move(baseName)), folders_(std::move(folders)) {}

PluginLibrary::~PluginLibrary() = default;

QStringList PluginLibrary::Candidates() const {
  const QString dir = QCoreApplication::applicationDirPath();
  const QString file = QStringLiteral("lib%1.so").arg(baseName_);
  if (!folders_.isEmpty()) {
    QStringList paths;
    for (const QString& folder : folders_) paths << QDir::cleanPath(QDir(folder).filePath(file));
    return paths;
  }
  return {QDir(dir).filePath(file),
          QDir::cleanPath(QDir(dir).filePath(QLatin1String(kInstalledLibraryFolder)) + '/' + file),
          baseName_};
}

QString PluginLibrary::WindowNotLoaded() {
  return QCoreApplication::translate("PluginLibrary", "Окно не загружено:");
}

const Catalogue& PluginLibrary::ProgramCatalogue() {
  return BuiltInCatalogue();
}

bool PluginLibrary::LoadInstance(QWidget* parent, const QString& title, const QString& heading,
                                 const std::function<bool(QObject*)>& fits,
                                 const std::function<void(QObject*)>& make) {
  // Each file tried that did not serve, named, with the reason in words.
  QStringList errors;
  const auto refuse = [&errors](const QString& file, const QString& reason) {
    errors << QStringLiteral("«%1»: %2").arg(QDir::toNativeSeparators(file), reason);
  };
  QStringList tried;
  QObject* found = nullptr;
  for (const QString& candidate : Candidates()) {
    auto loader = std::make_unique<QPluginLoader>(candidate);
    // The file the loader found: empty when there is none to load.
    const QString file = loader->fileName();
    if (file.isEmpty()) {
      refuse(candidate, QDir::isAbsolutePath(candidate)
                            ? ModuleFileFault(candidate).value_or(Tr(kNotFound))
                            : Tr(kNotInLibraryPaths));
      continue;
    }
    // Found by name where it was already tried (the program's folder is among Qt's).
    const QString canonical = QFileInfo(file).canonicalFilePath();
    if (tried.contains(canonical)) continue;
    tried << canonical;
    if (const auto fault = ModuleFileFault(file)) {
      refuse(file, *fault);
      continue;
    }
    // Read from the file, before anything of it runs: a module of another build (a
    // sanitizer's, another compiler's) may end the program as it loads.
    const QString stamp = loader->metaData()
                              .value(QLatin1String("MetaData"))
                              .toObject()
                              .value(QLatin1String("build"))
                              .toString();
    if (stamp != QLatin1String(kBuildStamp)) {
      refuse(
          file,
          Tr(kOtherBuild).arg(stamp.isEmpty() ? Tr(kNoStamp) : stamp, QLatin1String(kBuildStamp)));
      continue;
    }
    QObject* instance = loader->instance();
    if (instance && fits(instance)) {
      found = instance;
      loader_ = std::move(loader);
      break;
    }
    refuse(file, instance ? Tr(kOtherInterfaceVersion) : loader->errorString());
    loader->unload();
  }
  try {
    if (found) {
      // The module tells its problems where the program tells its own.
      if (auto* setup = qobject_cast<ModuleSetup*>(found)) {
        if (auto handler = PreferencesProblemHandler()) {
          setup->SetPreferencesProblemHandler(std::move(handler));
        }
      }
      make(found);
      return true;
    }
  } catch (const CatalogueError& failure) {
    errors << QString::fromUtf8(failure.what());
  }
  QMessageBox box(QMessageBox::Warning, title,
                  heading + QLatin1Char('\n') + errors.join(QLatin1Char('\n')), QMessageBox::Ok,
                  parent);
  // File names and the system's words are shown as they are, never as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
  return false;
}

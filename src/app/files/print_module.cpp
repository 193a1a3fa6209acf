/*
 * Finds the print module in a list of folders and hands out its preview function. Each folder's
 * file is checked, then loaded, then searched for the symbol; the first to pass all three ends the
 * search, and the others leave a reason in the failures.
 */
#include "files/print_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "module_file.h"

QStringList PrintModuleFolders() {
  return {QDir(QCoreApplication::applicationDirPath())
              .absoluteFilePath(QStringLiteral(VUSKO2_PRINT_MODULE_FROM_BIN)),
          QStringLiteral(VUSKO2_PRINT_MODULE_BUILD_DIR)};
}

PrintPreviewFunction LoadPrintPreview(std::vector<ModuleFailure>& failures,
                                      const QStringList& folders) {
  static QLibrary module;
  static PrintPreviewFunction preview = nullptr;
  // After one success the folders are no longer looked at and failures is left as the caller
  // passed it.
  if (preview) return preview;

  failures.clear();
  for (const QString& folder : folders) {
    // The path is cleaned so that two spellings of one file compare equal below: "/a/bin/../lib"
    // becomes "/a/lib".
    const QString path = QDir::cleanPath(QDir(folder).absoluteFilePath(
        QStringLiteral("%1.so").arg(QLatin1String(kPrintModuleName))));
    const auto failed = [&](const QString& reason) {
      // The build's folder is the installed one when the program runs from the build.
      for (const ModuleFailure& earlier : failures) {
        if (earlier.path == path) return;
      }
      failures.push_back({QDir::toNativeSeparators(path), reason});
    };
    if (const auto fault = ModuleFileFault(path)) {
      failed(*fault);
      continue;
    }
    module.setFileName(path);
    if (module.load()) {
      preview = reinterpret_cast<PrintPreviewFunction>(module.resolve(kPrintPreviewSymbol));
      if (preview) return preview;
    }
    failed(module.errorString());
  }
  return nullptr;
}

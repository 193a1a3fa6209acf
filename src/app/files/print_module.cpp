#include "files/print_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

PrintPreviewFunction LoadPrintPreview(QString& error) {
  static QLibrary module;
  static PrintPreviewFunction preview = nullptr;
  if (preview) return preview;

  // Beside the installed program first, then where the build puts it.
  const QStringList folders = {QDir(QCoreApplication::applicationDirPath())
                                   .absoluteFilePath(QStringLiteral(VUSKO2_PRINT_MODULE_FROM_BIN)),
                               QStringLiteral(VUSKO2_PRINT_MODULE_BUILD_DIR)};
  QStringList failures;
  for (const QString& folder : folders) {
    module.setFileName(QDir(folder).absoluteFilePath(QLatin1String(kPrintModuleName)));
    if (module.load()) {
      preview = reinterpret_cast<PrintPreviewFunction>(module.resolve(kPrintPreviewSymbol));
      if (preview) return preview;
    }
    failures << module.errorString();
  }
  error = failures.join(QLatin1Char('\n'));
  return nullptr;
}

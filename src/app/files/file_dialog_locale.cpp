/*
 * Rewrites the size and date cells of a file dialog's list, while other columns and roles pass
 * through unchanged. UseInterfaceLocale picks the locale once, as the dialog is set up, and the
 * proxy keeps it; the raw sizes and times are asked of the file model at each request.
 */
#include "files/file_dialog_locale.h"

#include <QFileDialog>
#include <QFileSystemModel>

#include "window/interface_language.h"

namespace {
// The columns of Qt's file list.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;
}  // namespace

InterfaceLocaleFileList::InterfaceLocaleFileList(const QLocale& locale, QObject* parent)
    : QIdentityProxyModel(parent), locale_(locale) {}

QVariant InterfaceLocaleFileList::data(const QModelIndex& index, int role) const {
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  if (role != Qt::DisplayRole || !files || !index.isValid() ||
      (index.column() != kSizeColumn && index.column() != kDateColumn)) {
    return QIdentityProxyModel::data(index, role);
  }
  // The file model answers only for its own indexes, so the proxy's index is mapped first.
  const QModelIndex source = mapToSource(index);
  if (index.column() == kDateColumn) {
    return locale_.toString(files->lastModified(source), QLocale::ShortFormat);
  }
  // Folders have no size in the list.
  return files->isDir(source) ? QString() : locale_.formattedDataSize(files->size(source));
}

QLocale InterfaceLocale() {
  const QLocale::Language language =
      InstalledLanguage() == Language::English ? QLocale::English : QLocale::Russian;
  const QLocale system = QLocale::system();
  // A Russian interface on an English system gets QLocale(QLocale::Russian).
  return system.language() == language ? system : QLocale(language);
}

void UseInterfaceLocale(QFileDialog& dialog) {
  dialog.setProxyModel(new InterfaceLocaleFileList(InterfaceLocale(), &dialog));
}

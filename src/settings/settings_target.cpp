#include "settings_target.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "settings_file.h"
#include "settings_messages.h"

namespace {

// A backup is never replaced: the next free number is taken. The bound only keeps a folder
// that refuses every name from being tried for ever.
constexpr int kMostBackups = 10000;

QString BackupCandidate(const QString& file, int number) {
  return number == 0 ? file + QStringLiteral(".bak") : file + QStringLiteral(".bak.%1").arg(number);
}

// Whether anything, a dangling link included, has that name.
bool Taken(const QString& path) {
  struct stat entry {};
  return ::lstat(QFile::encodeName(path).constData(), &entry) == 0 || errno != ENOENT;
}

// Renames `from` to `to` unless `to` exists. Where the file system cannot refuse to replace
// in one step, the name is checked first. Returns 0 or the error number.
int RenameWithoutReplacing(const QString& from, const QString& to) {
  const QByteArray source = QFile::encodeName(from);
  const QByteArray target = QFile::encodeName(to);
  if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
      0) {
    return 0;
  }
  if (errno != EINVAL && errno != ENOSYS) return errno;
  if (Taken(to)) return EEXIST;
  return ::rename(source.constData(), target.constData()) == 0 ? 0 : errno;
}

}  // namespace

SaveTarget ResolveSaveTarget(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  struct stat entry {};
  if (::lstat(name.constData(), &entry) != 0) {
    return {path, std::nullopt, false};  // nothing there yet, or the save will say why not
  }
  if (S_ISREG(entry.st_mode)) return {path, std::nullopt, true};
  if (!S_ISLNK(entry.st_mode)) return {path, NotRegularSaveMessage(path, entry.st_mode & S_IFMT)};

  struct stat linked {};
  if (::stat(name.constData(), &linked) != 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) {
      return {path, DanglingLinkSaveMessage(path, QFileInfo(path).symLinkTarget())};
    }
    return {path, CreateFailureMessage(path, SystemReason(error))};
  }
  if (!S_ISREG(linked.st_mode)) {
    return {path, NotRegularSaveMessage(path, linked.st_mode & S_IFMT)};
  }
  return {QFileInfo(path).canonicalFilePath(), std::nullopt, true};
}

QString SettingsBackupName(const QString& path) {
  const SaveTarget target = ResolveSaveTarget(path);
  int number = 0;
  while (number < kMostBackups && Taken(BackupCandidate(target.path, number))) ++number;
  return BackupCandidate(target.path, number);
}

MoveAsideResult MoveSettingsAside(const QString& path) {
  const SaveTarget target = ResolveSaveTarget(path);
  // Nothing to keep, or nothing a save would replace.
  if (!target.exists) return {};
  int error = EEXIST;
  QString backup;
  for (int number = 0; number < kMostBackups && error == EEXIST; ++number) {
    backup = BackupCandidate(target.path, number);
    error = RenameWithoutReplacing(target.path, backup);
  }
  if (error != 0) return {QString(), MoveAsideFailureMessage(path, backup, SystemReason(error))};
  return {backup, std::nullopt};
}

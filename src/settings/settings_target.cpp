#include "settings_target.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Gives the file `from` the name `to` as well, unless `to` is taken: a second name for the
// same file, which a save over `from` leaves alone. Where the file system has no second
// names, the file is renamed instead, again only to a free name (checked first where the
// file system cannot refuse in one step). Returns 0 or the error number.
int KeepUnder(const QString& from, const QString& to) {
  const QByteArray source = QFile::encodeName(from);
  const QByteArray target = QFile::encodeName(to);
  if (::link(source.constData(), target.constData()) == 0) return 0;
  if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK && errno != ENOSYS) return errno;
  if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
      0) {
    return 0;
  }
  if (errno != EINVAL && errno != ENOSYS) return errno;
  if (Taken(to)) return EEXIST;
  return ::rename(source.constData(), target.constData()) == 0 ? 0 : errno;
}

}  // namespace

namespace {

enum class Refusal { None, NotOurs, Unreachable };

struct Resolved {
  SaveTarget target;
  Refusal kind = Refusal::None;
};

Resolved Resolve(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  struct stat entry {};
  if (::lstat(name.constData(), &entry) != 0) {
    return {{path, std::nullopt, false}};  // nothing there yet, or the save will say why not
  }
  if (S_ISREG(entry.st_mode)) return {{path, std::nullopt, true}};
  if (!S_ISLNK(entry.st_mode)) {
    return {{path, NotRegularReason(entry.st_mode & S_IFMT)}, Refusal::NotOurs};
  }

  struct stat linked {};
  if (::stat(name.constData(), &linked) != 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) {
      return {{path, DanglingLinkReason(QFileInfo(path).symLinkTarget())}, Refusal::NotOurs};
    }
    return {{path, SystemReason(error)}, Refusal::Unreachable};
  }
  if (!S_ISREG(linked.st_mode)) {
    return {{path, NotRegularReason(linked.st_mode & S_IFMT)}, Refusal::NotOurs};
  }
  return {{QFileInfo(path).canonicalFilePath(), std::nullopt, true}};
}

}  // namespace

SaveTarget ResolveWriteTarget(const QString& path) {
  return Resolve(path).target;
}

SaveTarget ResolveSaveTarget(const QString& path) {
  Resolved resolved = Resolve(path);
  if (resolved.kind == Refusal::NotOurs) {
    resolved.target.refusal = NotSavedMessage(path, *resolved.target.refusal);
  } else if (resolved.kind == Refusal::Unreachable) {
    resolved.target.refusal = CreateFailureMessage(path, *resolved.target.refusal);
  }
  return resolved.target;
}

QString SettingsBackupName(const QString& path) {
  const SaveTarget target = ResolveSaveTarget(path);
  int number = 0;
  while (number < kMostBackups && Taken(BackupCandidate(target.path, number))) ++number;
  return BackupCandidate(target.path, number);
}

BackupResult BackUpSettings(const QString& path) {
  const SaveTarget target = ResolveSaveTarget(path);
  // Nothing to keep, or nothing a save would replace.
  if (!target.exists) return {};
  int error = EEXIST;
  QString backup;
  for (int number = 0; number < kMostBackups && error == EEXIST; ++number) {
    backup = BackupCandidate(target.path, number);
    error = KeepUnder(target.path, backup);
  }
  if (error != 0) return {QString(), BackupFailureMessage(path, backup, SystemReason(error))};
  return {backup, std::nullopt};
}

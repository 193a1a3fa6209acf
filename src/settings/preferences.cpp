#include "preferences.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <cerrno>
#include <optional>

#include "settings_messages.h"

namespace {

constexpr char kFolder[] = "vusko2";
constexpr char kFileName[] = "vusko2.conf";
constexpr char kLockSuffix[] = ".lock";

struct Problems {
  std::function<void(const QString&)> handler;
  bool told = false;
  bool writesGivenUp = false;
};

Problems& CurrentProblems() {
  static Problems problems;
  return problems;
}

void Tell(const QString& message) {
  Problems& problems = CurrentProblems();
  if (problems.told) return;
  problems.told = true;
  if (problems.handler) {
    problems.handler(message);
  } else {
    qWarning("%s", qUtf8Printable(message));
  }
}

// Why `path` is not to be opened: something that is not a regular file, or a name the
// system refuses to look at. Nothing there is no problem.
std::optional<QString> NotOpenable(const QString& path) {
  struct stat entry {};
  if (::stat(QFile::encodeName(path).constData(), &entry) != 0) {
    if (errno == ENOENT) return std::nullopt;
    return PreferencesUnusableMessage(path, SystemReason(errno));
  }
  if (S_ISREG(entry.st_mode)) return std::nullopt;
  return PreferencesNotRegularMessage(path, entry.st_mode & S_IFMT);
}

// Whether the lock a write of QSettings takes can be had within the wait. It is taken here
// and let go at once: QSettings then takes it without waiting on a lock that stays. A lock
// that is not a regular file is never opened (QLockFile reads a lock it finds).
std::optional<QString> LockProblem(const QString& path) {
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder)) return PreferencesReadOnlyMessage(folder);
  const QString lockPath = path + QLatin1String(kLockSuffix);
  struct stat entry {};
  if (::lstat(QFile::encodeName(lockPath).constData(), &entry) == 0 && !S_ISREG(entry.st_mode)) {
    return PreferencesLockMessage(lockPath);
  }
  QLockFile lock(lockPath);
  if (lock.tryLock(kPreferencesLockWaitMs)) {
    lock.unlock();
    return std::nullopt;
  }
  if (lock.error() == QLockFile::PermissionError) return PreferencesReadOnlyMessage(folder);
  return PreferencesLockMessage(lockPath);
}

bool GiveUpWrites(const QString& message) {
  CurrentProblems().writesGivenUp = true;
  Tell(message);
  return false;
}

template <typename Edit>
bool Change(Edit change) {
  if (CurrentProblems().writesGivenUp) return false;
  const QString path = PreferencesPath();
  if (auto problem = NotOpenable(path)) return GiveUpWrites(*problem);
  if (auto problem = LockProblem(path)) return GiveUpWrites(*problem);
  QSettings settings(path, QSettings::IniFormat);
  change(settings);
  settings.sync();
  if (settings.status() != QSettings::NoError) {
    return GiveUpWrites(PreferencesReadOnlyMessage(QFileInfo(path).absolutePath()));
  }
  return true;
}

}  // namespace

QString PreferencesPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QLatin1Char('/') + QLatin1String(kFolder) + QLatin1Char('/') + QLatin1String(kFileName);
}

QVariant ReadPreference(const QString& key, const QVariant& fallback) {
  const QString path = PreferencesPath();
  if (auto problem = NotOpenable(path)) {
    Tell(*problem);
    return fallback;
  }
  return QSettings(path, QSettings::IniFormat).value(key, fallback);
}

bool WritePreference(const QString& key, const QVariant& value) {
  return Change([&](QSettings& settings) { settings.setValue(key, value); });
}

bool RemovePreference(const QString& key) {
  return Change([&](QSettings& settings) { settings.remove(key); });
}

void SetPreferencesProblemHandler(std::function<void(const QString&)> handler) {
  CurrentProblems().handler = std::move(handler);
}

std::function<void(const QString&)> PreferencesProblemHandler() {
  return CurrentProblems().handler;
}

void ResetPreferencesProblems() {
  Problems& problems = CurrentProblems();
  problems.told = false;
  problems.writesGivenUp = false;
}

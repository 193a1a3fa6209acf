#include "files/recent_projects.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString kKey = QStringLiteral("RecentProjects");

void Store(const QStringList& paths) {
  QSettings().setValue(kKey, paths);
}

}  // namespace

QStringList RecentProjects() {
  return QSettings().value(kKey).toStringList();
}

void NoteRecentProject(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList paths = RecentProjects();
  paths.removeAll(absolute);
  paths.prepend(absolute);
  Store(paths.mid(0, kMaxRecentProjects));
}

void ForgetRecentProject(const QString& path) {
  QStringList paths = RecentProjects();
  paths.removeAll(QFileInfo(path).absoluteFilePath());
  Store(paths);
}

void ClearRecentProjects() {
  QSettings().remove(kKey);
}

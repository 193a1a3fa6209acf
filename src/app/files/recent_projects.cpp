#include "files/recent_projects.h"

#include <QFileInfo>

#include "preferences.h"

namespace {

const QString kKey = QStringLiteral("RecentProjects");

}  // namespace

QStringList RecentProjects() {
  // However many the preferences hold (another program may have written them), the list
  // is the newest kMaxRecentProjects.
  return ReadPreference(kKey).toStringList().mid(0, kMaxRecentProjects);
}

void NoteRecentProject(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList paths = RecentProjects();
  paths.removeAll(absolute);
  paths.prepend(absolute);
  WritePreference(kKey, paths.mid(0, kMaxRecentProjects));
}

void ForgetRecentProject(const QString& path) {
  QStringList paths = RecentProjects();
  paths.removeAll(QFileInfo(path).absoluteFilePath());
  WritePreference(kKey, paths);
}

void ClearRecentProjects() {
  RemovePreference(kKey);
}

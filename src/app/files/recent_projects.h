#pragma once

#include <QString>
#include <QStringList>

// The projects opened or saved last, newest first, kept in the user's preferences
// (QSettings of the application's organisation), so that they survive a restart.
inline constexpr int kMaxRecentProjects = 8;

QStringList RecentProjects();
// Puts the file first; an entry for the same file further down goes, the oldest beyond
// kMaxRecentProjects too.
void NoteRecentProject(const QString& path);
void ForgetRecentProject(const QString& path);
void ClearRecentProjects();

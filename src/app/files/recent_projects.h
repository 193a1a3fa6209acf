#pragma once

#include <QString>
#include <QStringList>

// The projects opened or saved last, newest first, kept in the user's preferences
// (preferences.h), so that they survive a restart.
inline constexpr int kMaxRecentProjects = 8;

// The newest kMaxRecentProjects entries, however many the preferences hold. An entry that is
// gone or is a folder leaves the list when it is chosen (FileMenu::OpenRecent).
QStringList RecentProjects();
// Puts the file first; an entry for the same file further down goes, the oldest beyond
// kMaxRecentProjects too.
void NoteRecentProject(const QString& path);
void ForgetRecentProject(const QString& path);
void ClearRecentProjects();

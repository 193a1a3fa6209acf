#pragma once

#include <QString>
#include <QVariant>
#include <functional>

// The user's preferences (language, recent projects, catalogue and loss-window choices): an
// INI file in the user's configuration folder, read and written through QSettings, never
// the settings file of the working directory.
//
// They never hold the program up. Only a regular file is read (a pipe in its place would
// wait for a writer for ever); before a write the file's lock must be taken within
// kPreferencesLockWaitMs, or the write is given up, and so is every later one of this run
// (a lock that stays, such as a folder of that name, would cost the wait each time). A
// preference that cannot be read reads as its fallback. The first problem is told once
// through the handler; the program goes on without remembering.

inline constexpr int kPreferencesLockWaitMs = 1000;

// `<configuration folder>/vusko2/vusko2.conf`; the folder is XDG_CONFIG_HOME or ~/.config.
QString PreferencesPath();

QVariant ReadPreference(const QString& key, const QVariant& fallback = {});
// True when the value was written.
bool WritePreference(const QString& key, const QVariant& value);
bool RemovePreference(const QString& key);

// Where the first problem with the preferences is told (once a run); by default a warning
// on the standard error.
void SetPreferencesProblemHandler(std::function<void(const QString&)> handler);
// The handler set, empty for the default; a module loaded later is handed it.
std::function<void(const QString&)> PreferencesProblemHandler();

// Forgets a problem told and a write given up, as at the start of a run.
void ResetPreferencesProblems();

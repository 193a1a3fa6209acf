#pragma once

#include <QString>

#include "settings_file.h"

// The texts of the settings file's failures. Each message is built in one function here, so
// that a translation can take them over; the window and vusko2-report show them as they are.

// The message of a load that failed part-way: the file, the line where it applies, and the
// system's reason.
QString LoadFailureMessage(const LoadFailure& failure);

// Why a project did not open, said of a project and not of the settings file, as sentences
// that follow «Не удалось открыть проект …»: a file that is not one of the program's
// projects (a code line that is not a number, a file far too large) is said to be none.
QString ProjectFailureReason(const LoadFailure& failure);

// Added to a load failure's message when a backup of the file is to be kept before it is
// saved over: where its content will be.
QString BackupNote(const QString& backupPath);

// Save failures. `reason` is the system's reason (SystemReason) or another short clause.
QString CreateFailureMessage(const QString& path, const QString& reason);
QString WriteFailureMessage(const QString& path, const QString& reason);
// Why a name is not written to, as clauses that follow a colon: it leads to something that is
// not a regular file, or it is a link to nothing.
QString NotRegularReason(unsigned fileType);
QString DanglingLinkReason(const QString& linkTarget);
// The settings file is not saved for `reason`, a clause: nothing is written.
QString NotSavedMessage(const QString& path, const QString& reason);
QString BackupFailureMessage(const QString& path, const QString& backupPath, const QString& reason);

// The user's preferences (preferences.h): the program goes on without remembering.
QString PreferencesNotRegularMessage(const QString& path, unsigned fileType);
QString PreferencesUnusableMessage(const QString& path, const QString& reason);
QString PreferencesLockMessage(const QString& lockPath);
QString PreferencesReadOnlyMessage(const QString& folder);

// The system's reason for error number `error`, as a clause that follows a colon.
QString SystemReason(int error);

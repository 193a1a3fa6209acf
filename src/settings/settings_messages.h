#pragma once

#include <QString>

#include "settings_file.h"

// The texts of the settings file's failures. Each message is built in one function here, so
// that a translation can take them over; the window and vusko2-report show them as they are.

// The message of a load that failed part-way: the file, the line where it applies, and the
// system's reason.
QString LoadFailureMessage(const LoadFailure& failure);

// Added to a load failure's message when the file is to be moved aside before it is saved
// over: where its content will be.
QString BackupNote(const QString& backupPath);

// Save failures. `reason` is the system's reason (SystemReason) or another short clause.
QString CreateFailureMessage(const QString& path, const QString& reason);
QString WriteFailureMessage(const QString& path, const QString& reason);
// The name leads to something that is not a regular file: nothing is written.
QString NotRegularSaveMessage(const QString& path, unsigned fileType);
QString DanglingLinkSaveMessage(const QString& path, const QString& linkTarget);
QString MoveAsideFailureMessage(const QString& path, const QString& backupPath,
                                const QString& reason);

// The system's reason for error number `error`, as a clause that follows a colon.
QString SystemReason(int error);

#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>
#include <optional>

// The one way the program writes a file: the content goes to a temporary file beside the
// target, straight through to the file system with every write checked, and takes the
// target's name only once all of it is written. A failure (a full disk, a quota, a file
// size limit) leaves the old file whole and the temporary file removed.

// Why a replacement failed: at the creation of the temporary file, or while it was written
// or took the target's name; the reason is the system's, in words.
struct ReplaceFailure {
  bool created = false;  // the temporary file was made: the failure came while writing
  QString reason;
};

// Writes `content` in place of the regular file (or nothing yet) at `target`, which the
// caller has resolved (settings_target.h).
std::optional<ReplaceFailure> ReplaceContent(const QString& target, const QByteArray& content);

// Writes a whole file in place of `path` by the settings file's rule (settings_target.h):
// only a regular file, a link to one (the file it leads to is written, the link stays) or
// nothing yet is replaced; a folder, a pipe, a device or a link to one is refused and left
// alone. `write` puts the content into a buffer in memory, which is then written as above.
//
// Returns nullopt when written, otherwise the reason as a clause that follows a colon; a
// failure in the folder a link leads to names that file.
std::optional<QString> ReplaceFile(const QString& path,
                                   const std::function<void(QIODevice&)>& write);

#pragma once

#include <QIODevice>
#include <QString>
#include <functional>
#include <optional>

// Writes a whole file in place of `path` by the settings file's rule (settings_target.h):
// only a regular file, a link to one (the file it leads to is written, the link stays) or
// nothing yet is replaced; a folder, a pipe, a device or a link to one is refused and left
// alone. The content goes to a temporary file beside the target and takes its name only
// once it is complete, so a failure leaves the old file whole.
//
// Returns nullopt when written, otherwise the reason as a clause that follows a colon; a
// failure in the folder a link leads to names that file.
std::optional<QString> ReplaceFile(const QString& path,
                                   const std::function<void(QIODevice&)>& write);

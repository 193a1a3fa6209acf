#pragma once

#include <QString>
#include <optional>

// What a save may replace: a regular file, a link to one (the file it leads to is replaced
// and the link stays), or nothing yet. Anything else is refused and nothing is written.
struct SaveTarget {
  QString path;                    // the file to write
  std::optional<QString> refusal;  // set when the name leads to something that is not ours
  bool exists = false;             // a regular file is there now
};

// The settings file's target, with its refusal as a whole message about the settings file.
SaveTarget ResolveSaveTarget(const QString& path);

// The same rule for any file the program writes (projects, exported reports, PDF): the
// refusal is the reason alone, a clause that follows a colon ("это папка, а не обычный файл").
SaveTarget ResolveWriteTarget(const QString& path);

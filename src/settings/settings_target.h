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

SaveTarget ResolveSaveTarget(const QString& path);

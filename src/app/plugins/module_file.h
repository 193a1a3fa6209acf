#pragma once

#include <QString>
#include <optional>

// Looks at a module's file before the program loads it. The system's loader maps the parts
// of the file its headers name and trusts they are there: a file cut short (a copy or a
// download that stopped) would bring the program down at the first page past its end, not
// fail to load. The file must be a regular file the program can read, an ELF shared object
// of the program's word size, and hold every part its headers name.
//
// Nothing when the file may be loaded; otherwise the reason in words, without the file's
// name (the caller names it).
std::optional<QString> ModuleFileFault(const QString& path);

// A module file that could not be loaded, and why.
struct ModuleFailure {
  QString path;
  QString reason;
};

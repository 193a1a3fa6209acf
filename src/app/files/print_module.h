#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "module_file.h"
#include "print_preview.h"

// Where the print module is looked for, in order: beside the installed program, then where
// the build puts it.
QStringList PrintModuleFolders();

// The print module, loaded from the first of `folders` that holds a whole one and kept
// loaded. Nothing when it cannot be loaded; `failures` then names each file tried and why
// it did not load. A file cut short is refused before it is loaded.
PrintPreviewFunction LoadPrintPreview(std::vector<ModuleFailure>& failures,
                                      const QStringList& folders = PrintModuleFolders());

#pragma once

#include <QString>

#include "print_preview.h"

// The print module, loaded on the first call and kept loaded. Nothing when it cannot be
// loaded; `error` then says why.
PrintPreviewFunction LoadPrintPreview(QString& error);

#pragma once

#include <functional>

class QPagedPaintDevice;
class QWidget;

// The print module's one entry point, looked up by name once the module is loaded: shows
// the print preview of A4 pages that `paint` draws on the device it is given, from which
// the user prints. Returns when the preview is closed.
using PaintPages = std::function<void(QPagedPaintDevice&)>;
using PrintPreviewFunction = void (*)(QWidget* parent, const PaintPages* paint);
inline constexpr char kPrintModuleName[] = "vusko2_print";
inline constexpr char kPrintPreviewSymbol[] = "vusko2PrintPreview";

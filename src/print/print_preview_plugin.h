#pragma once

// Printing with a preview lives in a Qt plugin of its own, loaded the first time the user
// prints, so that Qt Print Support costs the program's start nothing. It is loaded like the
// windows' plugins (plugin_library.h): its metadata names the build it comes from.

#include <QtPlugin>
#include <functional>

class QPagedPaintDevice;
class QWidget;

// Draws the A4 pages on the device it is given.
using PaintPages = std::function<void(QPagedPaintDevice&)>;

class PrintPreviewFactory {
 public:
  virtual ~PrintPreviewFactory() = default;
  // Shows the print preview of the pages `paint` draws, from which the user prints. Returns
  // when the preview is closed.
  virtual void Preview(QWidget* parent, const PaintPages& paint) = 0;
};

// The interface's identifier: a module built against another version is not loaded. The
// module's Q_PLUGIN_METADATA repeats it, for moc reads only a literal there.
#define VUSKO2_PRINT_PREVIEW_IID "vusko2.PrintPreviewFactory/1"
Q_DECLARE_INTERFACE(PrintPreviewFactory, VUSKO2_PRINT_PREVIEW_IID)

// The module's base name; the file is lib<name>.so.
inline constexpr char kPrintModuleLibrary[] = "vusko2_print";

#include <QAction>
#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <algorithm>

#include "print_preview_plugin.h"

namespace {
constexpr qreal kMarginMm = 15;
// Of the screen's available height: the page fills most of it, readable without zooming.
constexpr int kScreenShare = 90;
// An A4 page at full size is about this wide; the dialog need not be wider.
constexpr int kWidestPreview = 960;

// As tall as the screen allows, centred on the window it opens from.
void PlaceOnScreen(QWidget& preview, const QWidget* parent) {
  const QScreen* screen = parent ? parent->screen() : preview.screen();
  if (!screen) return;
  const QRect available = screen->availableGeometry();
  const int height = available.height() * kScreenShare / 100;
  const int width = std::min(kWidestPreview, available.width() * kScreenShare / 100);
  QRect place(0, 0, width, height);
  place.moveCenter(parent ? parent->window()->frameGeometry().center() : available.center());
  place.moveRight(std::min(place.right(), available.right()));
  place.moveBottom(std::min(place.bottom(), available.bottom()));
  place.moveLeft(std::max(place.left(), available.left()));
  place.moveTop(std::max(place.top(), available.top()));
  preview.setGeometry(place);
}

}  // namespace

// The module's instance: the program asks it for a preview each time the user prints.
class PrintPreviewEntry : public QObject, public PrintPreviewFactory {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "vusko2.PrintPreviewFactory/1" FILE "build_stamp.json")
  Q_INTERFACES(PrintPreviewFactory)

 public:
  void Preview(QWidget* parent, const PaintPages& paint) override {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                      QPageLayout::Millimeter));
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    PlaceOnScreen(preview, parent);
    // The page as wide as the dialog: its lines read at about full size, scrolled down,
    // where the whole page in view would shrink them to a third on a laptop's screen.
    if (auto* fitWidth = preview.findChild<QAction*>(QStringLiteral("fitWidthAction")))
      fitWidth->trigger();
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                     [&paint](QPrinter* pages) { paint(*pages); });
    preview.exec();
  }
};

#include "print_preview.moc"

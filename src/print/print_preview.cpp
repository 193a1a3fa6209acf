#include "print_preview.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {
constexpr qreal kMarginMm = 15;
}  // namespace

extern "C" Q_DECL_EXPORT void vusko2PrintPreview(QWidget* parent, const PaintPages* paint) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                    QPageLayout::Millimeter));
  QPrintPreviewDialog preview(&printer, parent);
  preview.setObjectName(QStringLiteral("PrintPreview"));
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                   [paint](QPrinter* pages) { (*paint)(*pages); });
  preview.exec();
}

/*
 * Fixes the height and text colour of the report's rows on top of what QStyledItemDelegate works
 * out.
 */
#include "window/report_line_delegate.h"

namespace {

constexpr int kReportLineHeight = 17;

}  // namespace

QSize ReportLineDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  size.setHeight(kReportLineHeight);
  return size;
}

void ReportLineDelegate::initStyleOption(QStyleOptionViewItem* option,
                                         const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  // Comes after the base call, which replaces the palette's text brush when an item has a
  // foreground of its own.
  option->palette.setColor(QPalette::Text, textColor_);
}

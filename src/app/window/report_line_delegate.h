#pragma once

#include <QColor>
#include <QStyledItemDelegate>

// Draws the report list's lines: one line a row, each row 17 pixels high, in the report's
// one colour. The colour is the delegate's, not the list's palette: a palette change
// propagates to the list's scroll bars and frame, and every new palette leaves new
// entries in the style's pixmap cache, so that switching the colour at every calculation
// made the program grow.
class ReportLineDelegate : public QStyledItemDelegate {
 public:
  ReportLineDelegate(const QColor& textColor, QObject* parent)
      : QStyledItemDelegate(parent), textColor_(textColor) {}

  const QColor& textColor() const { return textColor_; }
  void setTextColor(const QColor& color) { textColor_ = color; }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 private:
  QColor textColor_;
};

#pragma once

#include <QProxyStyle>

// The menu bar's style: the item that the keyboard (Alt, the arrow keys) or the mouse has
// reached is drawn highlighted, as an open item is. Some styles highlight a menu bar item
// only while its menu is open, so that keyboard navigation of the bar shows nothing.
class MenuBarStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
};

/*
 * Adds the sunken state to a selected menu bar item before the base style paints it; every other
 * element passes through unchanged.
 */
#include "window/menu_bar_style.h"

#include <QStyleOptionMenuItem>

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
  if (element == CE_MenuBarItem && (option->state & State_Selected)) {
    if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
      // The option is const and belongs to the caller, so the flag is set on a copy.
      QStyleOptionMenuItem reached(*item);
      reached.state |= State_Sunken;
      QProxyStyle::drawControl(element, &reached, painter, widget);
      return;
    }
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

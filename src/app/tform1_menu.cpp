// The main menu: the core kinds under "Вид магнитопровода", the converter modes in the
// menu bar and under "Прямоходовой", in the order of their tables, and "Расчет".
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "converter_modes.h"
#include "core_kinds.h"
#include "menu_bar_style.h"
#include "tform1.h"

void TForm1::CreateMenu() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  MainMenu1->setNativeMenuBar(false);
  auto* style = new MenuBarStyle;
  style->setParent(MainMenu1);
  MainMenu1->setStyle(style);

  auto addItem = [this](QWidget* owner, const char* name, const QString& caption) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    owner->addAction(action);
    return action;
  };
  auto addMenu = [this](const char* name, const QString& caption) {
    auto* menu = new QMenu(caption, MainMenu1);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    MainMenu1->addMenu(menu);
    return menu;
  };

  N1 = addMenu("N1", QStringLiteral("Вид магнитопровода"));
  for (std::size_t i = 0; i < kCoreKinds.size(); ++i) {
    coreItems_[i] = addItem(N1, kCoreKinds[i].menuItem, QString::fromUtf8(kCoreKinds[i].caption));
  }
  // The double-ended variants share a submenu, which stands where the first of them does.
  for (std::size_t i = 0; i < kConverterModes.size(); ++i) {
    const ConverterModeRow& mode = kConverterModes[i];
    QWidget* owner = MainMenu1;
    if (mode.place == MenuPlace::ForwardSubmenu) {
      if (!N5) N5 = addMenu("N5", QStringLiteral("Прямоходовой"));
      owner = N5;
    }
    modeItems_[i] = addItem(owner, mode.menuItem, QString::fromUtf8(mode.menuCaption));
  }
  N10 = addItem(MainMenu1, "N10", QStringLiteral("Расчет"));

  N2 = coreItems_[0];
  N3 = coreItems_[1];
  N4 = coreItems_[2];
  N11 = modeItems_[0];
  N13 = modeItems_[1];
  N6 = modeItems_[2];
  N14 = modeItems_[3];
  N7 = modeItems_[4];
  N12 = modeItems_[5];
}

// The main menu: the core kinds under "Вид магнитопровода", the converter modes in the
// menu bar and under "Прямоходовой", in the order of their tables, "Расчет", and after them
// "Язык / Language".
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "converter_modes.h"
#include "core_kinds.h"
#include "widgets/translated_text.h"
#include "window/menu_bar_style.h"
#include "window/tform1.h"
#include "window/window_texts.h"

namespace {

using namespace window_texts;

// The language menu reads the same in both languages: each language by its own name.
constexpr const char* kLanguageMenuCaption = "Язык / Language";
struct LanguageItem {
  Language language;
  const char* name;
  const char* caption;
};
constexpr LanguageItem kLanguageItems[] = {
    {Language::Russian, "LanguageRussian", "Русский"},
    {Language::English, "LanguageEnglish", "English"},
};

}  // namespace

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

  N1 = addMenu("N1", tr(kCoreMenu));
  for (std::size_t i = 0; i < kCoreKinds.size(); ++i) {
    coreItems_[i] =
        addItem(N1, kCoreKinds[i].menuItem, QString::fromUtf8(kCoreKinds[i].caption.In(language_)));
  }
  // The double-ended variants share a submenu, which stands where the first of them does.
  for (std::size_t i = 0; i < kConverterModes.size(); ++i) {
    const ConverterModeRow& mode = kConverterModes[i];
    QWidget* owner = MainMenu1;
    if (mode.place == MenuPlace::ForwardSubmenu) {
      if (!N5) N5 = addMenu("N5", tr(kForwardMenu));
      owner = N5;
    }
    modeItems_[i] =
        addItem(owner, mode.menuItem, QString::fromUtf8(mode.menuCaption.In(language_)));
  }
  N10 = addItem(MainMenu1, "N10", tr(kCalculate));

  // The language menu goes to the end of the menu «Файл» (the constructor puts it there).
  LanguageMenu = new QMenu(QString::fromUtf8(kLanguageMenuCaption), this);
  LanguageMenu->setObjectName(QStringLiteral("LanguageMenu"));
  LanguageMenu->menuAction()->setObjectName(QStringLiteral("LanguageMenu"));
  auto* languages = new QActionGroup(LanguageMenu);
  for (const LanguageItem& item : kLanguageItems) {
    QAction* action = addItem(LanguageMenu, item.name, QString::fromUtf8(item.caption));
    action->setCheckable(true);
    action->setChecked(item.language == language_);
    languages->addAction(action);
    connect(action, &QAction::triggered, this,
            [this, language = item.language] { SetInterfaceLanguage(language); });
  }
  LanguageRussian = LanguageMenu->actions().at(0);
  LanguageEnglish = LanguageMenu->actions().at(1);

  NameInOrder({&TForm1::N2, &TForm1::N3, &TForm1::N4}, coreItems_);
  NameInOrder({&TForm1::N11, &TForm1::N13, &TForm1::N6, &TForm1::N14, &TForm1::N7, &TForm1::N12},
              modeItems_);
}

void TForm1::RetranslateMenu() {
  N1->setTitle(tr(kCoreMenu));
  for (std::size_t i = 0; i < kCoreKinds.size(); ++i) {
    coreItems_[i]->setText(QString::fromUtf8(kCoreKinds[i].caption.In(language_)));
  }
  N5->setTitle(tr(kForwardMenu));
  for (std::size_t i = 0; i < kConverterModes.size(); ++i) {
    modeItems_[i]->setText(QString::fromUtf8(kConverterModes[i].menuCaption.In(language_)));
  }
  N10->setText(tr(kCalculate));
  LanguageRussian->setChecked(language_ == Language::Russian);
  LanguageEnglish->setChecked(language_ == Language::English);
  // The items added after the window's own menus.
  RetranslateTexts(*this);
}

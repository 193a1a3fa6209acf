#pragma once

class QAction;
class QMenu;
class QObject;

// Texts of menu items and submenus added after the window's own menus, in the program's
// Russian with the translation context they are marked in. Each is shown in the installed
// language at once and again whenever RetranslateTexts runs, so that a change of language
// reaches every menu without the code that built it.
void SetTranslatedText(QAction* action, const char* context, const char* source);
void SetTranslatedTitle(QMenu* menu, const char* context, const char* source);

// Every item and submenu under `root` that was given its text by the two above, in the
// language installed now.
void RetranslateTexts(const QObject& root);

// The window's language: the menu «Язык / Language» remembers the choice and installs it;
// the LanguageChange event that follows puts every text of the window in that language.
#include <QEvent>

#include "window/interface_language.h"
#include "window/tform1.h"

void TForm1::SetInterfaceLanguage(Language language) {
  RememberLanguage(language);
  if (language != InstalledLanguage()) InstallLanguage(language);
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange && language_ != InstalledLanguage()) {
    language_ = InstalledLanguage();
    RetranslateUi();
  }
  QMainWindow::changeEvent(event);
}

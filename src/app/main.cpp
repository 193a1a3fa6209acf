// Start of the program: the application object, the font substitutions, Qt's own Russian
// texts, and the main window, which ends the program when it closes.
#include <QApplication>

#include "font_substitutions.h"
#include "pictures.h"
#include "tform1.h"
#include "translations.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  RegisterFontSubstitutions();
  InstallQtTranslations(app);
  QApplication::setWindowIcon(AppIcon());

  TForm1 Form1;
  Form1.show();
  return QApplication::exec();
}

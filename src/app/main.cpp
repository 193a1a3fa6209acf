// Start of the program: the application object, the font substitutions, the language of
// the window (Qt's own Russian texts, or the program's English ones), and the main window,
// which ends the program when it closes.
#include <QApplication>
#include <QTimer>
#include <QWindow>

#include "files/file_menu.h"
#include "pictures.h"
#include "preferences.h"
#include "program/program_window.h"
#include "window/font_substitutions.h"
#include "window/interface_language.h"

namespace {

// The icon comes in several sizes of image; it is handed over once the window has been
// drawn on the screen, so that decoding them does not hold up the window.
class IconOnceShown : public QObject {
 public:
  explicit IconOnceShown(QWindow* window) : window_(window) { window_->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Expose && window_->isExposed()) {
      window_->removeEventFilter(this);
      QTimer::singleShot(0, this, [] { QApplication::setWindowIcon(AppIcon()); });
    }
    return false;
  }

 private:
  QWindow* window_;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("vusko2"));
  // The user's preferences (preferences.h): a problem with them is shown once the window is
  // there, and the program goes on without remembering.
  TForm1* shownWindow = nullptr;
  SetPreferencesProblemHandler([&shownWindow](const QString& message) {
    QTimer::singleShot(0, qApp, [&shownWindow, message] {
      if (shownWindow) shownWindow->ShowFailure(message);
    });
  });
  // Lets the desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(VUSKO2_APP_ID));
  RegisterFontSubstitutions();
  InstallLanguage(RememberedLanguage());

  ProgramWindow Form1;
  shownWindow = &Form1;
  // A project named on the command line (a double-click in a file manager) comes after
  // the settings file of the working directory.
  OpenProjectFromArguments(*Form1.fileMenu(), QCoreApplication::arguments());
  Form1.winId();  // the native window exists from here on
  IconOnceShown icon(Form1.windowHandle());
  Form1.show();
  return QApplication::exec();
}

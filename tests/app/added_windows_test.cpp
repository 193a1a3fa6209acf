// The windows added to the program, on a screen of 1024 × 768: the loss window, the
// adviser and the catalogue dialogs open centred on the main window and wholly on the
// screen, buttons and all, the dialogs' tables without scrolling sideways; Escape closes each; the
// keys of «Файл» work while the loss window or the adviser is the active one.
#include <QAction>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>
#include <memory>

#include "catalogue/core_dialog.h"
#include "catalogue/material_dialog.h"
#include "catalogue/wire_dialog.h"
#include "catalogue_resource.h"
#include "files/file_menu.h"
#include "form_test_support.h"
#include "loss_window_host.h"
#include "program/adviser_window_host.h"
#include "program/program_window.h"
#include "widgets/window_placement.h"
#include "window/font_substitutions.h"

namespace {

// The same fourteen texts as kForwardFields in adviser_test_support.h, which is not included here,
// so a change to one list does not reach the other. Their order is that of the fields, an empty
// text stands for a field left blank, and decimals are written with a comma.
const QStringList kForwardFields = {"20", "30", "10", "10", "100", "12", "20",
                                    "1",  "2",  "",   "",   "0,2", "",   "1,5"};

// The window is asked for only after the action has been triggered. Every name but "loss window"
// leads to the adviser, so a data row with a new name needs its own branch here.
QWidget* OpenAdded(ProgramWindow& form, const QString& which) {
  if (which == "loss window") {
    auto* host = form.findChild<LossWindowHost*>();
    host->OpenAction()->trigger();
    return host->Window();
  }
  auto* host = form.findChild<AdviserWindowHost*>();
  host->OpenAction()->trigger();
  return host->Window();
}

// Whether `inner`, in global coordinates, lies on the screen's available area.
bool OnScreen(const QRect& inner) {
  // The available area leaves out panels, so a rectangle that is on the screen but reaches under a
  // panel fails, as does one that sticks out by a single pixel.
  return QGuiApplication::primaryScreen()->availableGeometry().contains(inner);
}

// A button's own geometry() is relative to its parent, so its top left corner is mapped instead,
// which works at any depth of nesting. The result leaves out a window's frame; whole windows are
// checked with frameGeometry().
QRect GlobalRect(const QWidget* widget) {
  return QRect(widget->mapToGlobal(QPoint()), widget->size());
}

}  // namespace

// Checks where windows land on the screen, first in bare numbers through PlacedGeometry and then
// on real windows, and that keys pressed in an added window still reach the program. Each test
// builds its own ProgramWindow and waits for windows to be exposed or active before measuring or
// typing. The shared helpers open a window through its menu action and turn widget positions into
// screen coordinates.
class AddedWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { RegisterFontSubstitutions(); }
  // QtTest calls this before every test function and every data row, and cleanup() after each,
  // even after a failed check, so no row sees the files of another.
  void init() { workDir_ = std::make_unique<TemporaryWorkDir>(); }
  void cleanup() { workDir_.reset(); }

  void placementKeepsTheFrameOnTheScreen_data();
  void placementKeepsTheFrameOnTheScreen();
  void windowsOpenCentredAndWhole_data();
  void windowsOpenCentredAndWhole();
  void dialogsOpenCentredAndWhole();
  void fileKeysAndEscapeInEveryWindow_data();
  void fileKeysAndEscapeInEveryWindow();

 private:
  std::unique_ptr<TemporaryWorkDir> workDir_;
};

void AddedWindowsTest::placementKeepsTheFrameOnTheScreen_data() {
  QTest::addColumn<QSize>("wanted");
  QTest::addColumn<QSize>("minimum");
  QTest::addColumn<QRect>("over");
  // The expected rectangle is the window without its frame, while centring counts the frame in. In
  // the first row the owner's centre is at y = 200 + 150 = 350 and the framed height is 400 + 30 +
  // 4 = 434, so the frame starts at 350 - 217 = 133 and the contents at 163.
  QTest::addColumn<QRect>("expected");
  // A screen of 1024 × 738 (a panel below), a frame of 4 px with a title bar of 30 px.
  QTest::newRow("fits: centred on the owner")
      << QSize(600, 400) << QSize(300, 200) << QRect(300, 200, 400, 300)
      << QRect(200, 163, 600, 400);
  // The frame takes 4 + 4 px of the width and 30 + 4 px of the height, which leaves 1024 - 8 =
  // 1016 by 738 - 34 = 704.
  QTest::newRow("too large: as large as the screen allows")
      << QSize(1280, 860) << QSize(700, 500) << QRect(328, 128, 686, 586)
      << QRect(4, 30, 1016, 704);
  // Centred on x = 1000 the frame, 808 px wide, would run off the right edge, so it is moved back
  // to 1024 - 808 = 216 and the contents to 220. Downwards it is 738 - 634 = 104, plus 30 for the
  // title bar.
  QTest::newRow("owner at the edge: moved onto the screen")
      << QSize(800, 600) << QSize(300, 200) << QRect(800, 500, 400, 300)
      << QRect(220, 134, 800, 600);
  // The minimum wins over the 1016 × 704 that would fit, so the window hangs over the right and
  // bottom edges while its title bar stays in reach.
  QTest::newRow("minimum above the screen: the minimum, from the top left")
      << QSize(1280, 860) << QSize(1100, 800) << QRect(0, 0, 100, 100) << QRect(4, 30, 1100, 800);
}

void AddedWindowsTest::placementKeepsTheFrameOnTheScreen() {
  QFETCH(QSize, wanted);
  QFETCH(QSize, minimum);
  QFETCH(QRect, over);
  QFETCH(QRect, expected);
  QCOMPARE(PlacedGeometry(wanted, minimum, over, QRect(0, 0, 1024, 738), QMargins(4, 30, 4, 4)),
           expected);
}

void AddedWindowsTest::windowsOpenCentredAndWhole_data() {
  QTest::addColumn<QString>("which");
  QTest::addColumn<QStringList>("buttons");  // object names of buttons that must be seen
  QTest::newRow("loss window") << "loss window" << QStringList{};
  QTest::newRow("adviser") << "adviser" << QStringList{"StartButton", "ApplyButton", "CloseButton"};
}

void AddedWindowsTest::windowsOpenCentredAndWhole() {
  QFETCH(QString, which);
  QFETCH(QStringList, buttons);
  // The premise of the whole test: on a larger screen a window too big for 1024 × 768 would pass
  // unnoticed.
  QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1024, 768));
  WriteFile(kSettingsFile, SettingsBytes(kForwardFields, "2", "1"));
  ProgramWindow form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  form.N11Click();
  QWidget* window = OpenAdded(form, which);
  QVERIFY(window && window->isVisible());
  // The frame's size is reliable only once the window is really on the screen, so nothing is
  // measured before this.
  QVERIFY(QTest::qWaitForWindowExposed(window));
  const QRect frame = window->frameGeometry();
  QVERIFY2(OnScreen(frame), qPrintable(QStringLiteral("%1,%2 %3×%4")
                                           .arg(frame.x())
                                           .arg(frame.y())
                                           .arg(frame.width())
                                           .arg(frame.height())));
  // Nothing squeezed below what its layout needs.
  QVERIFY(window->width() >= window->minimumSizeHint().width());
  QVERIFY(window->height() >= window->minimumSizeHint().height());
  for (const QString& name : buttons) {
    const auto* button = window->findChild<QPushButton*>(name);
    // A missing button gives null and stops the condition before it is used; the message then
    // names the button.
    QVERIFY2(button && button->isVisible() && OnScreen(GlobalRect(button)), qPrintable(name));
  }
  // Centred on the main window, as far as the screen lets it be.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // QRect::center() rounds to whole pixels, hence the tolerance of 1 below. A larger offset passes
  // only if the frame touches an edge of the screen on that same axis.
  const QPoint offset = frame.center() - form.frameGeometry().center();
  QVERIFY(std::abs(offset.x()) <= 1 || frame.left() == screen.left() ||
          frame.right() == screen.right());
  QVERIFY(std::abs(offset.y()) <= 1 || frame.top() == screen.top() ||
          frame.bottom() == screen.bottom());
}

void AddedWindowsTest::dialogsOpenCentredAndWhole() {
  ProgramWindow form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  const Catalogue& catalogue = BuiltInCatalogue();
  // Declared after the form, so the dialogs are destroyed before it. In the other order the form
  // would delete its children first and these pointers would delete them again.
  std::vector<std::unique_ptr<QDialog>> dialogs;
  dialogs.push_back(std::make_unique<CoreDialog>(catalogue, QString(), &form));
  dialogs.push_back(std::make_unique<MaterialDialog>(catalogue, QString(), &form));
  dialogs.push_back(std::make_unique<WireDialog>(catalogue, WindingRanges{}, QString(), &form));
  for (const auto& dialog : dialogs) {
    // show() returns at once, where exec() would block the test until someone closed the dialog.
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QRect frame = dialog->frameGeometry();
    QVERIFY2(OnScreen(frame), qPrintable(dialog->windowTitle()));
    // Every column in sight, without scrolling sideways.
    const auto* table = dialog->findChild<QTableView*>();
    // A scroll bar whose maximum is 0 has nowhere to go: the columns fit the view's width.
    QVERIFY2(table->horizontalScrollBar()->maximum() == 0, qPrintable(dialog->windowTitle()));
    const auto* buttons = dialog->findChild<QDialogButtonBox*>();
    for (const QAbstractButton* button : buttons->buttons()) {
      QVERIFY2(OnScreen(GlobalRect(button)), qPrintable(button->text()));
    }
    const QPoint offset = frame.center() - form.frameGeometry().center();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(std::abs(offset.x()) <= 1 || frame.left() == screen.left() ||
                 frame.right() == screen.right(),
             qPrintable(dialog->windowTitle()));
    QVERIFY2(std::abs(offset.y()) <= 1 || frame.top() == screen.top() ||
                 frame.bottom() == screen.bottom(),
             qPrintable(dialog->windowTitle()));
    // Closed before the next dialog opens, so that each is measured on its own.
    dialog->reject();
  }
}

void AddedWindowsTest::fileKeysAndEscapeInEveryWindow_data() {
  QTest::addColumn<QString>("which");
  QTest::newRow("loss window") << "loss window";
  QTest::newRow("adviser") << "adviser";
}

void AddedWindowsTest::fileKeysAndEscapeInEveryWindow() {
  QFETCH(QString, which);
  WriteFile(kSettingsFile, SettingsBytes(kForwardFields, "2", "1"));
  ProgramWindow form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  form.N11Click();
  int opened = 0;
  int saved = 0;
  // These callbacks take the place of the questions for a path, so no file dialog opens and blocks
  // the test; the counters show how often each was asked.
  form.fileMenu()->askOpenPath = [&opened] {
    ++opened;
    return QString();
  };
  form.fileMenu()->askSavePath = [&saved] {
    ++saved;
    return QString();
  };
  QWidget* window = OpenAdded(form, which);
  window->activateWindow();
  // Qt gives window shortcuts to the active window, so the keys below would prove nothing before
  // this.
  QVERIFY(QTest::qWaitForWindowActive(window));

  // The key goes to the added window, not to the form. Exactly one call is expected, which also
  // catches a key handled twice.
  QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
  QCOMPARE(opened, 1);
  QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(saved, 1);
  QVERIFY(window->isVisible());

  // Escape must hide the added window alone and leave the main window open.
  QTest::keyClick(window, Qt::Key_Escape);
  QVERIFY(!window->isVisible());
  QVERIFY(form.isVisible());
}

// Supplies main() with a QApplication. The .moc include below is needed because the Q_OBJECT class
// is defined in a .cpp file.
QTEST_MAIN(AddedWindowsTest)
#include "added_windows_test.moc"

// The window as created: places, sizes, captions, faces, colours, stacking, tab order,
// the menu, the frame, and how the picture buttons draw their pictures.
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest>

#include "form_test_support.h"
#include "pictures.h"
#include "program/program_window.h"
#include "widgets/picture_button.h"
#include "window/font_substitutions.h"
#include "window/interface_language.h"

// Checks the window against tables of expected values, building a new ProgramWindow in each test,
// and for each row where a test has a table. Controls are looked up by object name, so a renamed
// control fails here even if it looks the same. Some tests read properties of a window that was
// never shown. Those that depend on stacking, resizing, the frame or drawn pixels show it first
// and wait until it is exposed. Tests that need the results panel open it through N11Click.
class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  // Must run before a window is built: captionsAndFaces compares the family the font really
  // resolves to, and that depends on the substitutions being registered.
  void initTestCase() { RegisterFontSubstitutions(); }
  // Qt Test calls this before each test and before each row of a table. The window reads its
  // settings file from the working directory while it is constructed, so a fresh folder makes it
  // start from its defaults.
  void init() { workDir_ = std::make_unique<TemporaryWorkDir>(); }
  // Runs after the test function has returned, when its local window is already destroyed, so the
  // folder outlives the window that used it.
  void cleanup() { workDir_.reset(); }

  void windowFrameAndClientArea();
  // Qt Test pairs a table with its test by name: the slot called X_data runs first, then X runs
  // once for each row. Renaming one of the two breaks the pair.
  void controlsAtTheirPlaces_data();
  void controlsAtTheirPlaces();
  void captionsAndFaces_data();
  void captionsAndFaces();
  void laterControlsLieAbove();
  void tabOrder();
  void menuItemsInOrder();
  void everyMenuInTheBar_data();
  void everyMenuInTheBar();
  void resizingMovesNothing();
  void pictureDrawnCentredAndCut_data();
  void pictureDrawnCentredAndCut();

 private:
  // Holds a folder only between init and cleanup; no state passes from one test to the next.
  std::unique_ptr<TemporaryWorkDir> workDir_;
};

void LayoutTest::windowFrameAndClientArea() {
  ProgramWindow form;
  QCOMPARE(form.objectName(), QStringLiteral("Form1"));
  QCOMPARE(form.windowTitle(), QStringLiteral("Расчет обмоток от vusko"));
  const Qt::WindowFlags flags = form.windowFlags();
  // With this flag Qt adds no title bar parts by itself, so the title needs its own hint and the
  // absent buttons are checked one by one.
  QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
  QVERIFY(flags.testFlag(Qt::WindowTitleHint));
  QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
  QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QCOMPARE(form.pos(), QPoint(328, 128));
  QCOMPARE(form.centralWidget()->size(), QSize(678, 552));
  // The client area begins right under the menu bar, so control positions, which count from the
  // client area, do not include the bar's height.
  QCOMPARE(form.centralWidget()->y(), form.menuBar()->height());
  QCOMPARE(form.menuBar()->objectName(), QStringLiteral("MainMenu1"));
}

void LayoutTest::controlsAtTheirPlaces_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("geometry");  // an empty size: sized to its caption
  QTest::addColumn<bool>("shownAtStart");

  // Positions are relative to each control's own parent. The last column is the control's own
  // state, whatever its parent's: GroupBox1 starts hidden while BitBtn2 and ListBox1 count as
  // shown. A label and its field may differ too, as Label4 and Edit4 do.
  const struct {
    const char* name;
    QRect geometry;
    bool shown;
  } rows[] = {
      {"Label1", {400, 48, 0, 0}, false},     {"Label2", {400, 88, 0, 0}, false},
      {"Label3", {400, 128, 0, 0}, false},    {"Label4", {400, 168, 0, 0}, true},
      {"Label5", {400, 208, 0, 0}, true},     {"Label6", {400, 248, 0, 0}, true},
      {"Label7", {400, 288, 0, 0}, true},     {"Label8", {400, 336, 0, 0}, true},
      {"Label9", {400, 376, 0, 0}, true},     {"Label10", {400, 416, 0, 0}, true},
      {"Label11", {400, 456, 0, 0}, true},    {"Label12", {120, 296, 0, 0}, true},
      {"Label13", {121, 336, 0, 0}, false},   {"Label14", {120, 376, 0, 0}, true},
      {"Label15", {280, 16, 0, 0}, true},     {"Label16", {8, 232, 0, 0}, true},
      {"Label17", {16, 200, 0, 0}, true},     {"Edit1", {272, 48, 97, 21}, false},
      {"Edit2", {272, 88, 97, 21}, false},    {"Edit3", {272, 128, 97, 21}, false},
      {"Edit4", {272, 168, 97, 21}, false},   {"Edit5", {272, 208, 97, 21}, true},
      {"Edit6", {272, 248, 97, 21}, true},    {"Edit7", {272, 288, 97, 21}, true},
      {"Edit8", {272, 336, 97, 21}, true},    {"Edit9", {272, 376, 97, 21}, true},
      {"Edit10", {272, 416, 97, 21}, true},   {"Edit11", {272, 456, 97, 21}, true},
      {"Edit12", {8, 296, 97, 21}, true},     {"Edit13", {8, 336, 97, 21}, false},
      {"Edit14", {8, 376, 97, 21}, true},     {"BitBtn1", {568, 456, 75, 25}, true},
      {"K1", {0, 0, 225, 193}, false},        {"K2", {0, 0, 225, 193}, false},
      {"K3", {0, 0, 225, 193}, false},        {"k_1", {510, 20, 153, 121}, false},
      {"K_21", {510, 20, 153, 121}, false},   {"K_22", {510, 20, 153, 121}, false},
      {"K_23", {510, 20, 153, 121}, false},   {"K_24", {510, 20, 153, 121}, false},
      {"K_3", {510, 20, 153, 121}, false},    {"GroupBox1", {-8, -8, 673, 545}, false},
      {"BitBtn2", {536, 408, 75, 25}, true},  {"ListBox1", {16, 16, 497, 529}, true},
      {"BitBtn3", {536, 352, 105, 25}, true}, {"BitBtn4", {512, 152, 161, 121}, true},
  };
  for (const auto& row : rows) {
    QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.geometry << row.shown;
  }
}

void LayoutTest::controlsAtTheirPlaces() {
  QFETCH(QString, name);
  QFETCH(QRect, geometry);
  QFETCH(bool, shownAtStart);

  ProgramWindow form;
  auto* control = Child<QWidget>(form, name.toLatin1().constData());
  QVERIFY(control);
  // QRect counts as empty when its width or height is zero. For Label5, {400, 208, 0, 0}, only the
  // position (400, 208) is compared, since the size follows from the text and its font; Edit5 has
  // 97 by 21 and is compared whole.
  if (geometry.isEmpty()) {
    QCOMPARE(control->pos(), geometry.topLeft());
  } else {
    QCOMPARE(control->geometry(), geometry);
  }
  // The window is never shown in this test, so plain isVisible would be false for every control.
  QCOMPARE(Shown(control), shownAtStart);
}

void LayoutTest::captionsAndFaces_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("face");
  QTest::addColumn<int>("pixelSize");
  QTest::addColumn<bool>("bold");
  QTest::addColumn<bool>("italic");
  QTest::addColumn<QColor>("color");

  const QString sans = "Liberation Sans";
  const QString serif = "Liberation Serif";
  // An invalid colour, QColor(), in a row means that the colour is not checked, as for BitBtn3 and
  // Edit5.
  const QColor navy(0, 0, 0x80), purple(0x80, 0, 0x80), maroon(0x80, 0, 0), red(0xFF, 0, 0);
  QTest::newRow("Label5") << "Label5"
                          << "Напряжение первички" << sans << 16 << true << false << navy;
  QTest::newRow("Label6") << "Label6"
                          << "Напряжение вторички" << sans << 16 << true << false << navy;
  QTest::newRow("Label7") << "Label7"
                          << "Витков первички" << sans << 16 << true << false << navy;
  QTest::newRow("Label8") << "Label8"
                          << "Число жил в перв. обмотке" << sans << 16 << true << false << navy;
  QTest::newRow("Label9") << "Label9"
                          << "Число жил во втор. обмотке " << sans << 16 << true << false << navy;
  QTest::newRow("Label10") << "Label10"
                           << "Зазор" << sans << 16 << true << false << navy;
  QTest::newRow("Label11") << "Label11"
                           << "Проницаемость" << sans << 16 << true << false << navy;
  QTest::newRow("Label12") << "Label12"
                           << "Индукция dB" << sans << 16 << true << false << navy;
  QTest::newRow("Label13") << "Label13"
                           << "Напр. выброса" << sans << 16 << true << false << navy;
  QTest::newRow("Label14") << "Label14"
                           << "Максим. ток А" << sans << 16 << true << false << navy;
  QTest::newRow("Label15") << "Label15"
                           << "Все размеры в ММ" << serif << 16 << true << true << purple;
  // The caption is empty because the test reads it straight after construction; the text for the
  // converter mode is written later, by the refresh in Timer1Timer.
  QTest::newRow("Label16") << "Label16"
                           << "" << serif << 16 << true << false << navy;
  QTest::newRow("Label17") << "Label17"
                           << "Расчет" << serif << 16 << true << false << maroon;
  QTest::newRow("BitBtn1") << "BitBtn1"
                           << "Выход" << serif << 16 << true << false << red;
  QTest::newRow("BitBtn2") << "BitBtn2"
                           << "Выход" << serif << 16 << true << true << red;
  QTest::newRow("BitBtn3") << "BitBtn3"
                           << "Ввод данных" << serif << 16 << true << true << QColor();
  QTest::newRow("ListBox1") << "ListBox1"
                            << "" << serif << 15 << true << false << navy;
  QTest::newRow("Edit5") << "Edit5"
                         << "" << sans << 11 << false << false << QColor();
}

void LayoutTest::captionsAndFaces() {
  QFETCH(QString, name);
  QFETCH(QString, caption);
  QFETCH(QString, face);
  QFETCH(int, pixelSize);
  QFETCH(bool, bold);
  QFETCH(bool, italic);
  QFETCH(QColor, color);

  ProgramWindow form;
  auto* control = Child<QWidget>(form, name.toLatin1().constData());
  QVERIFY(control);
  // Each kind of control keeps its text colour under another palette role, so the type decides
  // which one is read.
  if (auto* label = qobject_cast<QLabel*>(control)) {
    QCOMPARE(label->text(), caption);
    if (color.isValid()) QCOMPARE(label->palette().color(label->foregroundRole()), color);
  } else if (auto* button = qobject_cast<QPushButton*>(control)) {
    QCOMPARE(button->text(), caption);
    if (color.isValid()) QCOMPARE(button->palette().color(QPalette::ButtonText), color);
  } else if (color.isValid()) {
    // Fields and the list end up here. Their caption column is not compared, so the empty string
    // in those rows checks nothing.
    QCOMPARE(control->palette().color(QPalette::Text), color);
  }
  // QFontInfo describes the font found on the system, while QFont would only repeat what was asked
  // for.
  const QFontInfo info(control->font());
  QCOMPARE(info.family(), face);  // the substitution took place: the face is installed
  QCOMPARE(info.pixelSize(), pixelSize);
  QCOMPARE(info.bold(), bold);
  QCOMPARE(info.italic(), italic);
}

void LayoutTest::laterControlsLieAbove() {
  ProgramWindow form;
  QStringList order;
  // Qt keeps child widgets in stacking order, the lowest first, so this list shows both the order
  // of creation and what covers what. A call to raise() or lower() on a control would change it.
  for (const QObject* child : form.centralWidget()->children()) {
    if (child->isWidgetType()) order << child->objectName();
  }
  QStringList expected;
  for (int i = 1; i <= 17; ++i) expected << QStringLiteral("Label%1").arg(i);
  expected << "BitBtn1"
           << "K1"
           << "K2"
           << "K3";
  for (int i = 1; i <= 14; ++i) expected << QStringLiteral("Edit%1").arg(i);
  // K_24 comes before K_23 here and in tabOrder; sorting the names would fail both tests.
  expected << "GroupBox1"
           << "k_1"
           << "K_21"
           << "K_22"
           << "K_24"
           << "K_23"
           << "K_3";
  QCOMPARE(order, expected);

  // Shown, the panel covers the fields and BitBtn1; the schematic stays above it.
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  // Opens the results panel and, with it, the schematic for this mode.
  form.N11Click();
  QTRY_VERIFY(form.k_1->isVisible());
  QWidget* client = form.centralWidget();
  // childAt gives the topmost visible widget at a point. (600, 80) lies inside both GroupBox1,
  // which spans x -8 to 664, and k_1, which spans x 510 to 662 and y 20 to 140, so the answer
  // shows which of them is above.
  QCOMPARE(client->childAt(600, 80), form.k_1);
  // childAt may return something inside the panel, such as the list, so descendants count as well
  // as the panel itself.
  auto onPanel = [&form](const QWidget* widget) {
    return widget == form.GroupBox1 || form.GroupBox1->isAncestorOf(widget);
  };
  // The point lies within Edit5, which spans x 272 to 368 and y 208 to 228; without the panel
  // above it, childAt would return that field.
  QVERIFY(onPanel(client->childAt(300, 220)));  // over Edit6 and Label5
  QVERIFY(onPanel(client->childAt(600, 460)));  // over BitBtn1
  QVERIFY(onPanel(client->childAt(20, 20)));    // over the core picture
}

void LayoutTest::tabOrder() {
  ProgramWindow form;
  QStringList chain;
  QWidget* widget = form.BitBtn1;
  // The focus chain is a ring, so the walk starts at BitBtn1 and ends on coming back to it.
  // Widgets that Tab cannot reach are passed over, but hidden ones are still listed.
  do {
    if (widget->focusPolicy() & Qt::TabFocus) chain << widget->objectName();
    widget = widget->nextInFocusChain();
  } while (widget != form.BitBtn1);
  QStringList expected{"BitBtn1", "K1", "K2", "K3"};
  for (int i = 1; i <= 8; ++i) expected << QStringLiteral("Edit%1").arg(i);
  // The panel's controls stand between Edit8 and Edit9, so the tab order is not the stacking
  // order.
  expected << "BitBtn2"
           << "ListBox1"
           << "BitBtn3"
           << "BitBtn4";
  for (int i = 9; i <= 14; ++i) expected << QStringLiteral("Edit%1").arg(i);
  expected << "k_1"
           << "K_21"
           << "K_22"
           << "K_24"
           << "K_23"
           << "K_3";
  // Only the beginning of the chain is compared; focusable widgets after K_3 do not matter.
  QCOMPARE(chain.mid(0, expected.size()), expected);
}

void LayoutTest::menuItemsInOrder() {
  ProgramWindow form;
  // Joins object name and text, so one comparison checks order, identity and caption together.
  // Texts must match to the character, double spaces included.
  auto captions = [](const QList<QAction*>& actions) {
    QStringList list;
    for (const QAction* action : actions) list << action->objectName() + "=" + action->text();
    return list;
  };
  // The specified menus first; after them one menu holds all that was added, the
  // language menu at its end.
  QCOMPARE(captions(form.menuBar()->actions()),
           (QStringList{"N1=Вид магнитопровода", "N11=Прямоход однотакт", "N5=Прямоходовой",
                        "N12=Обратноходовой", "N10=Расчет", "FileMenu=Файл"}));
  QCOMPARE(captions(Child<QMenu>(form, "FileMenu")->actions()).last(),
           QStringLiteral("LanguageMenu=Язык / Language"));
  QCOMPARE(captions(Child<QMenu>(form, "N1")->actions()),
           (QStringList{"N2=Кольцо", "N3=Ш образный", "N4=П образный"}));
  QCOMPARE(
      captions(Child<QMenu>(form, "N5")->actions()),
      (QStringList{"N13=1 обмотка выход- 1 обмотка", "N6=1 обмотка  выход - средняя точка",
                   "N14=Средняя точка выход- 1 обмотка", "N7=Срелняя точка выход- средн. точка"}));
  const QList<QAction*> languages = Child<QMenu>(form, "LanguageMenu")->actions();
  // The anchored pattern takes the actions named N plus digits, at any depth, and leaves out the
  // language items, which are checkable.
  for (const QAction* action : form.findChildren<QAction*>(QRegularExpression("^N\\d+$"))) {
    QVERIFY(!action->isCheckable());
    QVERIFY(!languages.contains(action));
    QVERIFY(action->shortcut().isEmpty());
  }
}

void LayoutTest::everyMenuInTheBar_data() {
  QTest::addColumn<int>("language");
  QTest::addColumn<int>("largerBy");  // points over the application's font
  for (const Language language : {Language::Russian, Language::English}) {
    for (const int larger : {0, 1}) {
      QTest::addRow("%s, font +%d", language == Language::Russian ? "Russian" : "English", larger)
          << static_cast<int>(language) << larger;
    }
  }
}

// At the window's fixed width every menu stands in the bar, in the font of the desktop and
// one size larger: the bar shows no »» button for the ones it has no room for.
void LayoutTest::everyMenuInTheBar() {
  QFETCH(int, language);
  QFETCH(int, largerBy);
  // The font and the language go back however the test ends.
  const std::shared_ptr<void> restore(nullptr, [font = QApplication::font()](void*) {
    // shared_ptr calls its deleter even for a null pointer, which unique_ptr would not do. The old
    // font is captured before anything changes, and the window, declared later, is destroyed
    // before this runs.
    InstallLanguage(Language::Russian);
    QApplication::setFont(font);
  });
  QFont larger = QApplication::font();
  larger.setPointSizeF(larger.pointSizeF() + largerBy);
  QApplication::setFont(larger);
  // Font and language are both set before the window is constructed, so the bar is laid out with
  // them from the start.
  InstallLanguage(static_cast<Language>(language));
  ProgramWindow form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  const QMenuBar* bar = form.menuBar();
  // This is the name Qt itself gives the overflow button. The button may be missing or merely
  // hidden; both mean that nothing overflowed.
  const auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
  QVERIFY(!more || more->isHidden());
  for (QAction* menu : bar->actions()) {
    // right() is the last pixel inside the rectangle, x + width - 1, so strictly less than the
    // bar's width means the whole item fits.
    QVERIFY2(bar->actionGeometry(menu).right() < bar->width(), qPrintable(menu->text()));
  }
}

void LayoutTest::resizingMovesNothing() {
  ProgramWindow form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  form.N11Click();
  const QRect panel = form.GroupBox1->geometry();
  const QRect exit = form.BitBtn1->geometry();
  form.resize(1200, 900);
  // The window system may apply a new size later, so the size is awaited before the geometry is
  // compared.
  QTRY_COMPARE(form.size(), QSize(1200, 900));
  QCOMPARE(form.GroupBox1->geometry(), panel);
  QCOMPARE(form.BitBtn1->geometry(), exit);
  // Smaller than the panel's 673 by 545, so a layout that fitted the controls to the window would
  // show up here.
  form.resize(300, 200);
  QTRY_COMPARE(form.size(), QSize(300, 200));
  QCOMPARE(form.GroupBox1->geometry(), panel);
}

void LayoutTest::pictureDrawnCentredAndCut_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("picture");
  QTest::newRow("ring core, larger than its button") << "K1" << int(Picture::RingCore);
  QTest::newRow("U core") << "K3" << int(Picture::UCore);
  QTest::newRow("schematic 24") << "K_24" << int(Picture::Mode24);
  QTest::newRow("decorative") << "BitBtn4" << int(Picture::Decorative);
}

// Every opaque pixel of the picture, at the button's pixel ratio, lands centred on the
// button; pixels beyond the button's edges are cut off. Run also with QT_SCALE_FACTOR=2.
void LayoutTest::pictureDrawnCentredAndCut() {
  QFETCH(QString, name);
  QFETCH(int, picture);

  ProgramWindow form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  auto* button = Child<PictureButton>(form, name.toLatin1().constData());
  QVERIFY(button);
  // Checked first, so that a wrong picture is reported as such and not as a wrong pixel.
  QCOMPARE(int(button->picture()), picture);

  const qreal ratio = button->devicePixelRatioF();
  // grab() renders the button even while it is hidden, as K1 and K_24 are at the start. Both
  // images are brought to one format so that their pixel values can be compared directly.
  const QImage drawn = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  const QImage source =
      ButtonPixmap(Picture(picture), ratio).toImage().convertToFormat(QImage::Format_ARGB32);
  QCOMPARE(drawn.size(), button->size() * ratio);
  QCOMPARE(source.size(), PictureSize(Picture(picture)) * ratio);

  const QSize size = PictureSize(Picture(picture));
  // The halves are taken in whole logical pixels and scaled afterwards. A picture 200 wide on a
  // button 225 wide gives 25 / 2 = 12, or 24 device pixels at ratio 2. One 235 wide gives -5, so
  // its first columns fall outside the button.
  const QPoint offset =
      QPoint((button->width() - size.width()) / 2, (button->height() - size.height()) / 2) * ratio;
  int compared = 0;
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      const QRgb pixel = source.pixel(x, y);
      // A partly transparent pixel is blended with the button behind it, so its drawn colour
      // differs from the source.
      if (qAlpha(pixel) != 255) continue;
      const QPoint target = QPoint(x, y) + offset;
      if (!drawn.rect().contains(target)) continue;
      if (drawn.pixel(target) != pixel) {
        QFAIL(qPrintable(QStringLiteral("pixel %1,%2 of the picture drawn wrongly").arg(x).arg(y)));
      }
      ++compared;
    }
  }
  // Without this the test would pass even if no pixel had been compared, for instance with a fully
  // transparent picture.
  QVERIFY(compared > 0);
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below it
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(LayoutTest)
#include "tform1_layout_test.moc"

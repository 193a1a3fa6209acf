// The selection handlers and the 10 ms refresh: what the window shows for the codes,
// the menu, clicks on the pictures and on the mode name, out-of-range codes from the
// settings file, and no redrawing while the window is idle.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "form_test_support.h"
#include "widgets/clickable_label.h"
#include "window/font_substitutions.h"
#include "window/selection_codes.h"

namespace {

// VerifyCoreView reads both arrays with the label number less one, so entry 0 belongs to Label1.
// The ring has no fourth entry; index 3 may be used with the block captions only.
const QString kRingCaptions[3] = {"D1 внеш Д.", "D2 внутр Д.", "H Высота "};
const QString kBlockCaptions[4] = {"H1 Высота", "H2 Длинна", "L1 Ширина", "L2 Толщина"};
// Child looks the buttons up by these names, and the data rows compare against the same spelling,
// including the small k of k_1.
const char* const kSchematics[6] = {"k_1", "K_21", "K_22", "K_23", "K_24", "K_3"};

// The schematics that are set to be shown.
QStringList ShownSchematics(const TForm1& form) {
  // The list holds whatever is shown, in the order of kSchematics. Comparing it with a one-name
  // list therefore checks two things: that picture is shown, and the other five are not.
  QStringList shown;
  for (const char* name : kSchematics) {
    if (Shown(Child<QPushButton>(form, name))) shown << QString::fromLatin1(name);
  }
  return shown;
}

QStringList ShownCores(const TForm1& form) {
  QStringList shown;
  for (const char* name : {"K1", "K2", "K3"}) {
    if (Shown(Child<QPushButton>(form, name))) shown << QString::fromLatin1(name);
  }
  return shown;
}

QString Caption(const TForm1& form, int label) {
  // The temporary byte array lives until the end of the full expression, so the pointer from
  // constData() stays valid during the lookup.
  return Child<QLabel>(form, QStringLiteral("Label%1").arg(label).toLatin1().constData())->text();
}

bool FieldShown(const TForm1& form, int number) {
  return Shown(Child<QLineEdit>(form, QStringLiteral("Edit%1").arg(number).toLatin1().constData()));
}

bool LabelShown(const TForm1& form, int number) {
  return Shown(Child<QLabel>(form, QStringLiteral("Label%1").arg(number).toLatin1().constData()));
}

// The core part of the view: picture, dimension fields and their captions.
void VerifyCoreView(const TForm1& form, const QString& picture) {
  // A failed QCOMPARE or QVERIFY in here returns from this helper only. The test is marked as
  // failed, but the calling test function runs on.
  QCOMPARE(ShownCores(form), QStringList{picture});
  const bool ring = picture == "K1";
  for (int i = 1; i <= 3; ++i) {
    QVERIFY(FieldShown(form, i));
    QVERIFY(LabelShown(form, i));
    QCOMPARE(Caption(form, i), ring ? kRingCaptions[i - 1] : kBlockCaptions[i - 1]);
  }
  QCOMPARE(FieldShown(form, 4), !ring);
  QCOMPARE(LabelShown(form, 4), !ring);
  // For a ring the fourth caption is hidden and keeps its last text, which depends on the core
  // shown before, so it is compared for the block cores only.
  if (!ring) QCOMPARE(Caption(form, 4), kBlockCaptions[3]);
}

}  // namespace

// Each test writes the settings file, if it needs one, before it builds the form. Handlers change
// the global codes CoreKind and ConverterMode at once, while pictures, fields and captions follow
// at the next tick. Codes are therefore compared directly, and the first look at the view after a
// change goes through a QTRY macro, which runs the event loop.
class ViewRefreshTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { RegisterFontSubstitutions(); }
  void init() { workDir_ = std::make_unique<TemporaryWorkDir>(); }
  // Qt Test calls init and cleanup around each data row. Resetting here destroys the old directory
  // object before init builds the next one; the assignment in init alone would do it the other way
  // round.
  void cleanup() { workDir_.reset(); }

  void firstTickShowsRingAndSingleEnded();
  void menuChoiceHidesResultsAndShowsTheChoice_data();
  void menuChoiceHidesResultsAndShowsTheChoice();
  void coreClicksCycleThroughTheShapes();
  void schematicClicksCycleThroughTheModes();
  void outOfRangeCoreLeavesTheCoreViewAlone();
  void outOfRangeModeSteppedByClicksOnTheName_data();
  void outOfRangeModeSteppedByClicksOnTheName();
  void hiddenFourthDimensionKeepsItsText();
  void idleWindowIsNotRedrawn();

 private:
  std::unique_ptr<TemporaryWorkDir> workDir_;
};

void ViewRefreshTest::firstTickShowsRingAndSingleEnded() {
  TForm1 form;
  form.show();
  // Before the first tick: no core picture, no schematic, no mode name.
  QVERIFY(ShownCores(form).isEmpty());
  // These checks must stay ahead of the first QTRY macro or qWait: until the event loop runs, no
  // tick can fill the view.
  QVERIFY(ShownSchematics(form).isEmpty());
  QCOMPARE(Caption(form, 16), QString());
  for (int i = 1; i <= 4; ++i) QVERIFY(!FieldShown(form, i));
  for (int i = 1; i <= 3; ++i) QVERIFY(!LabelShown(form, i));
  QVERIFY(!FieldShown(form, 13));

  // Once the mode name has appeared, the checks below run without waiting, so they also require
  // the core and schematic to be set by then.
  QTRY_COMPARE(Caption(form, 16), QStringLiteral("прямоход. однотактный"));
  VerifyCoreView(form, "K1");
  QCOMPARE(ShownSchematics(form), QStringList{"k_1"});
  QVERIFY(!FieldShown(form, 13));
  QVERIFY(!LabelShown(form, 13));
  QVERIFY(!Shown(form.GroupBox1));
  // No settings file was written for this test, so all fourteen fields start empty.
  for (int i = 1; i <= 14; ++i) {
    QCOMPARE(Child<QLineEdit>(form, QStringLiteral("Edit%1").arg(i).toLatin1().constData())->text(),
             QString());
  }
}

void ViewRefreshTest::menuChoiceHidesResultsAndShowsTheChoice_data() {
  // Item is the object name of the menu action. The core rows expect mode 1 to stay, and the mode
  // rows expect core 2 to stay, as the settings file set them.
  QTest::addColumn<QString>("item");
  QTest::addColumn<int>("coreKind");
  QTest::addColumn<int>("converterMode");
  QTest::addColumn<QString>("picture");
  QTest::addColumn<QString>("schematic");
  QTest::addColumn<QString>("modeName");

  QTest::newRow("Ш образный") << "N3" << 2 << 1 << "K2"
                              << "k_1"
                              << "прямоход. однотактный";
  QTest::newRow("П образный") << "N4" << 3 << 1 << "K3"
                              << "k_1"
                              << "прямоход. однотактный";
  QTest::newRow("Кольцо") << "N2" << 1 << 1 << "K1"
                          << "k_1"
                          << "прямоход. однотактный";
  QTest::newRow("Прямоход однотакт") << "N11" << 2 << 1 << "K2"
                                     << "k_1"
                                     << "прямоход. однотактный";
  QTest::newRow("mode 21") << "N13" << 2 << 21 << "K2"
                           << "K_21"
                           << "1 обмотка выход- 1 обмотка";
  QTest::newRow("mode 22") << "N6" << 2 << 22 << "K2"
                           << "K_22"
                           << "1 обмотка выход-  средняя точка";
  QTest::newRow("mode 23") << "N14" << 2 << 23 << "K2"
                           << "K_23"
                           << "Средняя точка выход - 1 обмотка";
  QTest::newRow("mode 24") << "N7" << 2 << 24 << "K2"
                           << "K_24"
                           << "Средн. точка выход- сред. точка";
  QTest::newRow("Обратноходовой") << "N12" << 2 << 3 << "K2"
                                  << "K_3"
                                  << "Обратноходовой";
}

void ViewRefreshTest::menuChoiceHidesResultsAndShowsTheChoice() {
  QFETCH(QString, item);
  QFETCH(int, coreKind);
  QFETCH(int, converterMode);
  QFETCH(QString, picture);
  QFETCH(QString, schematic);
  QFETCH(QString, modeName);

  // Start from the E core and mode 1 unless the item itself chooses the core.
  WriteFile(kSettingsFile, SettingsBytes({}, "2", "1"));
  TForm1 form;
  form.show();
  // Waiting for K2 shows that the settings have reached the view, so a later change comes from the
  // menu item.
  QTRY_COMPARE(ShownCores(form), QStringList{"K2"});

  // The number in a handler's name does not tell which item runs it: N11Click shows the results,
  // while triggering the item named N11 must hide them and give mode 1.
  form.N11Click();  // the results are shown
  QVERIFY(Shown(form.GroupBox1));

  auto* action = Child<QAction>(form, item.toLatin1().constData());
  QVERIFY(action);
  action->trigger();
  // The panel and both codes must have changed when trigger() returns, without waiting for a tick.
  // For N3 and N11 the codes already had the expected values, so there the hidden panel is the
  // visible change.
  QVERIFY(!Shown(form.GroupBox1));
  QCOMPARE(int(CoreKind), coreKind);
  QCOMPARE(int(ConverterMode), converterMode);

  QTRY_COMPARE(Caption(form, 16), modeName);
  QTRY_COMPARE(ShownCores(form), QStringList{picture});
  VerifyCoreView(form, picture);
  QCOMPARE(ShownSchematics(form), QStringList{schematic});
  QCOMPARE(FieldShown(form, 13), converterMode == 3);
  QCOMPARE(LabelShown(form, 13), converterMode == 3);
}

void ViewRefreshTest::coreClicksCycleThroughTheShapes() {
  TForm1 form;
  form.show();
  QTRY_COMPARE(ShownCores(form), QStringList{"K1"});
  for (const char* next : {"K2", "K3", "K1"}) {
    // The target is whichever picture is shown now, so the wait below must finish before the next
    // round; otherwise the old picture would be clicked again.
    QTest::mouseClick(Child<QPushButton>(form, ShownCores(form).front().toLatin1().constData()),
                      Qt::LeftButton);
    QTRY_COMPARE(ShownCores(form), QStringList{next});
    VerifyCoreView(form, next);
  }
  QCOMPARE(int(CoreKind), 1);
}

void ViewRefreshTest::schematicClicksCycleThroughTheModes() {
  TForm1 form;
  form.show();
  QTRY_COMPARE(ShownSchematics(form), QStringList{"k_1"});
  form.N11Click();  // a click on the schematic also leaves the results view

  // The codes behind these steps run 1, 21, 22, 23, 24, 3 and back to 1. The names are compared
  // character by character, including the two spaces in the second one.
  const struct {
    const char* schematic;
    const char* name;
  } cycle[6] = {{"K_21", "1 обмотка выход- 1 обмотка"},
                {"K_22", "1 обмотка выход-  средняя точка"},
                {"K_23", "Средняя точка выход - 1 обмотка"},
                {"K_24", "Средн. точка выход- сред. точка"},
                {"K_3", "Обратноходовой"},
                {"k_1", "прямоход. однотактный"}};
  for (const auto& step : cycle) {
    auto* shown = Child<QPushButton>(form, ShownSchematics(form).front().toLatin1().constData());
    QVERIFY(shown->isVisible());  // above the results panel when it is shown
    QTest::mouseClick(shown, Qt::LeftButton);
    QVERIFY(!Shown(form.GroupBox1));
    // The names hold Cyrillic letters and need fromUtf8; the schematic names are plain ASCII, so
    // fromLatin1 is enough for them.
    QTRY_COMPARE(Caption(form, 16), QString::fromUtf8(step.name));
    QCOMPARE(ShownSchematics(form), QStringList{QString::fromLatin1(step.schematic)});
    const bool flyback = QByteArray(step.schematic) == "K_3";
    QCOMPARE(FieldShown(form, 13), flyback);
    QCOMPARE(LabelShown(form, 13), flyback);
  }
}

void ViewRefreshTest::outOfRangeCoreLeavesTheCoreViewAlone() {
  WriteFile(kSettingsFile, SettingsBytes({"1", "2", "3", "4"}, "7", "1"));
  TForm1 form;
  form.show();
  // Mode 1 is valid, so its name appearing proves that the refresh has run and that the core view
  // stayed empty because of code 7.
  QTRY_COMPARE(Caption(form, 16), QStringLiteral("прямоход. однотактный"));
  QTest::qWait(50);  // several ticks
  QVERIFY(ShownCores(form).isEmpty());
  for (int i = 1; i <= 4; ++i) QVERIFY(!FieldShown(form, i));
  for (int i = 1; i <= 3; ++i) QVERIFY(!LabelShown(form, i));
  QCOMPARE(Caption(form, 1), QString());

  form.N3->trigger();
  QTRY_COMPARE(ShownCores(form), QStringList{"K2"});
  VerifyCoreView(form, "K2");
  // The fourth dimension was loaded from the settings while its field was hidden, and it appears
  // once a valid core is chosen.
  QCOMPARE(form.Edit4->text(), QStringLiteral("4"));
}

void ViewRefreshTest::outOfRangeModeSteppedByClicksOnTheName_data() {
  QTest::addColumn<QString>("modeLine");
  QTest::addColumn<int>("clicks");
  QTest::addColumn<int>("converterMode");
  QTest::addColumn<QString>("modeName");
  QTest::addColumn<QString>("schematic");

  QTest::newRow("0, not clicked") << "0" << 0 << 0 << "не введен"
                                  << "";
  QTest::newRow("0, one click") << "0" << 1 << 1 << "прямоход. однотактный"
                                << "k_1";
  // From an unlisted code a click adds one: 2 becomes 3, which is the flyback.
  QTest::newRow("2, one click") << "2" << 1 << 3 << "Обратноходовой"
                                << "K_3";
  // 5 plus 15 is 20, still without a name; the sixteenth click in the next row reaches 21, where
  // the named modes resume.
  QTest::newRow("5, fifteen clicks") << "5" << 15 << 20 << "не введен"
                                     << "";
  QTest::newRow("5, sixteen clicks") << "5" << 16 << 21 << "1 обмотка выход- 1 обмотка"
                                     << "K_21";
  // 255 plus one wraps to 0, as in an unsigned 8-bit value.
  QTest::newRow("255, one click") << "255" << 1 << 0 << "не введен"
                                  << "";
}

void ViewRefreshTest::outOfRangeModeSteppedByClicksOnTheName() {
  QFETCH(QString, modeLine);
  QFETCH(int, clicks);
  QFETCH(int, converterMode);
  QFETCH(QString, modeName);
  QFETCH(QString, schematic);

  WriteFile(kSettingsFile, SettingsBytes({}, "1", modeLine));
  TForm1 form;
  form.show();
  // The caption is empty before the first tick, so this text shows that the refresh has handled
  // the unlisted code.
  QTRY_COMPARE(Caption(form, 16), QStringLiteral("не введен"));
  QVERIFY(ShownSchematics(form).isEmpty());
  QVERIFY(!FieldShown(form, 13));

  for (int i = 0; i < clicks; ++i) QTest::mouseClick(form.Label16, Qt::LeftButton);
  QCOMPARE(int(ConverterMode), converterMode);
  QTRY_COMPARE(Caption(form, 16), modeName);
  QCOMPARE(ShownSchematics(form), schematic.isEmpty() ? QStringList() : QStringList{schematic});
}

void ViewRefreshTest::hiddenFourthDimensionKeepsItsText() {
  WriteFile(kSettingsFile, SettingsBytes({"20", "30", "10", "12,5"}, "2", "1"));
  TForm1 form;
  form.show();
  QTRY_VERIFY(FieldShown(form, 4));
  QCOMPARE(form.Edit4->text(), QStringLiteral("12,5"));

  form.N2->trigger();
  QTRY_VERIFY(!FieldShown(form, 4));
  QCOMPARE(form.Edit4->text(), QStringLiteral("12,5"));
  QCOMPARE(Caption(form, 4), kBlockCaptions[3]);  // hidden, caption unchanged

  form.BitBtn1->click();
  // Lines end in CR LF, so splitting at the line feed leaves the carriage return on the text.
  // Index 3 is the fourth dimension; value() gives an empty array if the file is shorter, and the
  // check then fails.
  QVERIFY(ReadFile(kSettingsFile).split('\n').value(3) == "12,5\r");

  form.N4->trigger();
  QTRY_VERIFY(FieldShown(form, 4));
  QCOMPARE(form.Edit4->text(), QStringLiteral("12,5"));
}

void ViewRefreshTest::idleWindowIsNotRedrawn() {
  // Counts paint events anywhere in the application.
  struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++paints;
      // Returning false lets the event go on to its receiver, so counting does not suppress the
      // painting.
      return false;
    }
  } counter;

  // Core 2 with mode 3 shows the fourth dimension and Edit13 as well, so the idle check covers the
  // view with the most fields.
  WriteFile(kSettingsFile, SettingsBytes({"20", "30", "10", "10"}, "2", "3"));
  TForm1 form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QTRY_COMPARE(Caption(form, 16), QStringLiteral("Обратноходовой"));
  // Lets the painting caused by showing and filling the window finish before counting starts.
  QTest::qWait(100);

  qApp->installEventFilter(&counter);
  // One second spans many 10 ms ticks, so a refresh that repainted without a change would be
  // counted.
  QTest::qWait(1000);
  QCOMPARE(counter.paints, 0);

  // The filter does see paints: a change of code repaints at the next tick.
  form.N9Click();
  QTRY_VERIFY(counter.paints > 0);
  qApp->removeEventFilter(&counter);
}

// QTEST_MAIN supplies main() with the application object. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ViewRefreshTest)
#include "tform1_view_test.moc"

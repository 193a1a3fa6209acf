// «Подбор сердечника…» in the program: its item in «Файл» with Ctrl+Shift+P, the window loaded
// on the first opening only (neither Qt Charts nor the adviser is in the process before:
// this test links neither), and a chosen row put into the main window, which runs its
// ordinary calculation. The window's own parts are tested in adviser_parts_test.
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QtTest>
#include <cmath>

#include "adviser_test_support.h"
#include "core_fields.h"
#include "form_test_support.h"
#include "loss_window_host.h"
#include "program/adviser_window_host.h"
#include "program/program_window.h"
#include "window/font_substitutions.h"
#include "window/selection_codes.h"

using namespace adviser_test;

namespace {

// The table's column under that header.
int Column(const QTableView& table, const QString& header) {
  for (int column = 0; column < table.model()->columnCount(); ++column) {
    if (table.model()->headerData(column, Qt::Horizontal).toString() == header) return column;
  }
  return -1;
}

}  // namespace

class AdviserWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { RegisterFontSubstitutions(); }
  void init() {
    workDir_ = std::make_unique<TemporaryWorkDir>();
    QSettings(QStringLiteral("vusko2"), QStringLiteral("vusko2")).clear();
  }
  void cleanup() { workDir_.reset(); }

  // Runs first: the process has not opened the window yet.
  void menuAndLoadingOnFirstUse();
  void choosingARowFillsTheMainWindowAndCalculates();
  void closingTheProgramWhileSearchingStopsCleanly();

 private:
  std::unique_ptr<TemporaryWorkDir> workDir_;
};

void AdviserWindowTest::menuAndLoadingOnFirstUse() {
  WriteFile(kSettingsFile, SettingsBytes(kForwardFields, "2", "1"));
  ProgramWindow form;
  // In «Файл», after «Потери и нагрев», before the language.
  const QList<QAction*> items = Child<QMenu>(form, "FileMenu")->actions();
  const QAction* item = Child<QAction>(form, "AdviserWindowAction");
  QVERIFY(item);
  QCOMPARE(items.indexOf(item), items.indexOf(Child<QAction>(form, "LossWindowAction")) + 1);
  QVERIFY(items.indexOf(item) < items.indexOf(form.LanguageMenu->menuAction()));
  QCOMPARE(item->text(), QStringLiteral("Подбор сердечника…"));
  const QKeySequence shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
  QCOMPARE(item->shortcut(), shortcut);
  // None of the platform's standard keys (a field's own editing keys among them), nor
  // another item's.
  for (int key = QKeySequence::HelpContents; key <= QKeySequence::Backspace; ++key) {
    QVERIFY2(
        !QKeySequence::keyBindings(static_cast<QKeySequence::StandardKey>(key)).contains(shortcut),
        qPrintable(QString::number(key)));
  }
  for (const QAction* other : form.findChildren<QAction*>()) {
    QVERIFY(other == item || other->shortcut() != shortcut);
  }

  // A calculation before the window exists loads nothing either.
  form.N11Click();
  QVERIFY(!Mapped("libQt6Charts"));
  QVERIFY(!Mapped("libvusko2_adviser_window"));
  auto* host = form.findChild<AdviserWindowHost*>();
  QVERIFY(!host->Window());

  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
  QWidget* window = host->Window();
  QVERIFY(window);
  QVERIFY(Mapped("libQt6Charts"));
  QVERIFY(Mapped("libvusko2_adviser_window"));
  QVERIFY(window->isVisible());
  QVERIFY(window->isWindow());
  QCOMPARE(window->windowModality(), Qt::NonModal);
  QCOMPARE(window->windowTitle(), QStringLiteral("Подбор сердечника"));
  // The frequency of the last calculation is offered.
  QCOMPARE(window->findChild<QDoubleSpinBox*>(QStringLiteral("FrequencyBox"))->value(), 112.5);
  // Escape closes it.
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window));
  QTest::keyClick(window, Qt::Key_Escape);
  QVERIFY(!window->isVisible());
}

void AdviserWindowTest::choosingARowFillsTheMainWindowAndCalculates() {
  DefaultLocale russian(QLocale(QLocale::Russian, QLocale::Russia));
  WriteFile(kSettingsFile, SettingsBytes(kForwardFields, "2", "1"));
  // U cores of N87 only: a short search over the program's own catalogue.
  QSettings preferences(QStringLiteral("vusko2"), QStringLiteral("vusko2"));
  preferences.setValue(QStringLiteral("AdviserWindow/materials"), QStringList{"N87"});
  preferences.setValue(QStringLiteral("AdviserWindow/coreKinds"), QStringList{"U"});
  preferences.sync();
  ProgramWindow form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  form.N11Click();
  // An open loss window, on another material.
  auto* losses = form.findChild<LossWindowHost*>();
  losses->Open();
  QComboBox* lossMaterial = losses->Window()->findChild<QComboBox*>(QStringLiteral("MaterialBox"));
  QComboBox* lossCore = losses->Window()->findChild<QComboBox*>(QStringLiteral("CoreBox"));
  lossMaterial->setCurrentIndex(lossMaterial->findData(QStringLiteral("3C90")));
  auto* host = form.findChild<AdviserWindowHost*>();
  host->OpenAction()->trigger();
  QWidget* window = host->Window();
  QVERIFY(window);
  QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("StartButton")), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!Searching(*window), kSearchTimeoutMs);
  QTableView* table = Table(*window);
  QVERIFY2(table->model()->rowCount() >= 2, qPrintable(Status(*window)));

  // The second row, by the keyboard: Enter takes it.
  table->setFocus();
  table->setCurrentIndex(table->model()->index(0, 0));
  QTest::keyClick(table, Qt::Key_Down);
  QCOMPARE(table->currentIndex().row(), 1);
  const QString coreName = Cell(*table, 1, Column(*table, QStringLiteral("Сердечник")));
  const QString turns = Cell(*table, 1, Column(*table, QStringLiteral("Витков")));
  const QString swing = Cell(*table, 1, Column(*table, QStringLiteral("ΔB п-п,\nТл")));
  const QStringList strands =
      Cell(*table, 1, Column(*table, QStringLiteral("Жил\nперв./втор."))).split('/');
  const QStringList electrical = {form.Edit5->text(), form.Edit6->text(), form.Edit14->text()};
  CoreKind = kCoreE;
  QTest::keyClick(table, Qt::Key_Return);

  // The core kind through the menu, the dimensions as the catalogue gives them.
  QCOMPARE(CoreKind, kCoreU);
  const Core* core = BuiltInCatalogue().FindCore(coreName.toStdString());
  QVERIFY(core);
  const CoreFields fields = FieldsFor(*core);
  const std::array<QLineEdit*, 4> dimensions = {form.Edit1, form.Edit2, form.Edit3, form.Edit4};
  for (std::size_t i = 0; i < UsedFields(core->shape); ++i) {
    QCOMPARE(dimensions[i]->text(), QString::fromStdString(fields.texts[i]));
  }
  QCOMPARE(form.Edit7->text(), turns);
  // A single-ended forward converter: the field takes the swing peak to peak as it is, the
  // column giving it on the catalogue core's own Ae, the field for the dimension fields'.
  const QLocale comma(QLocale::Russian, QLocale::Russia);
  bool fieldRead = false;
  bool swingRead = false;
  const double field = comma.toDouble(form.Edit12->text(), &fieldRead);
  const double peakToPeak = comma.toDouble(swing, &swingRead);
  QVERIFY2(fieldRead && swingRead, qPrintable(form.Edit12->text() + " / " + swing));
  QVERIFY2(std::abs(field / peakToPeak - 1) < 0.02,
           qPrintable(form.Edit12->text() + " / " + swing));
  QCOMPARE(form.Edit11->text(), QStringLiteral(""));  // the design's own, as it was
  QCOMPARE((QStringList{form.Edit5->text(), form.Edit6->text(), form.Edit14->text()}), electrical);
  // The strands the row was ranked with.
  QCOMPARE((QStringList{form.Edit8->text(), form.Edit9->text()}), strands);
  // The loss window on the row's core and material, the main window in front with the report.
  QCOMPARE(lossMaterial->currentData().toString(), QStringLiteral("N87"));
  QCOMPARE(lossCore->currentData().toString(), coreName);
  QTRY_VERIFY2(form.isActiveWindow(),
               qPrintable(QApplication::activeWindow() ? QApplication::activeWindow()->objectName()
                                                       : QStringLiteral("none")));
  // «Расчет» ran: the ordinary report of the pick, navy, at the target frequency.
  const RunRecord& run = form.LastRun();
  QCOMPARE(run.end, RunEnd::Completed);
  QCOMPARE(run.color, ReportColor::Navy);
  QCOMPARE(run.fields[kFieldPrimaryTurns - 1], turns.toStdString());
  QVERIFY(std::abs(static_cast<double>(*run.FirstFigure(ReportText::Frequency)) - 112.5) < 0.1);
  QVERIFY(!ReportLines(form).isEmpty());
  QVERIFY(Shown(form.GroupBox1));
}

// The main window goes while the whole catalogue is searched with every material: the search
// stops after the cores it is on and is waited for (the sanitizers' build finds no leak).
void AdviserWindowTest::closingTheProgramWhileSearchingStopsCleanly() {
  WriteFile(kSettingsFile, SettingsBytes(kForwardFields, "2", "1"));
  auto form = std::make_unique<ProgramWindow>();
  form->N11Click();
  auto* host = form->findChild<AdviserWindowHost*>();
  host->OpenAction()->trigger();
  QWidget* window = host->Window();
  QVERIFY(window);
  QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("StartButton")), Qt::LeftButton);
  QVERIFY(Searching(*window));
  form.reset();
  QCoreApplication::processEvents();
}

QTEST_MAIN(AdviserWindowTest)
#include "adviser_window_test.moc"

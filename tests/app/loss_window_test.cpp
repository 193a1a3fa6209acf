// «Потери и нагрев»: its item under «Справочник» with Ctrl+L, the window loaded on the
// first opening only (Qt Charts is not in the process before), not modal, following every
// calculation with its figures in the locale's numbers, a refusal for a run without a
// design, its choices remembered, and the program's state untouched.
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QtTest>
#include <algorithm>
#include <cstring>

#include "files/file_menu.h"
#include "files/report_export.h"
#include "form_test_support.h"
#include "loss_window_host.h"
#include "preferences.h"
#include "program/program_window.h"
#include "window/font_substitutions.h"
#include "window/selection_codes.h"

namespace {

// A single-ended forward converter on an E core of 20 × 30 mm with a 10 × 10 mm centre
// leg: N87 at 25 °C loses 201 kW/m³ in its 8 cm³, 1.609 W.
const QStringList kForwardFields = {"20", "30", "10", "10", "100", "12", "20",
                                    "1",  "2",  "",   "",   "0,2", "",   "1,5"};

bool ChartsLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  return maps.readAll().contains("libQt6Charts");
}

QWidget* OpenLossWindow(TForm1& form) {
  auto* host = form.findChild<LossWindowHost*>();
  if (!host) return nullptr;
  host->OpenAction()->trigger();
  return host->Window();
}

// The table's value of the row named `name`, empty if there is none.
QString Figure(const QWidget& window, const QString& name) {
  const auto* table = window.findChild<QTableWidget*>(QStringLiteral("FiguresTable"));
  for (int row = 0; table && row < table->rowCount(); ++row) {
    if (table->item(row, 0)->text() == name) return table->item(row, 1)->text();
  }
  return {};
}

}  // namespace

class LossWindowTest : public QObject {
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
  void followsTheCalculationInTheLocalesNumbers();
  void aRunWithoutADesignGetsNoFigures();
  void choicesAreRememberedAndTheStateIsLeftAlone();
  void exportedPdfHoldsTheLossSection();
  void followsTheLanguageAtOnce();
  void coreListSearchedAsTyped();
  void coreBoxKeysNeverLeaveANameOverAnotherCore();
  void preferencesProblemOfTheModuleIsToldByTheProgram();

 private:
  std::unique_ptr<TemporaryWorkDir> workDir_;
};

void LossWindowTest::menuAndLoadingOnFirstUse() {
  ProgramWindow form;
  // In «Файл», after the catalogue.
  const QList<QAction*> items = Child<QMenu>(form, "FileMenu")->actions();
  const QAction* item = Child<QAction>(form, "LossWindowAction");
  QCOMPARE(items.indexOf(item),
           items.indexOf(Child<QMenu>(form, "CatalogueMenu")->menuAction()) + 1);
  QCOMPARE(item->text(), QStringLiteral("Потери и нагрев"));
  QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));

  // A calculation before the window exists loads nothing either.
  form.N11Click();
  QVERIFY(!ChartsLoaded());
  QVERIFY(!form.findChild<LossWindowHost*>()->Window());

  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QTest::keyClick(&form, Qt::Key_L, Qt::ControlModifier);
  QWidget* window = form.findChild<LossWindowHost*>()->Window();
  QVERIFY(window);
  QVERIFY(ChartsLoaded());
  QVERIFY(window->isVisible());
  QVERIFY(window->isWindow());
  QCOMPARE(window->windowModality(), Qt::NonModal);
  QCOMPARE(window->windowTitle(), QStringLiteral("Потери и нагрев"));
}

void LossWindowTest::followsTheCalculationInTheLocalesNumbers() {
  DefaultLocale russian(QLocale(QLocale::Russian, QLocale::Russia));
  WriteFile(kSettingsFile, SettingsBytes(kForwardFields, "2", "1"));
  ProgramWindow form;
  // The calculation made before the window is opened is the one it shows.
  form.N11Click();
  QWidget* window = OpenLossWindow(form);
  QVERIFY(window);
  QCOMPARE(Figure(*window, QStringLiteral("Материал")), QStringLiteral("N87"));
  QCOMPARE(Figure(*window, QStringLiteral("Объём Ve")), QStringLiteral("8"));
  QCOMPARE(Figure(*window, QStringLiteral("Частота")), QStringLiteral("112,5"));
  QCOMPARE(Figure(*window, QStringLiteral("Потери в сердечнике")), QStringLiteral("0,8558"));

  // And it follows the next one: twice the swing.
  form.Edit12->setText(QStringLiteral("0,4"));
  form.N11Click();
  QCOMPARE(Figure(*window, QStringLiteral("Размах индукции ΔB от пика до пика")),
           QStringLiteral("0,4"));
}

void LossWindowTest::aRunWithoutADesignGetsNoFigures() {
  WriteFile(kSettingsFile, SettingsBytes(kForwardFields, "2", "1"));
  ProgramWindow form;
  QWidget* window = OpenLossWindow(form);
  QVERIFY(window);
  auto* status = window->findChild<QLabel*>(QStringLiteral("StatusLabel"));
  auto* table = window->findChild<QTableWidget*>(QStringLiteral("FiguresTable"));
  form.N11Click();
  QVERIFY(table->rowCount() > 0);

  form.Edit6->clear();  // no secondary voltage: the error block
  form.N11Click();
  QCOMPARE(table->rowCount(), 0);
  QVERIFY2(status->text().startsWith(QStringLiteral("Нет анализа")), qPrintable(status->text()));

  // A fault: the message box of the main window, and no figures.
  form.Edit6->setText(QStringLiteral("12"));
  form.Edit12->setText(QStringLiteral("0"));
  MessageBoxWatcher boxes;
  form.N11Click();
  QCOMPARE(table->rowCount(), 0);
  QVERIFY2(status->text().contains(QStringLiteral("division by zero")), qPrintable(status->text()));
}

void LossWindowTest::choicesAreRememberedAndTheStateIsLeftAlone() {
  WriteFile(kSettingsFile, SettingsBytes(kForwardFields, "2", "1"));
  {
    ProgramWindow form;
    form.N11Click();
    const CalcState after = ProgramCalcState;
    QWidget* window = OpenLossWindow(form);
    auto* material = window->findChild<QComboBox*>(QStringLiteral("MaterialBox"));
    auto* core = window->findChild<QComboBox*>(QStringLiteral("CoreBox"));
    material->setCurrentIndex(material->findData(QStringLiteral("3C90")));
    core->setCurrentIndex(core->findData(QStringLiteral("E 42/21/15")));
    QCOMPARE(Figure(*window, QStringLiteral("Материал")), QStringLiteral("3C90"));
    QCOMPARE(Figure(*window, QStringLiteral("Сердечник")), QStringLiteral("E 42/21/15"));
    // Every choice reran the calculation 100 times over, on copies.
    QCOMPARE(std::memcmp(&after, &ProgramCalcState, sizeof(CalcState)), 0);
  }
  ProgramWindow form;
  form.N11Click();
  QWidget* window = OpenLossWindow(form);
  QCOMPARE(window->findChild<QComboBox*>(QStringLiteral("MaterialBox"))->currentData().toString(),
           QStringLiteral("3C90"));
  QCOMPARE(Figure(*window, QStringLiteral("Сердечник")), QStringLiteral("E 42/21/15"));
}

// The window's PDF carries «Потери и нагрев» once the loss window holds figures, and not
// before it was opened or after a run without a design.
void LossWindowTest::exportedPdfHoldsTheLossSection() {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext not installed");
  DefaultLocale russian(QLocale(QLocale::Russian, QLocale::Russia));
  WriteFile(kSettingsFile, SettingsBytes(kForwardFields, "2", "1"));
  ProgramWindow form;
  ReportExport& out = *form.fileMenu()->reportExport();
  const auto pdfText = [&out] {
    const QString pdf = QStringLiteral("report.pdf");
    if (!out.SaveReport(pdf, ReportExport::Format::Pdf)) return QString();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    text.waitForFinished();
    return QString::fromUtf8(text.readAllStandardOutput()).simplified();
  };
  form.N11Click();
  QVERIFY(!pdfText().contains(QStringLiteral("Потери и нагрев")));

  QVERIFY(OpenLossWindow(form));
  const QString withFigures = pdfText();
  QVERIFY2(withFigures.contains(QStringLiteral("Потери и нагрев")), qPrintable(withFigures));
  QVERIFY2(withFigures.contains(QStringLiteral("Потери в сердечнике")), qPrintable(withFigures));
  // The figures in the report's fashion: a decimal comma.
  const QString section = withFigures.mid(withFigures.indexOf(QStringLiteral("Потери и нагрев")));
  QVERIFY2(section.contains(QRegularExpression(QStringLiteral("\\d,\\d"))), qPrintable(section));

  form.Edit6->clear();  // no secondary voltage: the error block, no figures
  form.N11Click();
  QVERIFY(!pdfText().contains(QStringLiteral("Потери и нагрев")));
}

// An open window changes its language with the main window's: no Russian word is left in its
// captions, figures and units, and its numbers take the point of English, whatever the
// system's locale.
void LossWindowTest::followsTheLanguageAtOnce() {
  DefaultLocale russian(QLocale(QLocale::Russian, QLocale::Russia));
  WriteFile(kSettingsFile, SettingsBytes(kForwardFields, "2", "1"));
  ProgramWindow form;
  form.N11Click();
  QWidget* window = OpenLossWindow(form);
  QVERIFY(window);
  const auto switchTo = [&](const char* item) {
    Child<QAction>(form, item)->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  };
  const std::shared_ptr<void> back(nullptr, [&](void*) { switchTo("LanguageRussian"); });
  switchTo("LanguageEnglish");
  QStringList texts{window->windowTitle()};
  // Every choice keeps its caption, in the new language.
  for (const char* box : {"MaterialBox", "CoreBox", "AmbientBox", "CoreTemperatureBox"}) {
    const auto* field = window->findChild<QWidget*>(QLatin1String(box));
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    QVERIFY2(std::any_of(
                 labels.begin(), labels.end(),
                 [field](const QLabel* l) { return l->buddy() == field && !l->text().isEmpty(); }),
             box);
  }
  for (const QLabel* label : window->findChildren<QLabel*>()) texts << label->text();
  const auto* table = window->findChild<QTableWidget*>(QStringLiteral("FiguresTable"));
  QVERIFY(table->rowCount() > 0);
  for (int column = 0; column < table->columnCount(); ++column) {
    texts << table->horizontalHeaderItem(column)->text();
  }
  for (int row = 0; row < table->rowCount(); ++row) {
    texts << table->item(row, 0)->text() << table->item(row, 2)->text();
  }
  for (const QString& text : texts) {
    for (const QChar c : text) QVERIFY2(c.script() != QChar::Script_Cyrillic, qPrintable(text));
  }
  QCOMPARE(Figure(*window, QStringLiteral("Frequency")), QStringLiteral("112.5"));
  switchTo("LanguageRussian");
  QCOMPARE(window->windowTitle(), QStringLiteral("Потери и нагрев"));
  QCOMPARE(Figure(*window, QStringLiteral("Частота")), QStringLiteral("112,5"));
}

// The core list finds as the core dialog does, and typing alone picks no core: only a
// core chosen from what the search found.
void LossWindowTest::coreListSearchedAsTyped() {
  WriteFile(kSettingsFile, SettingsBytes(kForwardFields, "2", "1"));
  ProgramWindow form;
  form.N11Click();
  QWidget* window = OpenLossWindow(form);
  auto* core = window->findChild<QComboBox*>(QStringLiteral("CoreBox"));
  const QString before = core->currentText();
  core->setFocus();
  core->lineEdit()->selectAll();
  // A Cyrillic Е, as a Russian keyboard types it.
  QTest::sendKeyEvent(QTest::Click, core->lineEdit(), Qt::Key_unknown, QStringLiteral("Е"),
                      Qt::NoModifier);
  QTest::keyClicks(core->lineEdit(), QStringLiteral(" 42"));
  QCOMPARE(core->currentText().isEmpty(), false);
  QCOMPARE(Figure(*window, QStringLiteral("Сердечник")), before);
  QAbstractItemView* found = core->completer()->popup();
  QVERIFY(found->isVisible());
  QStringList names;
  for (int row = 0; row < found->model()->rowCount(); ++row) {
    names << found->model()->index(row, 0).data().toString();
  }
  QVERIFY2(names.contains(QStringLiteral("E 42/21/15")), qPrintable(names.join(", ")));
  for (const QString& name : names) QVERIFY2(name.startsWith("E 42/"), qPrintable(name));
  QTest::keyClick(found, Qt::Key_Down);
  QTest::keyClick(found, Qt::Key_Return);
  QVERIFY(Figure(*window, QStringLiteral("Сердечник")).startsWith(QStringLiteral("E 42/")));
}

// The core box's keys with the list of found cores closed: Down opens what the text finds
// instead of stepping to the catalogue's next core, Enter takes a core only when the text
// names one or finds one, and the box's name is always the core of the figures.
void LossWindowTest::coreBoxKeysNeverLeaveANameOverAnotherCore() {
  WriteFile(kSettingsFile, SettingsBytes(kForwardFields, "2", "1"));
  ProgramWindow form;
  form.N11Click();
  QWidget* window = OpenLossWindow(form);
  auto* core = window->findChild<QComboBox*>(QStringLiteral("CoreBox"));
  QAbstractItemView* found = core->completer()->popup();
  const QString before = Figure(*window, QStringLiteral("Сердечник"));
  const auto shownNames = [found] {
    QStringList names;
    for (int row = 0; row < found->model()->rowCount(); ++row) {
      names << found->model()->index(row, 0).data().toString();
    }
    return names;
  };
  const auto type = [core](const QString& text) {
    core->lineEdit()->selectAll();
    QTest::keyClicks(core->lineEdit(), text);
  };
  const auto close = [found] {
    QTest::keyClick(found, Qt::Key_Escape);
    QVERIFY(!found->isVisible());
  };

  // Latin letters find as Cyrillic ones do.
  type(QStringLiteral("E 55"));
  QVERIFY(found->isVisible());
  const QStringList e55 = shownNames();
  QVERIFY2(e55.size() > 1, qPrintable(e55.join(", ")));
  for (const QString& name : e55) QVERIFY2(name.startsWith("E 55/"), qPrintable(name));
  close();

  // Down opens the list again and picks nothing.
  QTest::keyClick(core, Qt::Key_Down);
  QVERIFY(found->isVisible());
  QCOMPARE(shownNames(), e55);
  QCOMPARE(Figure(*window, QStringLiteral("Сердечник")), before);
  close();

  // Enter on a text that finds several cores leaves the choice to the list.
  QTest::keyClick(core, Qt::Key_Return);
  QVERIFY(found->isVisible());
  QCOMPARE(Figure(*window, QStringLiteral("Сердечник")), before);
  close();

  // A text that names a core, typed loosely: Enter takes it.
  type(QStringLiteral("e55/28/21"));
  close();
  QTest::keyClick(core, Qt::Key_Return);
  QCOMPARE(Figure(*window, QStringLiteral("Сердечник")), QStringLiteral("E 55/28/21"));
  QCOMPARE(core->currentText(), QStringLiteral("E 55/28/21"));

  // A text that finds nothing: Enter puts the chosen core's name back.
  type(QStringLiteral("E 99"));
  close();
  QTest::keyClick(core, Qt::Key_Return);
  QCOMPARE(core->currentText(), QStringLiteral("E 55/28/21"));
  QCOMPARE(Figure(*window, QStringLiteral("Сердечник")), QStringLiteral("E 55/28/21"));
}

void LossWindowTest::preferencesProblemOfTheModuleIsToldByTheProgram() {
  QStringList told;
  SetPreferencesProblemHandler([&told](const QString& message) { told << message; });
  ResetPreferencesProblems();
  // A folder where the preferences' file should be: nothing can be read from it.
  const QString path = PreferencesPath();
  QFile::remove(path);
  QVERIFY(QDir().mkpath(path));
  const auto restore = qScopeGuard([&path] {
    QDir(path).removeRecursively();
    SetPreferencesProblemHandler({});
    ResetPreferencesProblems();
  });

  ProgramWindow form;
  // The program tells its own problem once a run.
  ReadPreference(QStringLiteral("anything"));
  QCOMPARE(told.size(), 1);
  // The window's module reads its remembered choices through its own copy of the
  // preferences' code: its problem reaches the program's handler, not the standard error.
  QVERIFY(OpenLossWindow(form));
  QCOMPARE(told.size(), 2);
  QCOMPARE(told[1], told[0]);
}

QTEST_MAIN(LossWindowTest)
#include "loss_window_test.moc"

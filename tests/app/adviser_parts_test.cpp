// The window «Подбор сердечника»'s parts on a few cores of the catalogue: a search fills the
// table best first with the Pareto front marked and draws the chart, the table sorts and
// filters, cancelling and closing while a search runs stop it cleanly, the choices are
// remembered, and the language is followed.
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QSettings>
#include <QTableView>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "adviser_test_support.h"
#include "adviser_window.h"
#include "candidate_model.h"
#include "catalogue_inputs.h"
#include "count_form.h"
#include "form_test_support.h"
#include "program/program_window.h"
#include "window/font_substitutions.h"

using namespace adviser_test;

// Drives AdviserWindow without the program around it in most tests: a callback hands it a design,
// a search runs in the background, and the tests wait on the event loop until the start button is
// enabled again. Results are then read from the table, the chart and the status label by object
// name, as adviser_test_support.h does. The window keeps its choices in QSettings, which outlive
// it, so the store is emptied before each test. The remaining tests cover stopping a search, the
// language, the plural forms and the order of the Tab key.
class AdviserPartsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { RegisterFontSubstitutions(); }
  void init() {
    workDir_ = std::make_unique<TemporaryWorkDir>();
    // Windows start from the stored choices, so materials or limits left by an earlier test would
    // change what the next one searches.
    QSettings(QStringLiteral("vusko2"), QStringLiteral("vusko2")).clear();
  }
  void cleanup() { workDir_.reset(); }

  void searchFillsTheTableBestFirstWithTheParetoFront();
  void tableSortsAndFilters();
  void cancelStopsTheSearch();
  void closingOrDestroyingWhileSearchingStopsCleanly();
  void choicesAreRemembered();
  void countsAgreeWithTheirNouns();
  void followsTheLanguageAtOnce();
  void tabGoesThroughTheWindowAsItReads();

 private:
  std::unique_ptr<TemporaryWorkDir> workDir_;
};

void AdviserPartsTest::searchFillsTheTableBestFirstWithTheParetoFront() {
  DefaultLocale russian(QLocale(QLocale::Russian, QLocale::Russia));
  const Catalogue catalogue = Fixture();
  AdviserWindow window(nullptr, catalogue);
  // The first callback supplies the design when the window needs it; the second receives a chosen
  // row and does nothing here, since this test applies none.
  window.Connect([] { return AdviserDesign{kForward, CalcState{}}; }, [](const AdvisedDesign&) {});
  // Given in hertz, while the window's box shows kilohertz.
  window.SuggestFrequency(100e3);
  ChooseMaterials(window, {"N87", "3C90"});
  // Connected before the search starts, or the first steps of the progress could be missed.
  QSignalSpy progress(window.findChild<QProgressBar*>(QStringLiteral("SearchProgress")),
                      &QProgressBar::valueChanged);
  window.StartSearch();
  // StartSearch() returns while the search is still running, and a disabled start button is the
  // sign of it.
  QVERIFY(Searching(window));
  // The window itself is never shown here, so isVisible() would be false for each of its children.
  // isVisibleTo() asks whether the button would be seen if the window were.
  QVERIFY(window.findChild<QPushButton*>(QStringLiteral("CancelButton"))->isVisibleTo(&window));
  // Keeps the event loop turning while it waits, which lets the end of the search reach the
  // window.
  QTRY_VERIFY_WITH_TIMEOUT(!Searching(window), kSearchTimeoutMs);
  QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("CancelButton"))->isVisibleTo(&window));
  QVERIFY(progress.count() > 0);

  // What the adviser itself gives, in its order: the smallest core first.
  const std::vector<Candidate> expected =
      Advise(catalogue, StandardWires(catalogue), CalcState{}, window.Request(kForward));
  // Row 2 is chosen further down and expected[2] read, so fewer than three candidates would leave
  // the test out of range.
  QVERIFY(expected.size() >= 3);
  const QTableView* table = Table(window);
  QCOMPARE(table->model()->rowCount(), static_cast<int>(expected.size()));
  QVERIFY2(Status(window).contains(QString::number(expected.size())), qPrintable(Status(window)));
  int front = 0;
  // Row by row, the table must keep the order in which Advise() returned the candidates, before
  // any sorting by the user.
  for (int row = 0; row < table->model()->rowCount(); ++row) {
    const Candidate& c = expected[static_cast<std::size_t>(row)];
    QCOMPARE(Cell(*table, row, CandidateModel::CoreColumn), QString::fromStdString(c.core->name));
    QCOMPARE(Cell(*table, row, CandidateModel::MaterialColumn),
             QString::fromStdString(c.material->name));
    QCOMPARE(Cell(*table, row, CandidateModel::TurnsColumn), QString::number(c.turns));
    QCOMPARE(Cell(*table, row, CandidateModel::ParetoColumn),
             c.pareto ? QStringLiteral("да") : QString());
    QCOMPARE(Cell(*table, row, CandidateModel::VerdictColumn), QStringLiteral("в норме"));
    // Adds 1 for each candidate on the front; the total is compared with the number of points in
    // the chart's line.
    front += c.pareto;
  }
  // The smallest core first, and on the front (nothing is smaller); numbers with a comma.
  QCOMPARE(Cell(*table, 0, CandidateModel::ParetoColumn), QStringLiteral("да"));
  QVERIFY(!Cell(*table, 0, CandidateModel::TotalLossColumn).contains('.'));
  for (int row = 1; row < table->model()->rowCount(); ++row) {
    QVERIFY(table->model()
                ->index(row - 1, CandidateModel::VolumeColumn)
                .data(CandidateModel::kSortRole)
                .toDouble() <= table->model()
                                   ->index(row, CandidateModel::VolumeColumn)
                                   .data(CandidateModel::kSortRole)
                                   .toDouble());
  }
  // Units in the header.
  QCOMPARE(table->model()->headerData(CandidateModel::VolumeColumn, Qt::Horizontal).toString(),
           QStringLiteral("Объём,\nсм³"));
  QCOMPARE(table->model()->headerData(CandidateModel::TotalLossColumn, Qt::Horizontal).toString(),
           QStringLiteral("Потери\nвсего, Вт"));

  // The chart: every candidate, the front as a line, the chosen row marked.
  const QChart* chart = window.findChild<QChartView*>(QStringLiteral("CandidateChart"))->chart();
  // Finds a series by its object name, or gives null. The cast holds for scatter and line series
  // alike, as both derive from QXYSeries.
  const auto series = [chart](const char* name) {
    for (QAbstractSeries* s : chart->series()) {
      if (s->objectName() == QLatin1String(name)) return static_cast<QXYSeries*>(s);
    }
    return static_cast<QXYSeries*>(nullptr);
  };
  QCOMPARE(series("Candidates")->count(), static_cast<int>(expected.size()));
  QCOMPARE(series("ParetoFront")->count(), front);
  // No row has been selected by the test yet, so the window must choose the first one itself when
  // the search ends.
  QCOMPARE(series("ChosenCandidate")->count(), 1);
  QCOMPARE(series("ChosenCandidate")->at(0).y(), expected.front().result.totalLossW);
  // Another row chosen moves the mark; a point of the chart clicked chooses its row.
  Table(window)->selectRow(2);
  QCOMPARE(series("ChosenCandidate")->at(0).y(), expected[2].result.totalLossW);
  // Sends the signal that a mouse click on the point would cause. The point is taken from the
  // series itself, so its coordinates match a candidate exactly; point 1 belongs to row 1.
  emit static_cast<QScatterSeries*>(series("Candidates"))->clicked(series("Candidates")->at(1));
  QCOMPARE(Table(window)->currentIndex().row(), 1);
  QCOMPARE(series("ChosenCandidate")->at(0).y(), expected[1].result.totalLossW);
}

void AdviserPartsTest::tableSortsAndFilters() {
  const Catalogue catalogue = Fixture();
  AdviserWindow window(nullptr, catalogue);
  window.Connect([] { return AdviserDesign{kForward, CalcState{}}; }, [](const AdvisedDesign&) {});
  window.SuggestFrequency(100e3);
  // Two materials allow the same core to appear more than once, so the sorting below meets equal
  // volumes.
  ChooseMaterials(window, {"N87", "3C90"});
  window.StartSearch();
  QTRY_VERIFY_WITH_TIMEOUT(!Searching(window), kSearchTimeoutMs);
  QTableView* table = Table(window);
  // The unfiltered count, against which both filters are measured and to which clearing the text
  // must return.
  const int all = table->model()->rowCount();
  // By volume, at a click on its header.
  table->horizontalHeader()->setSortIndicator(CandidateModel::VolumeColumn, Qt::AscendingOrder);
  // Neighbours may be equal, hence <= and not <.
  for (int row = 1; row < all; ++row) {
    QVERIFY(table->model()
                ->index(row - 1, CandidateModel::VolumeColumn)
                .data(CandidateModel::kSortRole)
                .toDouble() <= table->model()
                                   ->index(row, CandidateModel::VolumeColumn)
                                   .data(CandidateModel::kSortRole)
                                   .toDouble());
  }
  // The filter keeps the rows that hold its text, whatever its case.
  const QString core = Cell(*table, 0, CandidateModel::CoreColumn);
  // The name comes from the first row as sorted, so at least that row must remain; in lower case
  // it matches only if the filter ignores case.
  window.findChild<QLineEdit*>(QStringLiteral("FilterBox"))->setText(core.toLower());
  // Both bounds are needed: a filter that hides everything would make the loop below pass without
  // a single check, and one that does nothing would leave all the rows.
  QVERIFY(table->model()->rowCount() > 0 && table->model()->rowCount() < all);
  for (int row = 0; row < table->model()->rowCount(); ++row) {
    // No core name of the fixture is part of another, so the rows that remain must all be this one
    // core.
    QCOMPARE(Cell(*table, row, CandidateModel::CoreColumn), core);
  }
  window.findChild<QLineEdit*>(QStringLiteral("FilterBox"))->clear();
  // Emptying the box brings the rows back without a new search.
  QCOMPARE(table->model()->rowCount(), all);
  window.findChild<QCheckBox*>(QStringLiteral("ParetoOnlyBox"))->setChecked(true);
  // The front has to be a real part of the table, or the loop after this would not tell a working
  // box from one without effect.
  QVERIFY2(table->model()->rowCount() > 0 && table->model()->rowCount() < all,
           qPrintable(QStringLiteral("%1 of %2").arg(table->model()->rowCount()).arg(all)));
  for (int row = 0; row < table->model()->rowCount(); ++row) {
    QCOMPARE(Cell(*table, row, CandidateModel::ParetoColumn), QStringLiteral("да"));
  }
}

void AdviserPartsTest::cancelStopsTheSearch() {
  // The whole catalogue with every material: far more than the first cores.
  AdviserWindow window(nullptr, BuiltInCatalogue());
  window.Connect([] { return AdviserDesign{kForward, CalcState{}}; }, [](const AdvisedDesign&) {});
  window.SuggestFrequency(100e3);
  window.StartSearch();
  // Guards the premise: a search that had already ended could not show that cancelling works.
  QVERIFY(Searching(window));
  QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("CancelButton")), Qt::LeftButton);
  // Cancelling only asks the search to stop, so its end still has to be waited for.
  QTRY_VERIFY_WITH_TIMEOUT(!Searching(window), kSearchTimeoutMs);
  QVERIFY2(Status(window).startsWith(QStringLiteral("Подбор прерван")), qPrintable(Status(window)));
  const auto* bar = window.findChild<QProgressBar*>(QStringLiteral("SearchProgress"));
  // Well short of the maximum, which tells a search that was stopped from one that ran to its end.
  // The division is of integers: with a maximum of 100 the value may be 49 at most.
  QVERIFY(bar->value() < bar->maximum() / 2);
  // The window searches again after it.
  ChooseMaterials(window, {"N87"});
  // With rings and E cores off only the U cores remain, and with one material the second search is
  // short.
  window.findChild<QCheckBox*>(QStringLiteral("KindBox_ring"))->setChecked(false);
  window.findChild<QCheckBox*>(QStringLiteral("KindBox_E"))->setChecked(false);
  window.StartSearch();
  QTRY_VERIFY_WITH_TIMEOUT(!Searching(window), kSearchTimeoutMs);
  // The new result must replace the message about the interruption.
  QVERIFY2(!Status(window).contains(QStringLiteral("прерван")), qPrintable(Status(window)));
}

void AdviserPartsTest::closingOrDestroyingWhileSearchingStopsCleanly() {
  // A failed QVERIFY in here leaves only the lambda, not the test; the failure is recorded all the
  // same.
  const auto start = [](AdviserWindow& window) {
    window.Connect(
        [] {
          return AdviserDesign{kForward, CalcState{}};
        },
        [](const AdvisedDesign&) {});
    window.SuggestFrequency(100e3);
    window.StartSearch();
    QVERIFY(Searching(window));
  };
  {
    // The block ends this window's life before the second case starts. This one is shown, because
    // closing it with Escape is what is tested.
    AdviserWindow window(nullptr, BuiltInCatalogue());
    window.show();
    start(window);
    // Escape, from whichever control has the focus.
    QTest::keyClick(window.findChild<QPushButton*>(QStringLiteral("CancelButton")), Qt::Key_Escape);
    // The window is hidden at once, even though the search behind it may still be finishing.
    QVERIFY(!window.isVisible());
    // Stopped: what follows is only its end, at once.
    QTRY_VERIFY_WITH_TIMEOUT(!Searching(window), 1000);
  }
  {
    // Held by a pointer so that it can be destroyed at a chosen moment, in the middle of the
    // search.
    auto window = std::make_unique<AdviserWindow>(nullptr, BuiltInCatalogue());
    start(*window);
    window.reset();  // waits for the search, which stops after the cores it is on
  }
  // Nothing of theirs is left to come.
  QCoreApplication::processEvents();
}

void AdviserPartsTest::choicesAreRemembered() {
  // Declared outside the block because both windows, and the material pointers in their requests,
  // refer to it.
  const Catalogue catalogue = Fixture();
  {
    // Destroyed at the end of the block without any call to save, so the choices must be stored by
    // the window itself before the next one is built.
    AdviserWindow window(nullptr, catalogue);
    ChooseMaterials(window, {"3C90"});
    window.findChild<QCheckBox*>(QStringLiteral("KindBox_U"))->setChecked(false);
    window.findChild<QDoubleSpinBox*>(QStringLiteral("FrequencyBox"))->setValue(75);
    window.findChild<QDoubleSpinBox*>(QStringLiteral("AmbientBox"))->setValue(40);
    window.findChild<QDoubleSpinBox*>(QStringLiteral("MaxRiseBox"))->setValue(30);
    window.findChild<QDoubleSpinBox*>(QStringLiteral("FluxMarginBox"))->setValue(0.05);
    window.findChild<QDoubleSpinBox*>(QStringLiteral("MaxLossBox"))->setValue(12);
    // The third entry of the list, read back below as Ranking::Knee.
    window.findChild<QComboBox*>(QStringLiteral("RankingBox"))->setCurrentIndex(2);
  }
  AdviserWindow window(nullptr, catalogue);
  // Request() gives what a search would be run with, so the values are checked after conversion:
  // 75 in the box comes back as 75e3 Hz.
  const AdviceRequest r = window.Request(kForward);
  QCOMPARE(r.materials.size(), std::size_t{1});
  QCOMPARE(r.materials.front()->name, std::string("3C90"));
  // Only the U box was unticked, so the ring and the E core remain, in this order.
  QCOMPARE(r.kinds, (std::vector<CoreShape>{CoreShape::Ring, CoreShape::E}));
  QCOMPARE(r.frequencyHz, 75e3);
  QCOMPARE(r.ambientC, 40.0);
  QCOMPARE(r.limits.maxTemperatureRiseK, 30.0);
  QCOMPARE(r.limits.minFluxMarginT, 0.05);
  QCOMPARE(r.limits.maxTotalLossW, 12.0);
  QVERIFY(r.ranking == Ranking::Knee);
  // All and none of the materials at a click.
  window.findChild<QPushButton*>(QStringLiteral("NoMaterialsButton"))->click();
  // No material ticked means an empty list; it is not taken for all of them.
  QVERIFY(window.Request(kForward).materials.empty());
  window.findChild<QPushButton*>(QStringLiteral("AllMaterialsButton"))->click();
  // The materials are compared as pointers, which works because both lists lead into the same
  // catalogue object.
  QCOMPARE(window.Request(kForward).materials, MaterialsWithLossData(catalogue));
  // Until chosen: every material with loss data, every kind, the usual 40 K of rise, no other
  // limit, the smallest core first.
  QSettings(QStringLiteral("vusko2"), QStringLiteral("vusko2")).clear();
  // The window is a temporary and is gone after this statement; the request is a copy and outlives
  // it.
  const AdviceRequest fresh = AdviserWindow(nullptr, catalogue).Request(kForward);
  QCOMPARE(fresh.materials, MaterialsWithLossData(catalogue));
  QCOMPARE(fresh.kinds.size(), std::size_t{3});
  QCOMPARE(fresh.limits.maxTemperatureRiseK, kDefaultMaxRiseK);
  QCOMPARE(fresh.limits.minFluxMarginT, 0.0);
  // Without a limit on the loss the value is infinity, so every finite loss passes the comparison.
  QVERIFY(std::isinf(fresh.limits.maxTotalLossW));
  QVERIFY(fresh.ranking == Ranking::Volume);
}

// «1 сердечник», «2 сердечника», «5 сердечников» and the teens, in both languages.
void AdviserPartsTest::countsAgreeWithTheirNouns() {
  // Each case holds a number and the index of the noun's form: in Russian 0 for one, 1 for two to
  // four, 2 for the rest; English uses only 0 and 2. The last two digits decide before the last
  // one: 21 takes 0 and 22 takes 1, but 11, 12 and 111 take 2.
  const struct {
    int n;
    int russian;
    int english;
  } cases[] = {{0, 2, 2},   {1, 0, 0},   {2, 1, 2},   {4, 1, 2},   {5, 2, 2},
               {11, 2, 2},  {12, 2, 2},  {14, 2, 2},  {21, 0, 2},  {22, 1, 2},
               {111, 2, 2}, {321, 0, 2}, {571, 0, 2}, {1000, 2, 2}};
  for (const auto& k : cases) {
    QCOMPARE(CountForm(k.n, Language::Russian), k.russian);
    QCOMPARE(CountForm(k.n, Language::English), k.english);
  }
}

void AdviserPartsTest::followsTheLanguageAtOnce() {
  DefaultLocale russian(QLocale(QLocale::Russian, QLocale::Russia));
  WriteFile(kSettingsFile, SettingsBytes(kForwardFields, "2", "1"));
  ProgramWindow form;
  // Qt posts the language change to the widgets as events. Delivering them here makes the new
  // texts readable on the next line, without a turn of the event loop.
  const auto switchTo = [&](const char* item) {
    Child<QAction>(form, item)->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  };
  // A shared_ptr calls its deleter even for a null pointer, so this switches back to Russian
  // whenever the test is left, also after a failed check. It is declared after the form, which the
  // deleter still needs.
  const std::shared_ptr<void> back(nullptr, [&](void*) { switchTo("LanguageRussian"); });
  const Catalogue catalogue = Fixture();
  // Has the form as parent but lives on the stack. Being declared later, it is destroyed first and
  // removes itself from the form's children.
  AdviserWindow window(&form, catalogue);
  window.Connect([] { return AdviserDesign{kForward, CalcState{}}; }, [](const AdvisedDesign&) {});
  window.SuggestFrequency(100e3);
  ChooseMaterials(window, {"N87"});
  // The search ends before the language changes, so the table already holds rows whose texts have
  // to follow.
  window.StartSearch();
  QTRY_VERIFY_WITH_TIMEOUT(!Searching(window), kSearchTimeoutMs);
  switchTo("LanguageEnglish");
  QCOMPARE(Child<QAction>(form, "AdviserWindowAction")->text(), QStringLiteral("Core selection…"));
  QStringList texts{window.windowTitle()};
  for (const QLabel* label : window.findChildren<QLabel*>()) texts << label->text();
  // QAbstractButton takes in the push buttons and the check boxes together.
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    texts << button->text();
  }
  const QTableView* table = Table(window);
  QVERIFY(table->model()->rowCount() > 0);
  for (int column = 0; column < table->model()->columnCount(); ++column) {
    texts << table->model()->headerData(column, Qt::Horizontal).toString();
    // The fixture's rings keep their Russian names, as the catalogue's cores their own.
    if (column != CandidateModel::CoreColumn) texts << Cell(*table, 0, column);
  }
  // One Cyrillic letter is enough to show a text that stayed in Russian, and the message prints
  // that text.
  for (const QString& text : texts) {
    for (const QChar c : text) QVERIFY2(c.script() != QChar::Script_Cyrillic, qPrintable(text));
  }
  // The decimal mark must change with the words: a point in English, where Russian has a comma.
  QVERIFY(!Cell(*table, 0, CandidateModel::TotalLossColumn).contains(','));
  QCOMPARE(window.findChild<QDoubleSpinBox*>(QStringLiteral("FrequencyBox"))->text(),
           QStringLiteral("100.000 kHz"));
  switchTo("LanguageRussian");
  QCOMPARE(window.windowTitle(), QStringLiteral("Подбор сердечника"));
}

void AdviserPartsTest::tabGoesThroughTheWindowAsItReads() {
  const Catalogue catalogue = Fixture();
  AdviserWindow window(nullptr, catalogue);
  // The order in which a reader meets the controls. A new control with a place in it has to be
  // added here and in the window's own tab order.
  const QStringList expected = {"FrequencyBox",   "AmbientBox",   "MaxRiseBox", "FluxMarginBox",
                                "KindBox_ring",   "KindBox_E",    "KindBox_U",  "MaterialList",
                                "StartButton",    "CancelButton", "FilterBox",  "ParetoOnlyBox",
                                "CandidateTable", "ApplyButton",  "CloseButton"};
  // The named controls in the order of the focus chain, from the first.
  QStringList chain;
  QWidget* first = window.findChild<QWidget*>(expected.front());
  QWidget* w = first;
  // The focus chain is a ring, so the walk ends on returning to the first control. It also passes
  // hidden or disabled widgets, which is why CancelButton is met with no search running.
  do {
    // Widgets not on the list, such as the inner parts of spin boxes, are stepped over, and each
    // name is taken only at its first appearance.
    if (expected.contains(w->objectName()) && !chain.contains(w->objectName())) {
      chain << w->objectName();
    }
    w = w->nextInFocusChain();
  } while (w && w != first);
  // Compares the order and also completeness: a control that is missing from the chain or was
  // renamed makes the lists differ.
  QCOMPARE(chain, expected);
}

QTEST_MAIN(AdviserPartsTest)
#include "adviser_parts_test.moc"

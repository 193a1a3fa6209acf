// The results panel and the menu as a new user meets them: a new report starts at its first
// line, the report list takes the keyboard while the panel covers the fields and gives it
// back, the report shows in its colour, the keyboard's way through the menu bar is drawn,
// and the captions that answer a click show the pointing hand.
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QScrollBar>
#include <QtTest>

#include "form_test_support.h"
#include "window/font_substitutions.h"
#include "window/selection_codes.h"

namespace {

// An E core too small for a flyback's current, with too small a gap: a red report of 36
// lines, longer than the list shows.
const QStringList kLongRedReport = {"20", "30", "10",  "10",   "300", "12",  "40",
                                    "1",  "1",  "0,5", "2000", "0,1", "500", "0,5"};
// A ring of 40 × 24 × 10 mm for a double-ended converter: a navy report.
const QStringList kNavyReport = {"40", "24", "10", "", "155", "15", "40",
                                 "1",  "1",  "",   "", "0,2", "",   "2"};

// Pixels of exactly this colour in the picture.
int CountPixels(const QImage& image, const QColor& color) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == color;
  }
  return count;
}

// Whether the focus is where a user looking at the results panel can see it.
bool FocusInSight(const TForm1& form) {
  QWidget* focus = QApplication::focusWidget();
  return focus &&
         (form.GroupBox1->isAncestorOf(focus) ||
          QStringList{"k_1", "K_21", "K_22", "K_23", "K_24", "K_3"}.contains(focus->objectName()));
}

}  // namespace

class ResultsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { RegisterFontSubstitutions(); }
  void init() { workDir_ = std::make_unique<TemporaryWorkDir>(); }
  void cleanup() { workDir_.reset(); }

  void newReportStartsAtItsFirstLine();
  void reportTakesTheKeyboardAndGivesItBack_data();
  void reportTakesTheKeyboardAndGivesItBack();
  void reportDrawnInItsColour_data();
  void reportDrawnInItsColour();
  void keyboardWayThroughTheMenuBarIsDrawn();
  void clickableCaptionsShowThePointingHand();

 private:
  std::unique_ptr<TemporaryWorkDir> workDir_;
};

void ResultsTest::newReportStartsAtItsFirstLine() {
  WriteFile(kSettingsFile, SettingsBytes(kLongRedReport, "2", "3"));
  TForm1 form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QTRY_COMPARE(form.Label16->text(), QStringLiteral("Обратноходовой"));
  QScrollBar* scroll = form.ListBox1->verticalScrollBar();

  form.N10->trigger();
  QTRY_VERIFY(scroll->maximum() > 0);
  form.ListBox1->scrollToBottom();
  QVERIFY(scroll->value() > 0);

  form.N10->trigger();  // "Расчет" again, while the report is shown
  QCOMPARE(form.ListBox1->count(), 36);
  QTRY_COMPARE(form.ListBox1->indexAt(QPoint(4, 4)).row(), 0);
  QCOMPARE(scroll->value(), 0);
}

void ResultsTest::reportTakesTheKeyboardAndGivesItBack_data() {
  QTest::addColumn<QString>("leave");
  QTest::newRow("Ввод данных") << "BitBtn3";
  QTest::newRow("decorative picture") << "BitBtn4";
  QTest::newRow("schematic") << "k_1";
  QTest::newRow("menu: Ш образный") << "N3";
}

void ResultsTest::reportTakesTheKeyboardAndGivesItBack() {
  QFETCH(QString, leave);
  WriteFile(kSettingsFile, SettingsBytes(kLongRedReport, "2", "1"));
  TForm1 form;
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QTRY_VERIFY(Shown(form.Edit4));
  form.Edit6->setFocus();
  QCOMPARE(QApplication::focusWidget(), form.Edit6);

  QTest::mouseClick(form.Label17, Qt::LeftButton);
  QVERIFY(Shown(form.GroupBox1));
  QCOMPARE(QApplication::focusWidget(), form.ListBox1);

  // Typing and Tab no longer reach the covered fields.
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("99"));
  for (int tab = 0; tab < 12; ++tab) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY2(FocusInSight(form), qPrintable(QApplication::focusWidget()->objectName()));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
  }
  for (int tab = 0; tab < 12; ++tab) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QVERIFY2(FocusInSight(form), qPrintable(QApplication::focusWidget()->objectName()));
  }
  QCOMPARE(form.Edit6->text(), QStringLiteral("12"));
  QVERIFY(Shown(form.GroupBox1));

  if (leave == "N3") {
    form.N3->trigger();
  } else {
    QTest::mouseClick(Child<QWidget>(form, leave.toLatin1().constData()), Qt::LeftButton);
  }
  QVERIFY(!Shown(form.GroupBox1));
  QCOMPARE(QApplication::focusWidget(), form.Edit6);
}

void ResultsTest::reportDrawnInItsColour_data() {
  QTest::addColumn<QStringList>("fields");
  QTest::addColumn<QColor>("shown");
  QTest::addColumn<QColor>("absent");
  const QColor navy(0, 0, 0x80);
  const QColor red(0xFF, 0, 0);
  QTest::newRow("navy") << kNavyReport << navy << red;
  QTest::newRow("red") << kLongRedReport << red << navy;
  // A red run first: the next navy report turns navy again.
  QTest::newRow("navy after red") << QStringList() << navy << red;
}

void ResultsTest::reportDrawnInItsColour() {
  QFETCH(QStringList, fields);
  QFETCH(QColor, shown);
  QFETCH(QColor, absent);
  const bool afterRed = fields.isEmpty();
  const bool red = afterRed || fields == kLongRedReport;
  WriteFile(kSettingsFile,
            SettingsBytes(red ? kLongRedReport : fields, red ? "2" : "1", red ? "3" : "21"));
  TForm1 form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QTRY_VERIFY(!form.Label16->text().isEmpty());
  form.N11Click();
  if (afterRed) {
    for (int i = 0; i < 14; ++i) {
      const QByteArray name = "Edit" + QByteArray::number(i + 1);
      Child<QLineEdit>(form, name.constData())->setText(kNavyReport[i]);
    }
    form.N2Click();
    form.N13Click();
    QTRY_COMPARE(form.Label16->text(), QStringLiteral("1 обмотка выход- 1 обмотка"));
    form.N11Click();
  }
  // The list lays its lines out when events are next handled.
  const auto drawn = [&form] { return form.ListBox1->viewport()->grab().toImage(); };
  QTRY_VERIFY(CountPixels(drawn(), shown) > 100);
  QCOMPARE(CountPixels(drawn(), absent), 0);
}

void ResultsTest::keyboardWayThroughTheMenuBarIsDrawn() {
  TForm1 form;
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QMenuBar* bar = form.MainMenu1;
  const QColor highlight = bar->palette().color(QPalette::Highlight);
  const auto highlighted = [&](QAction* item) {
    const QImage drawn = bar->grab(bar->actionGeometry(item)).toImage();
    return CountPixels(drawn, highlight) > 20;
  };
  QVERIFY(!highlighted(form.N1->menuAction()));

  // Alt alone puts the menu bar under the keyboard with its first item reached.
  QTest::keyClick(form.windowHandle(), Qt::Key_Alt, Qt::AltModifier);
  QTRY_VERIFY(bar->hasFocus());
  QCOMPARE(bar->activeAction(), form.N1->menuAction());
  QVERIFY(highlighted(form.N1->menuAction()));

  QTest::keyClick(bar, Qt::Key_Right);
  QCOMPARE(bar->activeAction(), form.N11);
  QVERIFY(highlighted(form.N11));
  QVERIFY(!highlighted(form.N1->menuAction()));
  QTest::keyClick(bar, Qt::Key_Escape);
}

void ResultsTest::clickableCaptionsShowThePointingHand() {
  TForm1 form;
  QCOMPARE(form.Label17->cursor().shape(), Qt::PointingHandCursor);  // "Расчет"
  QCOMPARE(form.Label16->cursor().shape(), Qt::PointingHandCursor);  // the mode's name
  QCOMPARE(form.Label15->cursor().shape(), Qt::ArrowCursor);
}

QTEST_MAIN(ResultsTest)
#include "tform1_results_test.moc"

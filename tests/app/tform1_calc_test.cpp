// "Расчет": the window as the calculation's view. The report, its colour and the results
// panel; the fields and captions the run reads; the locale's decimal separator; and a
// fault, shown in a message box while the lines written so far stay.
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include "form_test_support.h"
#include "widgets/clickable_label.h"
#include "widgets/message_text.h"
#include "window/font_substitutions.h"
#include "window/report_line_delegate.h"
#include "window/selection_codes.h"

namespace {

const QColor kNavy(0, 0, 0x80);
const QColor kRed(0xFF, 0, 0);

// One colour serves the whole list. The cast is unchecked: it holds only while ListBox1 has a
// ReportLineDelegate as its item delegate.
QColor ReportColorOf(const TForm1& form) {
  return static_cast<const ReportLineDelegate*>(form.ListBox1->itemDelegate())->textColor();
}

// An E core for a flyback converter that fits: the full report, navy.
const QStringList kFlybackFields = {"60", "60", "10", "10",   "300", "12",  "30",
                                    "1",  "1",  "2",  "2000", "0,2", "450", "0,2"};
// Compared as exact text, so wording, order, rounding and the decimal comma all count. The figures
// hang together: 2 + 4,469 µs of pulse and pause make a period of about 6,469 µs, hence some
// 154,58 kHz; and the inductance falls with the permeability, 0,86667 × 1070,15 / 2000 = 0,46373.
const QStringList kFlybackReport = {
    "Режим работы преобразователя: Обратноходовой",
    "Магнитопровод: Ш образный",
    "H1 Высота=60 мм",
    "H2 Длинна=60 мм",
    "L1 Ширина=10 мм",
    "L2 Толщина=10 мм",
    "Площадь сечения магнитопровода=1 см",
    "Длина магнитной линии=27 см",
    "Длина намотки=10,5 см",
    "Частота=154,577 КГц",
    "Длительность импульса=2 МкСек",
    "Длительность паузы=4,469 МкСек",
    "Первичка=30 Витков    Напряжение=300 V",
    "Вторичка=3 Витков Напряжение=12 V",
    "Первичка диаметр обмотки от 0,16 до 0,208 мм",
    "Вторичка диаметр обмотки от 0,5 до 0,65 мм",
    "Первичка максимальный ток=0,2 А",
    "Вторичка максимальный ток=2 А",
    "Импульсный ток=1,294 A",
    "Резистор в цепи управления=0,58 Ом",
    "Проницаемость=2000 ",
    "Проницаемость с зазором=1070,15 ",
    "Минимальный зазор=0,117",
    "Индуктивность с минимальным зазором=0,46373 МГн",
    "Введен зазор=2",
    "Индуктивность с введенным зазором=0,0548 МГн",
    "Индуктивность без зазора=0,86667 МГн",
    "Длина провода намотки первички=134 см",
    "Длина провода намотки вторички=16 см",
};

}  // namespace

// Most cases put a settings file in the work folder or fill the fields by hand, wait until the
// refresh has set the captions, start a run from the label, the menu or N11Click(), and then read
// ListBox1 and its colour. The wait matters because the run copies captions into the report.
class CalculationTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { RegisterFontSubstitutions(); }
  // QtTest calls this before every data row too, so a settings file written for one row is not
  // there for the next.
  void init() { workDir_ = std::make_unique<TemporaryWorkDir>(); }
  // Without this the assignment in init() would build the new folder object first and destroy the
  // old one after it.
  void cleanup() { workDir_.reset(); }

  void completeReportFromEveryField();
  void reportEchoesCaptionsWithTheLocaleSeparator_data();
  void reportEchoesCaptionsWithTheLocaleSeparator();
  void missingInputTurnsTheReportRedUntilTheNextRun();
  void faultShowsMessageBoxAndKeepsTheLines_data();
  void faultShowsMessageBoxAndKeepsTheLines();
  void oddFieldTextShowsWholeInTheMessageBox_data();
  void oddFieldTextShowsWholeInTheMessageBox();
  void returnToInputKeepsTheReport_data();
  void returnToInputKeepsTheReport();

 private:
  std::unique_ptr<TemporaryWorkDir> workDir_;
};

void CalculationTest::completeReportFromEveryField() {
  // Set before the form exists: the fields hold "0,2" and the expected report has decimal commas.
  DefaultLocale russian(QLocale(QLocale::Russian, QLocale::Russia));
  // Written before the form is made, so that it can load it. Core "2" is the E core and mode "3"
  // the flyback converter; "1" and "1" would give the ring and the single-ended forward one.
  WriteFile(kSettingsFile, SettingsBytes(kFlybackFields, "2", "3"));
  TForm1 form;
  form.show();
  // The captions come from the refresh after the window is shown, not at once, hence the retrying
  // comparisons before the click.
  QTRY_COMPARE(form.Label16->text(), QStringLiteral("Обратноходовой"));
  QTRY_COMPARE(form.Label1->text(), QStringLiteral("H1 Высота"));

  QTest::mouseClick(form.Label17, Qt::LeftButton);
  QVERIFY(Shown(form.GroupBox1));
  QCOMPARE(ReportLines(form), kFlybackReport);
  QCOMPARE(ReportColorOf(form), kNavy);

  // A second run empties the report first.
  form.N10->trigger();
  // A run that appended would leave 58 lines here instead of 29.
  QCOMPARE(ReportLines(form), kFlybackReport);
}

void CalculationTest::reportEchoesCaptionsWithTheLocaleSeparator_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QString>("coreLine");
  QTest::addColumn<QStringList>("dimensions");
  QTest::addColumn<QStringList>("expected");

  const QStringList block{"20", "30", "10", "10"};
  QTest::newRow("E core, decimal comma")
      << QLocale(QLocale::Russian, QLocale::Russia) << "2" << block
      << QStringList{"Магнитопровод: Ш образный",
                     "H1 Высота=20 мм",
                     "H2 Длинна=30 мм",
                     "L1 Ширина=10 мм",
                     "L2 Толщина=10 мм",
                     "Площадь сечения магнитопровода=1 см",
                     "Длина магнитной линии=8 см",
                     "Длина намотки=2,5 см"};
  // The same core as above; only the winding length, 2.5 for 2,5, shows the change of locale.
  QTest::newRow("E core, decimal point")
      << QLocale(QLocale::English, QLocale::UnitedStates) << "2" << block
      << QStringList{"Магнитопровод: Ш образный",
                     "H1 Высота=20 мм",
                     "H2 Длинна=30 мм",
                     "L1 Ширина=10 мм",
                     "L2 Толщина=10 мм",
                     "Площадь сечения магнитопровода=1 см",
                     "Длина магнитной линии=8 см",
                     "Длина намотки=2.5 см"};
  // Worked from D1 = 30, D2 = 20 and H = 10 mm: the area is (30 - 20) / 2 × 10 = 50 mm², or 0,5
  // cm²; the magnetic path is π × 25 mm = 7,854 cm; the winding length is π × 19 mm = 5,969 cm.
  // The fourth field, 99, must leave no line, as a ring has three dimensions.
  QTest::newRow("ring, decimal comma")
      << QLocale(QLocale::Russian, QLocale::Russia) << "1" << QStringList{"30", "20", "10", "99"}
      << QStringList{"Магнитопровод: кольцо",
                     "D1 внеш Д.=30 mм",
                     "D2 внутр Д.=20 mм",
                     "H Высота =10 мм",
                     "Площадь сечения магнитопровода=0,5 см",
                     "Длина магнитной линии=7,854 см",
                     "Длина намотки=5,969 см"};
}

void CalculationTest::reportEchoesCaptionsWithTheLocaleSeparator() {
  QFETCH(QLocale, locale);
  QFETCH(QString, coreLine);
  QFETCH(QStringList, dimensions);
  QFETCH(QStringList, expected);

  DefaultLocale defaultLocale(locale);
  // The row's four dimensions replace the first four flyback fields; the other ten stay as they
  // are.
  WriteFile(kSettingsFile, SettingsBytes(dimensions + kFlybackFields.mid(4), coreLine, "1"));
  TForm1 form;
  form.show();
  QTRY_COMPARE(form.Label16->text(), QStringLiteral("прямоход. однотактный"));
  // The caption differs between ring and E core, so any text will do as the sign that it has been
  // set.
  QTRY_VERIFY(!form.Label1->text().isEmpty());

  form.N11Click();
  const QStringList lines = ReportLines(form);
  QCOMPARE(lines.value(0), QStringLiteral("Режим работы преобразователя: прямоход. однотактный"));
  // Compares just the core's lines after the mode line; what follows them is left open.
  QCOMPARE(lines.mid(1, expected.size()), expected);
}

void CalculationTest::missingInputTurnsTheReportRedUntilTheNextRun() {
  // The work folder is new and holds no settings file, so the form starts with empty fields.
  TForm1 form;
  form.show();
  QTRY_COMPARE(form.Label16->text(), QStringLiteral("прямоход. однотактный"));

  form.N11Click();  // every field empty
  const QStringList lines = ReportLines(form);
  QCOMPARE(lines.mid(0, 3),
           (QStringList{"Режим работы преобразователя: прямоход. однотактный",
                        "Введены не все данные", "Или данные введены не корректно"}));
  QCOMPARE(lines.size(), 5);
  // The run does not stop at the missing data: wire length lines still follow the two lines of
  // complaint.
  QVERIFY(lines[3].startsWith("Длина провода намотки"));
  QCOMPARE(ReportColorOf(form), kRed);
  QVERIFY(Shown(form.GroupBox1));

  form.N3->trigger();
  // kFlybackFields is in the order of the edits' numbers: index 0 goes to Edit1, index 13 to
  // Edit14.
  for (int i = 0; i < 14; ++i) {
    Child<QLineEdit>(form, QStringLiteral("Edit%1").arg(i + 1).toLatin1().constData())
        ->setText(kFlybackFields[i]);
  }
  form.N12->trigger();
  QTRY_COMPARE(form.Label16->text(), QStringLiteral("Обратноходовой"));
  // The fourth caption belongs to the E core, so waiting for it makes sure the core's captions are
  // in place before the run reads them.
  QTRY_COMPARE(form.Label4->text(), QStringLiteral("L2 Толщина"));
  form.N11Click();
  // Only the number of lines is compared, as this test sets no locale and the decimal separator is
  // not fixed.
  QCOMPARE(ReportLines(form).size(), kFlybackReport.size());
  QCOMPARE(ReportColorOf(form), kNavy);
}

void CalculationTest::faultShowsMessageBoxAndKeepsTheLines_data() {
  QTest::addColumn<QString>("trigger");
  QTest::newRow("label Расчет") << "Label17";
  QTest::newRow("menu Расчет") << "N10";
}

void CalculationTest::faultShowsMessageBoxAndKeepsTheLines() {
  QFETCH(QString, trigger);

  // A non-number in the hidden spike-voltage field ends every run after the header.
  QStringList fields = kFlybackFields;
  // Index 12 is Edit13, the field put right further down.
  fields[12] = "4x5";
  WriteFile(kSettingsFile, SettingsBytes(fields, "2", "1"));
  TForm1 form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QTRY_COMPARE(form.Label16->text(), QStringLiteral("прямоход. однотактный"));
  QVERIFY(!Shown(form.Edit13));

  // While the box is open the refresh goes on.
  QString modeNameWhileOpen;
  // The callback runs while the box is open. It changes the global mode and lets events run for
  // 100 ms, so Label16 can follow only if the refresh works during the box.
  MessageBoxWatcher watcher([&] {
    ConverterMode = 21;
    QTest::qWait(100);
    modeNameWhileOpen = form.Label16->text();
  });
  if (trigger == "N10") {
    form.N10->trigger();
  } else {
    QTest::mouseClick(form.Label17, Qt::LeftButton);
  }

  QCOMPARE(watcher.texts(), QStringList{"'4x5' is not a valid floating point value"});
  QCOMPARE(watcher.titles(), QStringList{QCoreApplication::applicationName()});
  QCOMPARE(modeNameWhileOpen, QStringLiteral("1 обмотка выход- 1 обмотка"));
  // The header keeps the mode the run began with, although the mode was changed while the box was
  // open.
  QCOMPARE(ReportLines(form), QStringList{"Режим работы преобразователя: прямоход. однотактный"});
  QVERIFY(Shown(form.GroupBox1));
  QVERIFY(form.isVisible());

  // The program goes on: with the field corrected, the next run completes.
  form.Edit13->setText("450");
  // Also replaces the mode 21 left behind by the callback.
  form.N12->trigger();
  QTRY_COMPARE(form.Label16->text(), QStringLiteral("Обратноходовой"));
  form.N10->trigger();
  QCOMPARE(ReportLines(form).size(), kFlybackReport.size());
  // Still the one box from the first run: the corrected one opened none.
  QCOMPARE(watcher.texts().size(), 1);
}

void CalculationTest::returnToInputKeepsTheReport_data() {
  QTest::addColumn<QString>("button");
  QTest::newRow("Ввод данных") << "BitBtn3";
  QTest::newRow("decorative picture") << "BitBtn4";
}

void CalculationTest::returnToInputKeepsTheReport() {
  QFETCH(QString, button);
  TForm1 form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  // With no settings file this is the short report for missing data, which is enough to see
  // whether the lines survive.
  form.N11Click();
  const QStringList report = ReportLines(form);
  QVERIFY(!report.isEmpty());
  QTest::mouseClick(Child<QWidget>(form, button.toLatin1().constData()), Qt::LeftButton);
  QVERIFY(!Shown(form.GroupBox1));
  QCOMPARE(ReportLines(form), report);
}

void CalculationTest::oddFieldTextShowsWholeInTheMessageBox_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("shown");  // the start of the box's text

  QTest::newRow("NUL, right-to-left mark and override")
      << QStringLiteral("1\u0000 2\u200F3\u202E4")
      << QStringLiteral("'1‹U+0000›2‹U+200F›3‹U+202E›4' is not a valid floating point value");
  // Several megabytes, as only a damaged settings file brings: the box shows the start and
  // the end of the message and how much is left out between them.
  const QString huge = QString(5'000'000, u'7') + u'x';
  // The message has 1 + 5 000 001 + 37 = 5 000 039 characters. The first 200, a quote and 199
  // sevens, and the last 100 are kept, which leaves out 4 999 739.
  QTest::newRow("several megabytes")
      << huge << "'" + QString(199, u'7') + " … (пропущено знаков: 4999739) … ";
}

void CalculationTest::oddFieldTextShowsWholeInTheMessageBox() {
  QFETCH(QString, text);
  QFETCH(QString, shown);

  TForm1 form;
  // Set directly in a form that is not shown; the run reads the field all the same.
  form.Edit5->setText(text);
  MessageBoxWatcher watcher;
  form.N10->trigger();
  QCOMPARE(watcher.texts().size(), 1);
  const QString& boxText = watcher.texts().front();
  QVERIFY2(boxText.startsWith(shown), qPrintable(boxText.left(300)));
  // The end of the message holds the reason, so it must survive the shortening.
  QVERIFY(boxText.endsWith("' is not a valid floating point value"));
  QVERIFY(boxText.size() < 2 * kMessageBoxLongest);
}

QTEST_MAIN(CalculationTest)
#include "tform1_calc_test.moc"

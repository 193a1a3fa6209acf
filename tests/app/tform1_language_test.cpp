// The window's language: «Язык / Language» puts every text of the window, its menu and its
// report in English at once, and back in the very Russian texts; the choice is remembered
// in the user's configuration and never reaches the settings file.
#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QtTest>
#include <functional>

#include "form_test_support.h"
#include "program/program_window.h"
#include "settings_file.h"
#include "window/font_substitutions.h"
#include "window/interface_language.h"
#include "window/selection_codes.h"

namespace {

// A text of the window by the name of its control: a caption, a button, a menu item or
// submenu, the title ("Form1"), or a control's tooltip ("Edit12/tip").
QString TextOf(const TForm1& form, const QString& name) {
  if (name == QLatin1String("Form1")) return form.windowTitle();
  if (name.endsWith(QLatin1String("/tip"))) {
    const auto* widget = form.findChild<QWidget*>(name.chopped(4));
    return widget ? widget->toolTip() : QStringLiteral("<no control %1>").arg(name);
  }
  if (const auto* label = form.findChild<QLabel*>(name)) return label->text();
  if (const auto* button = form.findChild<QAbstractButton*>(name)) return button->text();
  if (const auto* action = form.findChild<QAction*>(name)) return action->text();
  return QStringLiteral("<no control %1>").arg(name);
}

// Picks an item of the language menu as the user does; the window follows at the
// LanguageChange event, which the application posts.
void Choose(TForm1& form, const char* item) {
  Child<QAction>(form, item)->trigger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

bool HasCyrillic(const QString& text) {
  for (const QChar c : text) {
    if (c.script() == QChar::Script_Cyrillic) return true;
  }
  return false;
}

// The texts of every menu of the bar and of their submenus, each opened as the user opens
// it (the recent projects are filled then), but for the language menu's own items, which
// read the same in both languages.
QStringList MenuTexts(const QMenuBar& bar) {
  QStringList texts;
  std::function<void(const QList<QAction*>&)> collect = [&](const QList<QAction*>& actions) {
    for (QAction* action : actions) {
      if (action->isSeparator() || action->objectName().startsWith("Language")) continue;
      texts << action->text();
      if (QMenu* menu = action->menu()) {
        emit menu->aboutToShow();
        collect(menu->actions());
      }
    }
  };
  collect(bar.actions());
  return texts;
}

QLineEdit* Field(const TForm1& form, int number) {
  return form.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(number));
}

void FillFields(const TForm1& form, const QStringList& texts) {
  for (int i = 0; i < texts.size(); ++i) Field(form, i + 1)->setText(texts[i]);
}

// Every text the rows name, in the order of the rows.
QStringList AllTexts(const TForm1& form, const QStringList& names) {
  QStringList texts;
  for (const QString& name : names) texts << TextOf(form, name);
  return texts;
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void switchingPutsEveryTextInEnglishAndBack_data();
  void switchingPutsEveryTextInEnglishAndBack();
  void choiceIsRememberedAndChecked();
  void firstStartFollowsTheSystemLanguage_data();
  void firstStartFollowsTheSystemLanguage();
  void qtOwnTextsFollowTheLanguage();
  void reportInEnglishFromTheNextRun();
  void everyMenuFollowsTheSwitchAtOnce();
  void settingsFileTheSameInBothLanguages();

 private:
  QTemporaryDir config_;
  std::unique_ptr<TemporaryWorkDir> workDir_;
};

void LanguageTest::initTestCase() {
  RegisterFontSubstitutions();
  // The user's configuration in a folder of the test's own.
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config_.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config_.path());
}

void LanguageTest::init() {
  workDir_ = std::make_unique<TemporaryWorkDir>();
  QSettings(QSettings::NativeFormat, QSettings::UserScope, "vusko2", "vusko2").clear();
  InstallLanguage(Language::Russian);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void LanguageTest::cleanup() {
  InstallLanguage(Language::Russian);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  workDir_.reset();
}

void LanguageTest::switchingPutsEveryTextInEnglishAndBack_data() {
  QTest::addColumn<int>("coreKind");
  QTest::addColumn<int>("converterMode");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("russian");
  QTest::addColumn<QString>("english");
  const struct {
    int core, mode;
    const char* name;
    const char* russian;
    const char* english;
  } rows[] = {
      {1, 1, "Form1", "Расчет обмоток от vusko", "Winding calculator by vusko"},
      {1, 1, "N1", "Вид магнитопровода", "Core shape"},
      {1, 1, "N2", "Кольцо", "Ring"},
      {1, 1, "N3", "Ш образный", "E core"},
      {1, 1, "N4", "П образный", "U core"},
      {1, 1, "N11", "Прямоход однотакт", "Single-ended forward"},
      {1, 1, "N5", "Прямоходовой", "Double-ended (push-pull, bridge)"},
      {1, 1, "N13", "1 обмотка выход- 1 обмотка", "Single primary – single secondary"},
      {1, 1, "N6", "1 обмотка  выход - средняя точка", "Single primary – centre-tapped secondary"},
      {1, 1, "N14", "Средняя точка выход- 1 обмотка", "Centre-tapped primary – single secondary"},
      {1, 1, "N7", "Срелняя точка выход- средн. точка",
       "Centre-tapped primary – centre-tapped secondary"},
      {1, 1, "N12", "Обратноходовой", "Flyback"},
      {1, 1, "N10", "Расчет", "Calculate"},
      {1, 1, "LanguageMenu", "Язык / Language", "Язык / Language"},
      {1, 1, "Label5", "Напряжение первички", "Primary voltage"},
      {1, 1, "Label6", "Напряжение вторички", "Secondary voltage"},
      {1, 1, "Label7", "Витков первички", "Primary turns"},
      {1, 1, "Label8", "Число жил в перв. обмотке", "Primary strands"},
      {1, 1, "Label9", "Число жил во втор. обмотке ", "Secondary strands"},
      {1, 1, "Label10", "Зазор", "Air gap"},
      {1, 1, "Label11", "Проницаемость", "Permeability"},
      {1, 1, "Label12", "Индукция dB", "Flux swing ΔB, T"},
      // Where the pulse is doubled the field is the peak flux density, half the swing; the
      // Russian caption is one for all, the tooltips say which.
      {1, 21, "Label12", "Индукция dB", "Peak flux Bpk, T"},
      {1, 24, "Label12", "Индукция dB", "Peak flux Bpk, T"},
      {1, 3, "Label12", "Индукция dB", "Flux swing ΔB, T"},
      {1, 1, "Edit12/tip", "Размах индукции ΔB за импульс, Тл: от наименьшей до наибольшей",
       "Flux density swing ΔB during the on-time, peak to peak, in tesla"},
      {1, 3, "Label12/tip", "Размах индукции ΔB за импульс, Тл: от наименьшей до наибольшей",
       "Flux density swing ΔB during the on-time, peak to peak, in tesla"},
      {1, 22, "Edit12/tip",
       "Амплитуда индукции Bpk, Тл: сердечник перемагничивается от −Bpk до +Bpk, размах вдвое "
       "больше",
       "Peak flux density Bpk in tesla: the core swings from −Bpk to +Bpk, so the swing ΔB peak "
       "to peak is twice this value"},
      {1, 1, "Label13", "Напр. выброса", "Spike voltage"},
      {1, 1, "Label14", "Максим. ток А", "Max. primary current, A"},
      // The flyback's current field is the average input current.
      {1, 3, "Label14", "Максим. ток А", "Avg. input current, A"},
      {1, 3, "Edit14/tip",
       "Средний ток, потребляемый от источника питания, А: пиковый ток первички расчёт находит "
       "из него",
       "Average current drawn from the supply, A: the calculation finds the peak primary current "
       "from it"},
      {1, 1, "Label15", "Все размеры в ММ", "All dimensions in mm"},
      {1, 1, "Label17", "Расчет", "Calculate"},
      {1, 1, "BitBtn1", "Выход", "Exit"},
      {1, 1, "BitBtn2", "Выход", "Exit"},
      {1, 1, "BitBtn3", "Ввод данных", "Back to input"},
      // The captions the refresh writes, which the report repeats.
      {1, 1, "Label16", "прямоход. однотактный", "Single-ended forward"},
      {1, 22, "Label16", "1 обмотка выход-  средняя точка", "Single pri. – centre-tap sec."},
      {1, 3, "Label16", "Обратноходовой", "Flyback"},
      {1, 0, "Label16", "не введен", "not set"},
      {1, 1, "Label1", "D1 внеш Д.", "D1 outer dia."},
      {1, 1, "Label3", "H Высота ", "H height"},
      {2, 1, "Label2", "H2 Длинна", "H2 length"},
      {3, 1, "Label4", "L2 Толщина", "L2 thickness"},
  };
  for (const auto& row : rows) {
    QTest::addRow("%s %d/%d", row.name, row.core, row.mode)
        << row.core << row.mode << QString::fromLatin1(row.name) << QString::fromUtf8(row.russian)
        << QString::fromUtf8(row.english);
  }
}

void LanguageTest::switchingPutsEveryTextInEnglishAndBack() {
  QFETCH(int, coreKind);
  QFETCH(int, converterMode);
  QFETCH(QString, name);
  QFETCH(QString, russian);
  QFETCH(QString, english);
  ProgramWindow form;
  CoreKind = static_cast<std::uint8_t>(coreKind);
  ConverterMode = static_cast<std::uint8_t>(converterMode);
  form.Timer1Timer();
  const QStringList everyName = {"Form1",   "N1",      "N5",     "N10",     "N2",
                                 "N12",     "Label1",  "Label5", "Label14", "Label16",
                                 "Label17", "BitBtn1", "BitBtn3"};
  const QStringList before = AllTexts(form, everyName);
  QCOMPARE(TextOf(form, name), russian);

  Choose(form, "LanguageEnglish");
  QCOMPARE(TextOf(form, name), english);

  Choose(form, "LanguageRussian");
  QCOMPARE(TextOf(form, name), russian);
  QCOMPARE(AllTexts(form, everyName), before);
}

// Every menu, the added ones among them, changes at once: no Russian text is left in any
// menu after the switch to English, and every one is back after the switch to Russian.
void LanguageTest::everyMenuFollowsTheSwitchAtOnce() {
  ProgramWindow form;
  const QStringList russian = MenuTexts(*form.menuBar());
  QVERIFY(russian.contains(QStringLiteral("Справочник")));
  QVERIFY(russian.contains(QStringLiteral("Сердечник…")));
  Choose(form, "LanguageEnglish");
  const QStringList english = MenuTexts(*form.menuBar());
  QCOMPARE(english.size(), russian.size());
  for (const QString& text : english) QVERIFY2(!HasCyrillic(text), qPrintable(text));
  Choose(form, "LanguageRussian");
  QCOMPARE(MenuTexts(*form.menuBar()), russian);
}

void LanguageTest::choiceIsRememberedAndChecked() {
  {
    ProgramWindow form;
    QVERIFY(form.LanguageRussian->isChecked());
    QVERIFY(!form.LanguageEnglish->isChecked());
    Choose(form, "LanguageEnglish");
    QVERIFY(form.LanguageEnglish->isChecked());
    QVERIFY(!form.LanguageRussian->isChecked());
  }
  QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "vusko2", "vusko2");
  QCOMPARE(settings.value("interface/language").toString(), QStringLiteral("en"));

  // The next start: English from the first frame, the English item checked.
  QCOMPARE(RememberedLanguage(), Language::English);
  InstallLanguage(RememberedLanguage());
  TForm1 next;
  QCOMPARE(next.BitBtn1->text(), QStringLiteral("Exit"));
  QVERIFY(next.LanguageEnglish->isChecked());

  Choose(next, "LanguageRussian");
  QCOMPARE(RememberedLanguage(), Language::Russian);
}

void LanguageTest::firstStartFollowsTheSystemLanguage_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<bool>("english");
  QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << true;
  QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << true;
  QTest::newRow("ru_RU") << QLocale(QLocale::Russian, QLocale::Russia) << false;
  QTest::newRow("uk_UA") << QLocale(QLocale::Ukrainian, QLocale::Ukraine) << false;
  QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << false;
  QTest::newRow("C") << QLocale::c() << false;
}

void LanguageTest::firstStartFollowsTheSystemLanguage() {
  QFETCH(QLocale, locale);
  QFETCH(bool, english);
  QCOMPARE(SystemLanguage(locale), english ? Language::English : Language::Russian);
  // Nothing remembered, or a value this program never writes: the system decides.
  QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "vusko2", "vusko2");
  settings.setValue("interface/language", "de");
  settings.sync();
  QCOMPARE(RememberedLanguage(), SystemLanguage(QLocale::system()));
}

void LanguageTest::qtOwnTextsFollowTheLanguage() {
  // Qt's own Russian texts are installed with Russian and left out with English.
  QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
  ProgramWindow form;
  Choose(form, "LanguageEnglish");
  QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
  Choose(form, "LanguageRussian");
  QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
}

void LanguageTest::reportInEnglishFromTheNextRun() {
  ProgramWindow form;
  CoreKind = 2;
  ConverterMode = 3;
  const QStringList fields = {"60", "60", "10", "10",   "300", "12",  "30",
                              "1",  "1",  "2",  "2000", "0,2", "450", "0,2"};
  FillFields(form, fields);
  form.Timer1Timer();
  MessageBoxWatcher boxes;
  form.N11Click();
  const QStringList russian = ReportLines(form);
  QCOMPARE(russian.first(), QStringLiteral("Режим работы преобразователя: Обратноходовой"));

  // The report shown stays as it was written; the next run writes it in English, with the
  // decimal point and the English captions.
  Choose(form, "LanguageEnglish");
  QCOMPARE(ReportLines(form), russian);
  form.N11Click();
  const QStringList english = ReportLines(form);
  QCOMPARE(english.size(), russian.size());
  QCOMPARE(english.first(), QStringLiteral("Converter: Flyback"));
  QVERIFY(english.contains(QStringLiteral("H1 height = 60 mm")));
  QVERIFY(english.contains(QStringLiteral("Winding breadth = 10.5 cm")));
  QVERIFY(english.contains(QStringLiteral("Off-time = 4.469 µs, duty cycle 0.309")));
  QVERIFY(english.contains(QStringLiteral("Average input current = 0.2 A")));

  Choose(form, "LanguageRussian");
  form.N11Click();
  QCOMPARE(ReportLines(form), russian);
  QCOMPARE(boxes.texts(), QStringList());
}

void LanguageTest::settingsFileTheSameInBothLanguages() {
  const QStringList fields = {"60",  "60,5", "10", "",     "300", "12",  "30",
                              "1.5", "1",    "2",  "2000", "0,2", "450", "Ом"};
  auto saved = [&fields](Language language) {
    TemporaryWorkDir dir;
    InstallLanguage(language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    ProgramWindow form;
    CoreKind = 2;
    ConverterMode = 24;
    FillFields(form, fields);
    form.Timer1Timer();
    MessageBoxWatcher boxes;  // the text in the current field ends the run
    form.N11Click();          // a run in between changes nothing of what is saved
    form.BitBtn1Click();
    return ReadFile(kSettingsFile);
  };
  const QByteArray russian = saved(Language::Russian);
  const QByteArray english = saved(Language::English);
  QVERIFY(!russian.isEmpty());
  QCOMPARE(english, russian);

  // A Russian start reads the English user's file as it was typed.
  InstallLanguage(Language::Russian);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  WriteFile(kSettingsFile, english);
  ProgramWindow form;
  for (int i = 0; i < fields.size(); ++i) {
    QCOMPARE(Field(form, i + 1)->text(), fields[i]);
  }
  QCOMPARE(int(CoreKind), 2);
  QCOMPARE(int(ConverterMode), 24);
}

QTEST_MAIN(LanguageTest)
#include "tform1_language_test.moc"

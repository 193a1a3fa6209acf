// The «Файл» menu: project files opened and saved in the settings file's format, a failed
// open that changes nothing, the recent projects kept across restarts, the project on the
// command line, and the report copied, saved and printed.
#include "files/file_menu.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include "../file_size_limit.h"
#include "field_captions.h"
#include "files/file_dialog_locale.h"
#include "files/recent_projects.h"
#include "files/report_export.h"
#include "form_test_support.h"
#include "preferences.h"
#include "program/program_window.h"
#include "selection.h"
#include "settings_messages.h"
#include "window/font_substitutions.h"
#include "window/interface_language.h"
#include "window/selection_codes.h"

namespace {

// An E core for a flyback converter: a complete report.
const QStringList kFlyback = {"20", "30", "10",  "10",   "300", "12",  "40",
                              "1",  "1",  "0,5", "2000", "0,1", "500", "0,5"};
// Fourteen texts in the order of Edit1 to Edit14, so index 4 is Edit5. The fourth is empty here
// because a ring core has three dimensions, where the E core of kFlyback has four.
const QStringList kRing = {"30", "18", "10", "",     "310", "15", "50",
                           "2",  "1",  "0",  "2000", "0,2", "",   "1"};

// Starts from the window's current settings and replaces the texts alone, so the core and
// converter lines go back into the window as they were. A test picks those by separate clicks.
void SetFields(TForm1& form, const QStringList& texts) {
  SettingsValues values = form.CurrentSettings();
  // QStringList::value gives an empty string past the end of the list, so a short list clears the
  // remaining fields instead of failing an index check.
  for (int i = 0; i < 14; ++i) values.fieldTexts[static_cast<std::size_t>(i)] = texts.value(i);
  form.ApplySettings(values);
}

// Reads through CurrentSettings, the same order SetFields writes, so the result can be compared
// directly with kRing or kFlyback.
QStringList FieldTexts(const TForm1& form) {
  QStringList texts;
  for (const QString& text : form.CurrentSettings().fieldTexts) texts << text;
  return texts;
}

// A calculation as the user starts it, once the view shows the selection.
QStringList Calculate(TForm1& form) {
  // The timer's slot is called by hand, so the view is up to date without running the event loop
  // until the timer fires.
  form.Timer1Timer();
  form.N11Click();
  return ReportLines(form);
}

QAction* Action(const TForm1& form, const char* name) {
  return Child<QAction>(form, name);
}

// Returns the captions without separators, but with the service entries: «Список пуст» or
// «Очистить список» count as texts. Some tests call it for its effect alone, to have the menu
// filled before they trigger an entry.
QStringList RecentMenuTexts(ProgramWindow& form) {
  QMenu* recent = form.fileMenu()->recentMenu();
  // The signal a menu sends just before it opens is sent by hand, so the menu fills itself without
  // a popup taking over the event loop.
  emit recent->aboutToShow();
  QStringList texts;
  for (const QAction* action : recent->actions()) {
    if (!action->isSeparator()) texts << action->text();
  }
  return texts;
}

// On Linux this file lists what is mapped into the process, so a loaded shared library shows up by
// its file name. If the list can't be opened, the answer is false.
bool PrintSupportLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6PrintSupport");
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot of the same name. The whole class runs in one process, so
// globals, the environment and loaded libraries carry over from one test to the next unless init
// or cleanup resets them.
class FileMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  // Runs before every test function and again before every data row, and cleanup follows each of
  // them, also after a failure or a skip.
  void init();
  void cleanup();

  void fileMenuFollowsTheWindowsMenus();
  void savedProjectOpensToTheSameReport();
  void failedOpenChangesNothing_data();
  void failedOpenChangesNothing();
  void failedSaveIsShown();
  void exitWritesOnlyTheWorkingDirectoryFile();
  void recentProjectsSurviveARestart();
  void recentProjectThatIsGoneLeavesTheList();
  void recentNamesShowTheirHiddenCharacters();
  void hostilePreferencesNeverHoldTheWindowUp_data();
  void hostilePreferencesNeverHoldTheWindowUp();
  void commandLineProjectComesAfterTheWorkingDirectoryFile_data();
  void commandLineProjectComesAfterTheWorkingDirectoryFile();
  void copyTakesTheSelectedLinesOrAll();
  void contextMenuCopiesSelectedLines();
  void savedReportInEachFormat_data();
  void savedReportInEachFormat();
  void failedReportSaveLeavesNoFile();
  void reportOnAFullDiskKeepsTheOldFile_data();
  void reportOnAFullDiskKeepsTheOldFile();
  void reportReplacesOnlyARegularFile();
  void twoLineMessagesBreakTheirLines_data();
  void twoLineMessagesBreakTheirLines();
  void documentHoldsTheInputsOfTheRun();
  void documentCaptionsAreTheWindows();
  // Has to stay ahead of printLoadsItsModuleOnFirstUse: both begin with the print library absent
  // from the process, and the second one leaves it loaded.
  void printWithoutAWholeModuleNamesEachFile();
  void printLoadsItsModuleOnFirstUse();
  void fileListsSpeakTheInterfaceLanguage();
  void windowAndToolSaveAlike();

 private:
  // Lives as long as the test object, because the environment points into it from initTestCase on.
  // What the tests put there is removed by cleanup.
  QTemporaryDir settingsDir_;
  // Held by pointer so that cleanup can end one directory and init can begin a new one for the
  // next test or data row.
  std::unique_ptr<TemporaryWorkDir> workDir_;
};

// The variable is set once and stays for the whole run. The report tool started in
// windowAndToolSaveAlike inherits it too, since QProcess passes on the environment of its parent.
void FileMenuTest::initTestCase() {
  RegisterFontSubstitutions();
  // Preferences in a folder of the test's own.
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsDir_.path()));
}

void FileMenuTest::init() {
  workDir_ = std::make_unique<TemporaryWorkDir>();
  ClearRecentProjects();
  // The selected core and converter are globals, not members of the window, so a choice made by
  // one test would otherwise be there when the next one builds its window.
  CoreKind = kCoreRing;
  ConverterMode = kModeSingleEnded;
}

void FileMenuTest::cleanup() {
  workDir_.reset();
  // The handler set in hostilePreferencesNeverHoldTheWindowUp refers to a list local to that
  // function. It has to go before anything reports a problem again, or the call would reach a
  // destroyed object.
  SetPreferencesProblemHandler({});
  ResetPreferencesProblems();
  // The read-only row leaves this folder at mode 0500, in which no entry can be deleted, so the
  // owner's rights come back before the removal. Where the folder does not exist, chmod fails and
  // its result is ignored.
  const QString folder = QFileInfo(PreferencesPath()).absolutePath();
  ::chmod(QFile::encodeName(folder).constData(), 0700);
  QDir(folder).removeRecursively();
}

void FileMenuTest::fileMenuFollowsTheWindowsMenus() {
  ProgramWindow form;
  // After the window's own five menus.
  const QList<QAction*> bar = form.menuBar()->actions();
  const QAction* file = form.fileMenu()->menu()->menuAction();
  // indexOf gives -1 for an action that is not in the bar, so this one comparison checks both that
  // the menu is there and that at least five entries precede it.
  QVERIFY(bar.indexOf(file) >= 5);
  QCOMPARE(file->objectName(), QStringLiteral("FileMenu"));
  QCOMPARE(file->text(), QStringLiteral("Файл"));
  // Separators are written as "-", so the comparison covers the grouping of the items as well as
  // their order.
  QStringList items;
  for (const QAction* action : form.fileMenu()->menu()->actions()) {
    items << (action->isSeparator() ? QStringLiteral("-") : action->text());
  }
  // The parentheses around the list are needed: without them the preprocessor would split it at
  // its commas into further macro arguments.
  QCOMPARE(items, (QStringList{"Открыть проект…", "Сохранить проект как…", "Последние проекты", "-",
                               "Копировать отчет", "Сохранить отчет…", "Печать…", "-", "Справочник",
                               "Потери и нагрев", "Подбор сердечника…", "-", "Язык / Language"}));
  QCOMPARE(Action(form, "SaveProjectAs")->shortcut(),
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));

  // The report's actions wait for a report.
  for (const char* name : {"CopyReport", "SaveReport", "PrintReport"}) {
    QVERIFY2(!Action(form, name)->isEnabled(), name);
  }
  // No fields are filled first, so a run on the window's starting values must already be enough to
  // enable all three actions.
  Calculate(form);
  for (const char* name : {"CopyReport", "SaveReport", "PrintReport"}) {
    QVERIFY2(Action(form, name)->isEnabled(), name);
  }
}

// Saves one design, replaces it in the window by another, opens the saved one and calculates
// again. The two reports must agree line for line, which shows that the file carries everything
// the calculation depends on.
void FileMenuTest::savedProjectOpensToTheSameReport() {
  const QString project = QDir(workDir_->path()).filePath("design.pelnora");
  ProgramWindow form;
  SetFields(form, kFlyback);
  form.N3Click();
  form.N12Click();
  const QStringList report = Calculate(form);
  // Fixes the length of the full report, so that the comparison at the end can't pass on two
  // equally short or empty ones.
  QCOMPARE(report.size(), 36);

  // Replacing this function answers the file dialog's question directly, so no modal dialog opens
  // and waits. The lambda refers to the local path, which is declared before the window and
  // therefore outlives it.
  form.fileMenu()->askSavePath = [&] { return project; };
  Action(form, "SaveProjectAs")->trigger();
  // The last two arguments are the core and converter lines of the file: 2 and 3, the values the
  // globals are checked against after the reopening.
  QCOMPARE(ReadFile(project), SettingsBytes(kFlyback, "2", "3"));

  // Another design in the window, then the saved one again.
  SetFields(form, kRing);
  form.N2Click();
  form.N9Click();
  Calculate(form);
  form.fileMenu()->askOpenPath = [&] { return project; };
  Action(form, "OpenProject")->trigger();
  QCOMPARE(FieldTexts(form), kFlyback);
  QCOMPARE(int(CoreKind), 2);
  QCOMPARE(int(ConverterMode), 3);
  QVERIFY(!Shown(form.GroupBox1));  // the old report no longer belongs to the fields
  // The lines are calculated afresh from the opened values; the report that was in the window
  // belonged to the other design.
  QCOMPARE(Calculate(form), report);
  // Only the exit buttons write the working directory's settings file.
  QVERIFY(!QFile::exists(kSettingsFile));
}

// The first bytes of a PNG picture, NULs among them.
constexpr char kPngStart[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x02";

void FileMenuTest::failedOpenChangesNothing_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("bytes");  // empty: no file of that name is made
  QTest::addColumn<bool>("notAProject");  // the message says the file is no project

  QTest::newRow("no such file") << "missing.pelnora" << QByteArray() << false;
  QTest::newRow("a folder") << "folder.pelnora" << QByteArray() << false;
  // The file has 14 field lines, one for the core and one for the converter, 16 in all. With an
  // empty converter text the last line consists of its two-byte ending, so cutting two bytes
  // leaves fifteen.
  QTest::newRow("fifteen lines") << "short.pelnora" << SettingsBytes(kRing, "2", "").chopped(2)
                                 << true;
  QTest::newRow("one line") << "one.pelnora" << QByteArray("40\r\n") << true;
  // The length is given because a QByteArray made from a plain pointer would stop at the first
  // NUL, after 8 bytes. The 1 subtracted is the terminator the compiler adds to the literal.
  QTest::newRow("binary") << "picture.pelnora" << QByteArray(kPngStart, sizeof kPngStart - 1)
                          << true;
  QTest::newRow("core line not a number")
      << "bad.pelnora" << SettingsBytes(kRing, "three", "21") << true;
  QTest::newRow("mode line not a number")
      << "bad.pelnora" << SettingsBytes(kRing, "2", "x") << true;
  // More than sixteen lines of fields can hold: refused before it is read.
  QStringList huge = kRing;
  // The first field alone takes 1024 × 1024 = 1048576 characters, so the file passes a megabyte
  // whatever its other lines add.
  huge[0] = QString(1024 * 1024, QLatin1Char('1'));
  QTest::newRow("over a megabyte") << "huge.pelnora" << SettingsBytes(huge, "1", "1") << true;
}

// Sets up a complete state first (fields, both selections, a shown report and a recent list with
// one entry) and then compares every part of it after the open has failed.
void FileMenuTest::failedOpenChangesNothing() {
  QFETCH(QString, name);
  QFETCH(QByteArray, bytes);
  QFETCH(bool, notAProject);
  // The folder row has no bytes, so a folder takes the name instead of a file. The missing row
  // matches neither condition and leaves nothing under its name.
  if (name.startsWith("folder")) QVERIFY(QDir().mkdir(name));
  if (!bytes.isEmpty()) WriteFile(name, bytes);

  ProgramWindow form;
  SetFields(form, kFlyback);
  form.N3Click();
  form.N12Click();
  const QStringList report = Calculate(form);
  // With an entry already on the list, the comparison at the end notices both a failed project
  // that was added and an old entry that was lost.
  NoteRecentProject(QStringLiteral("other.pelnora"));
  const QStringList recent = RecentProjects();

  MessageBoxWatcher boxes;
  QVERIFY(!form.fileMenu()->OpenProject(name));
  QCOMPARE(boxes.texts().size(), 1);
  const QString text = boxes.texts().front();
  QVERIFY2(text.contains(name), qPrintable(text));
  // A project is not called the settings file, and a file that is none is said to be none.
  QVERIFY2(!text.contains("Файл настроек") && !text.contains("файл настроек"), qPrintable(text));
  if (notAProject) QVERIFY2(text.contains("Это не файл проекта"), qPrintable(text));
  QCOMPARE(FieldTexts(form), kFlyback);
  QCOMPARE(int(CoreKind), 2);
  QCOMPARE(int(ConverterMode), 3);
  // A successful open hides this panel, as savedProjectOpensToTheSameReport checks. After a
  // failure the fields still belong to the report, so it has to stay.
  QVERIFY(Shown(form.GroupBox1));
  QCOMPARE(ReportLines(form), report);
  QCOMPARE(RecentProjects(), recent);
}

// Saving does not make a missing folder. The call returns false with one message naming the file,
// and the name stays off the recent list, which init had emptied.
void FileMenuTest::failedSaveIsShown() {
  ProgramWindow form;
  SetFields(form, kRing);
  MessageBoxWatcher boxes;
  QVERIFY(!form.fileMenu()->SaveProject(QStringLiteral("no-such-folder/design.pelnora")));
  QCOMPARE(boxes.texts().size(), 1);
  QVERIFY(boxes.texts().front().contains("design.pelnora"));
  QVERIFY(RecentProjects().isEmpty());
}

void FileMenuTest::exitWritesOnlyTheWorkingDirectoryFile() {
  const QString project = QStringLiteral("design.pelnora");
  WriteFile(project, SettingsBytes(kRing, "1", "21"));
  ProgramWindow form;
  QVERIFY(form.fileMenu()->OpenProject(project));
  // Changed after the open, so the two files must differ in one line: the settings file written on
  // exit has 220 at index 4, while the project keeps its 310.
  form.Edit5->setText(QStringLiteral("220"));
  form.BitBtn1->click();
  QStringList saved = kRing;
  saved[4] = QStringLiteral("220");
  QCOMPARE(ReadFile(kSettingsFile), SettingsBytes(saved, "1", "21"));
  QCOMPARE(ReadFile(project), SettingsBytes(kRing, "1", "21"));
}

void FileMenuTest::recentProjectsSurviveARestart() {
  const QDir dir(workDir_->path());
  {
    // This window is destroyed at the end of the block, before the next one is built. The second
    // window therefore can't take the list over from the first and has to get it from what was
    // remembered.
    ProgramWindow form;
    QCOMPARE(RecentMenuTexts(form), QStringList{"Список пуст"});
    SetFields(form, kRing);
    // Newest first, the three saves give d, "b & c", a. Opening a again moves it to the front
    // without a second entry, hence a, d, "b & c" in the menu below. There "&1" marks the digit as
    // the access key, and the ampersand of the name is doubled so that it is shown as a character.
    for (const char* name : {"a.pelnora", "b & c.pelnora", "d.pelnora"}) {
      QVERIFY(form.fileMenu()->SaveProject(dir.filePath(name)));
    }
    QVERIFY(form.fileMenu()->OpenProject(dir.filePath("a.pelnora")));  // to the front again
  }
  ProgramWindow form;
  QCOMPARE(RecentMenuTexts(form),
           (QStringList{"&1 a.pelnora", "&2 d.pelnora", "&3 b && c.pelnora", "Очистить список"}));
  QCOMPARE(RecentProjects().front(), dir.filePath("a.pelnora"));

  // An entry opens its project.
  SetFields(form, kFlyback);
  // Position 1 is d.pelnora, counted from zero. Opening it through the menu also moves it to the
  // front of the list.
  form.fileMenu()->recentMenu()->actions().at(1)->trigger();
  QCOMPARE(FieldTexts(form), kRing);
  QCOMPARE(RecentProjects().front(), dir.filePath("d.pelnora"));

  // The oldest go beyond the limit; the list can be cleared.
  for (int i = 0; i < kMaxRecentProjects + 2; ++i) {
    NoteRecentProject(dir.filePath(QStringLiteral("p%1.pelnora").arg(i)));
  }
  QCOMPARE(RecentProjects().size(), kMaxRecentProjects);
  QCOMPARE(RecentProjects().front(),
           dir.filePath(QStringLiteral("p%1.pelnora").arg(kMaxRecentProjects + 1)));
  // The projects were noted past the menu, so it is filled again before its clearing action is
  // looked up and triggered.
  RecentMenuTexts(form);
  Child<QAction>(*form.fileMenu()->recentMenu(), "ClearRecentProjects")->trigger();
  QVERIFY(RecentProjects().isEmpty());
}

void FileMenuTest::recentProjectThatIsGoneLeavesTheList() {
  const QString gone = QDir(workDir_->path()).filePath("gone.pelnora");
  const QString kept = QDir(workDir_->path()).filePath("kept.pelnora");
  WriteFile(kept, SettingsBytes(kRing, "1", "x"));  // does not load, but is there
  NoteRecentProject(gone);
  NoteRecentProject(kept);
  ProgramWindow form;
  RecentMenuTexts(form);
  MessageBoxWatcher boxes;
  // The last one noted stands first, so these are kept and then gone. Both fail to open and give a
  // message, but only the missing file leaves the list: a file that exists may be repaired and
  // opened later.
  for (QAction* entry : form.fileMenu()->recentMenu()->actions().mid(0, 2)) entry->trigger();
  QCOMPARE(boxes.texts().size(), 2);
  QCOMPARE(RecentProjects(), QStringList{kept});
}

// A folder on the list goes when chosen, and the message says what it is.
void FileMenuTest::recentNamesShowTheirHiddenCharacters() {
  const QDir dir(workDir_->path());
  // U+202E makes the text after it run from right to left, so on screen the name would seem to end
  // differently from what it is. The menu shows the code point in its place, while the stored path
  // keeps the real character, as the last comparison checks.
  const QString reversed = dir.filePath(QStringLiteral("abc\u202Etxt.pelnora"));
  const QString folder = dir.filePath(QStringLiteral("folder.pelnora"));
  WriteFile(reversed, SettingsBytes(kRing, "1", "1"));
  QVERIFY(dir.mkdir(QStringLiteral("folder.pelnora")));
  NoteRecentProject(folder);
  NoteRecentProject(reversed);
  ProgramWindow form;
  QCOMPARE(RecentMenuTexts(form),
           (QStringList{"&1 abc‹U+202E›txt.pelnora", "&2 folder.pelnora", "Очистить список"}));
  MessageBoxWatcher boxes;
  // The folder was noted before the file, so it is the second entry, at position 1.
  form.fileMenu()->recentMenu()->actions().at(1)->trigger();
  QCOMPARE(boxes.texts().size(), 1);
  QVERIFY2(boxes.texts().front().contains("папка"), qPrintable(boxes.texts().front()));
  QCOMPARE(RecentProjects(), QStringList{reversed});
}

// Whatever lies in place of the preferences, the window comes up at once, the recent list
// holds at most eight, saving a project works, and one message says what is not remembered.
void FileMenuTest::hostilePreferencesNeverHoldTheWindowUp_data() {
  QTest::addColumn<QString>("hostile");
  // Whether a message is expected. The long list is an ordinary readable file and costs nothing
  // that should be remembered, so that row stays silent.
  QTest::addColumn<bool>("told");
  QTest::newRow("file is a pipe") << "pipe" << true;
  QTest::newRow("lock is a folder") << "lock folder" << true;
  QTest::newRow("folder is read-only") << "read-only" << true;
  QTest::newRow("ten thousand entries") << "many" << false;
}

void FileMenuTest::hostilePreferencesNeverHoldTheWindowUp() {
  QFETCH(QString, hostile);
  QFETCH(bool, told);
  const QString folder = QFileInfo(PreferencesPath()).absolutePath();
  QVERIFY(QDir().mkpath(folder));
  // Ten thousand entries, as another program may leave them.
  QByteArray ini = "[General]\nRecentProjects=";
  // Builds one comma-separated value, /p0 to /p9999; the separator goes in front of each entry but
  // the first.
  for (int i = 0; i < 10000; ++i) ini += (i > 0 ? ", /p" : "/p") + QByteArray::number(i);
  WriteFile(PreferencesPath(), ini + "\n");
  const QByteArray file = QFile::encodeName(PreferencesPath());
  // Opening a pipe for reading waits until somebody opens it for writing, and here nobody does.
  // The ordinary file has to go first, because mkfifo fails on a name that is taken.
  if (hostile == "pipe") QVERIFY(QFile::remove(PreferencesPath()) && ::mkfifo(file, 0600) == 0);
  // A folder stands where the lock file would be made, so the lock can't be created under that
  // name.
  if (hostile == "lock folder") QVERIFY(QDir().mkdir(PreferencesPath() + ".lock"));
  if (hostile == "read-only") {
    // Permission bits do not hold the super-user back, so the writes would succeed and the
    // expected message would not come. The skip covers this row alone.
    if (geteuid() == 0) QSKIP("the super-user writes into any folder");
    // Mode 0500 lets the owner list the folder and read its files, but not create, rename or
    // delete anything in it.
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0500) == 0);
  }
  QStringList messages;
  // Forgets earlier problems before the new handler is set, so the list counts what happens from
  // here on.
  ResetPreferencesProblems();
  SetPreferencesProblemHandler([&messages](const QString& message) { messages << message; });

  // Not a measure of speed: a wait on a pipe or a lock would be for ever.
  QElapsedTimer timer;
  timer.start();
  RememberedLanguage();
  {
    ProgramWindow form;
    // One more than the limit, for the clearing entry that follows the projects.
    QVERIFY(RecentMenuTexts(form).size() <= kMaxRecentProjects + 1);
    SetFields(form, kRing);
    QVERIFY(form.fileMenu()->SaveProject(QStringLiteral("design.pelnora")));
    RememberLanguage(Language::Russian);
    // The second save and the language in between give the preferences further chances to fail,
    // yet the count below still allows a single message.
    QVERIFY(form.fileMenu()->SaveProject(QStringLiteral("design.pelnora")));
  }
  QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
  QCOMPARE(messages.size(), told ? 1 : 0);
  QVERIFY(RecentProjects().size() <= kMaxRecentProjects);
}

void FileMenuTest::commandLineProjectComesAfterTheWorkingDirectoryFile_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QStringList>("fields");
  QTest::addColumn<int>("messages");

  // The first argument is the program's own name, so this list holds no project and the fields
  // come from the working directory's file.
  QTest::newRow("no project") << QStringList{"vusko2"} << kRing << 0;
  QTest::newRow("a project") << QStringList{"vusko2", "design.pelnora"} << kFlyback << 0;
  // An argument that begins with a dash is passed over, and the next one is taken as the project.
  QTest::newRow("after an option")
      << QStringList{"vusko2", "-reverse", "design.pelnora"} << kFlyback << 0;
  // The failed open costs one message and leaves the fields that the working directory's file had
  // filled.
  QTest::newRow("missing project") << QStringList{"vusko2", "missing.pelnora"} << kRing << 1;
}

void FileMenuTest::commandLineProjectComesAfterTheWorkingDirectoryFile() {
  QFETCH(QStringList, arguments);
  QFETCH(QStringList, fields);
  QFETCH(int, messages);
  // Both files have to be there before the window is built, since it reads the settings file by
  // itself as it starts; the row without a project relies on that.
  WriteFile(kSettingsFile, SettingsBytes(kRing, "1", "1"));
  WriteFile("design.pelnora", SettingsBytes(kFlyback, "2", "3"));
  // Made before the window, so a message raised while the window starts would be counted too.
  MessageBoxWatcher boxes;
  ProgramWindow form;
  OpenProjectFromArguments(*form.fileMenu(), arguments);
  QCOMPARE(FieldTexts(form), fields);
  QCOMPARE(boxes.texts().size(), messages);
}

void FileMenuTest::copyTakesTheSelectedLinesOrAll() {
  ProgramWindow form;
  form.show();
  // Key presses and focus need an active window, so the test waits for it before using the
  // keyboard.
  QVERIFY(QTest::qWaitForWindowActive(&form));
  SetFields(form, kFlyback);
  form.N3Click();
  form.N12Click();
  const QStringList report = Calculate(form);
  QClipboard* clipboard = QGuiApplication::clipboard();
  const QString all = report.join('\n') + '\n';

  // In the list: Ctrl+C copies the selected lines in the report's order, or all of them.
  form.ListBox1->setFocus();
  form.ListBox1->item(3)->setSelected(true);
  form.ListBox1->item(1)->setSelected(true);
  QTest::keyClick(form.ListBox1, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(clipboard->text(), report[1] + '\n' + report[3] + '\n');
  form.ListBox1->clearSelection();
  QTest::keyClick(form.ListBox1, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(clipboard->text(), all);
  // For a document, the lines come in their colour as well.
  QVERIFY(clipboard->mimeData()->html().contains("#ff0000"));

  // A field copies its own text; the menu item copies the whole report.
  form.BitBtn3Click();
  form.Edit5->setFocus();
  form.Edit5->selectAll();
  QTest::keyClick(form.Edit5, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(clipboard->text(), QStringLiteral("300"));
  Action(form, "CopyReport")->trigger();
  QCOMPARE(clipboard->text(), all);
}

void FileMenuTest::contextMenuCopiesSelectedLines() {
  ProgramWindow form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  SetFields(form, kRing);
  const QStringList report = Calculate(form);
  form.ListBox1->item(2)->setSelected(true);

  QStringList items;
  // The menu runs an event loop of its own inside the emit below, so the test can reach it only
  // from a timer started beforehand.
  QTimer::singleShot(100, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    for (QAction* action : menu->actions()) {
      items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    menu->actions().front()->trigger();
    // Triggering an action from code does not close the menu. Without this the emit below would
    // not return.
    menu->close();
  });
  emit form.ListBox1->customContextMenuRequested(QPoint(10, 10));
  QCOMPARE(items, (QStringList{"Копировать выделенные строки", "Копировать все строки", "-",
                               "Сохранить отчет…", "Печать…"}));
  QCOMPARE(QGuiApplication::clipboard()->text(), report[2] + '\n');
}

void FileMenuTest::savedReportInEachFormat_data() {
  QTest::addColumn<QString>("name");
  // The format travels as an int and is cast back to the enumeration in the tests that use these
  // rows.
  QTest::addColumn<int>("format");
  QTest::addColumn<QByteArray>("begins");

  // The beginning is left empty because the text format is compared byte for byte instead.
  QTest::newRow("text") << "report.txt" << int(ReportExport::Format::Text) << QByteArray();
  QTest::newRow("html") << "report.html" << int(ReportExport::Format::Html)
                        << QByteArray("<!DOCTYPE html>");
  QTest::newRow("pdf") << "report.pdf" << int(ReportExport::Format::Pdf) << QByteArray("%PDF-");
  QTest::newRow("json") << "report.json" << int(ReportExport::Format::Json) << QByteArray("{");
}

void FileMenuTest::savedReportInEachFormat() {
  QFETCH(QString, name);
  QFETCH(int, format);
  QFETCH(QByteArray, begins);
  ProgramWindow form;
  SetFields(form, kRing);
  const QStringList report = Calculate(form);

  // Stands in for the save dialog and returns the name together with the format, so the format
  // comes from the row and is not worked out from the suffix.
  form.fileMenu()->reportExport()->askReportPath = [&] {
    return std::optional(std::pair(name, ReportExport::Format(format)));
  };
  Action(form, "SaveReport")->trigger();
  const QByteArray bytes = ReadFile(name);
  if (ReportExport::Format(format) == ReportExport::Format::Text) {
    QCOMPARE(bytes, (report.join('\n') + '\n').toUtf8());
  } else {
    QVERIFY2(bytes.startsWith(begins), bytes.left(20).constData());
  }
  if (ReportExport::Format(format) == ReportExport::Format::Html) {
    const QString html = QString::fromUtf8(bytes);
    // The lines are escaped before the search, because signs such as < and & stand in the page as
    // entities.
    for (const QString& line : report)
      QVERIFY2(html.contains(line.toHtmlEscaped()), qPrintable(line));
    QVERIFY(html.contains("color: #000080"));
    // The picture is written into the page itself, so the saved report needs no image file beside
    // it.
    QVERIFY(html.contains("data:image/svg+xml;base64,"));
  }
}

void FileMenuTest::failedReportSaveLeavesNoFile() {
  ProgramWindow form;
  SetFields(form, kRing);
  Calculate(form);
  MessageBoxWatcher boxes;
  QVERIFY(!form.fileMenu()->reportExport()->SaveReport("no-such-folder/report.pdf",
                                                       ReportExport::Format::Pdf));
  QCOMPARE(boxes.texts().size(), 1);
  QVERIFY(boxes.texts().front().contains("report.pdf"));
  // The save must not create the missing folder on its way to failing.
  QVERIFY(!QFile::exists("no-such-folder"));
}

void FileMenuTest::reportOnAFullDiskKeepsTheOldFile_data() {
  // Takes over the same four rows. The column with the expected beginning stays unread here, since
  // the new report is not completed.
  savedReportInEachFormat_data();
}

// The disk fills while the report is written over an earlier one: the message says so and
// the earlier report stays whole.
void FileMenuTest::reportOnAFullDiskKeepsTheOldFile() {
  QFETCH(QString, name);
  QFETCH(int, format);
  ProgramWindow form;
  SetFields(form, kRing);
  Calculate(form);
  // Written before the limit is set, since its 300 bytes are themselves above the 200 allowed in
  // the block below.
  const QByteArray old(300, 'o');
  WriteFile(name, old);
  MessageBoxWatcher boxes;
  {
    // While this object lives, no file can grow past 200 bytes, and a write beyond that fails with
    // EFBIG, the reason looked for in the message. The limit ends with the block, before the
    // checks.
    const FileSizeLimit full(200);
    QVERIFY(!form.fileMenu()->reportExport()->SaveReport(name, ReportExport::Format(format)));
  }
  QCOMPARE(boxes.texts().size(), 1);
  QVERIFY2(boxes.texts().front().contains(name), qPrintable(boxes.texts().front()));
  QVERIFY2(boxes.texts().front().contains(SystemReason(EFBIG)), qPrintable(boxes.texts().front()));
  QCOMPARE(ReadFile(name), old);
  // The filter keeps every name that contains the report's, hidden ones included, so a partly
  // written temporary file named after the report would show up as a second entry.
  QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden).filter(name), QStringList{name});
}

// A pipe, a folder or a link to a device keeps its place: the report is not written there.
void FileMenuTest::reportReplacesOnlyARegularFile() {
  // Opening a pipe for writing waits for a reader, so the refusal has to come before the file is
  // opened or the test would hang here.
  QVERIFY(::mkfifo("pipe.txt", 0600) == 0);
  QVERIFY(QDir().mkdir("folder.txt"));
  // Written through the link, the report would vanish into the device without an error; replaced
  // by name, the link itself would be lost.
  QVERIFY(QFile::link("/dev/null", "device.txt"));
  ProgramWindow form;
  SetFields(form, kRing);
  Calculate(form);
  for (const char* name : {"pipe.txt", "folder.txt", "device.txt"}) {
    const QFileInfo before(name);
    MessageBoxWatcher boxes;
    QVERIFY(!form.fileMenu()->reportExport()->SaveReport(name, ReportExport::Format::Text));
    QCOMPARE(boxes.texts().size(), 1);
    QVERIFY2(boxes.texts().front().contains("не обычный файл"), qPrintable(boxes.texts().front()));
    const QFileInfo after(name);
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.isDir(), before.isDir());
  }
  // The pipe needs a check of its own: it is neither a link nor a folder, and neither is a regular
  // file put in its place, so the comparisons in the loop can't tell the two apart.
  QVERIFY(!QFileInfo("pipe.txt").isFile());
}

void FileMenuTest::twoLineMessagesBreakTheirLines_data() {
  QTest::addColumn<QString>("action");
  QTest::addColumn<QString>("name");  // of the file the message names
  const struct {
    const char* action;
    const char* name;
  } rows[] = {
      {"open", "missing.pelnora"},
      {"open recent", "gone.pelnora"},
      {"save project", "no-such-folder/design.pelnora"},
      {"save report", "no-such-folder/report.txt"},
  };
  // Four actions with two names each make eight rows. Every name has one dot, so the odd form of
  // missing.pelnora is "missing", a line break, U+202E and then ".pelnora".
  for (const auto& row : rows) {
    QTest::addRow("%s", row.action) << row.action << row.name;
    // A line break and a direction mark in the name are the name's: shown as code points.
    QTest::addRow("%s, odd name", row.action)
        << row.action << QString::fromUtf8(row.name).replace(".", "\n\u202E.");
  }
}

// The program's own messages of two lines show two lines; only the texts from outside in
// them (the file's name, the system's reason) have their odd characters made visible.
void FileMenuTest::twoLineMessagesBreakTheirLines() {
  QFETCH(QString, action);
  QFETCH(QString, name);
  ProgramWindow form;
  SetFields(form, kRing);
  Calculate(form);
  MessageBoxWatcher boxes;
  if (action == "open") {
    form.fileMenu()->OpenProject(name);
  } else if (action == "open recent") {
    // The name is made absolute, then the menu is filled and its first entry triggered: the
    // project just noted stands at the top.
    NoteRecentProject(QDir::current().absoluteFilePath(name));
    RecentMenuTexts(form);
    form.fileMenu()->recentMenu()->actions().first()->trigger();
  } else if (action == "save project") {
    form.fileMenu()->SaveProject(name);
  } else {
    form.fileMenu()->reportExport()->SaveReport(name, ReportExport::Format::Text);
  }
  QCOMPARE(boxes.texts().size(), 1);
  const QString text = boxes.texts().front();
  // One break in all is the program's own, between its two lines. If the break in an odd name came
  // through as it is, there would be two or more.
  QCOMPARE(text.count('\n'), 1);
  const bool oddName = name.contains('\n');
  // Checked in both directions: an odd name must show its code points, and a plain name must not
  // gain any.
  QCOMPARE(text.contains(QStringLiteral("‹U+000A›")), oddName);
  QCOMPARE(text.contains(QStringLiteral("‹U+202E›")), oddName);
  QVERIFY(!text.contains(QChar(0x202E)));
}

// Changes a field and the core after the calculation, then asks for the document. It must still
// hold 300 and the E core, because it describes the run and not the present state of the window.
void FileMenuTest::documentHoldsTheInputsOfTheRun() {
  ProgramWindow form;
  SetFields(form, kFlyback);
  form.N3Click();
  form.N12Click();
  QVERIFY(form.fileMenu()->SaveProject(QStringLiteral("design.pelnora")));
  const QStringList report = Calculate(form);
  form.Edit5->setText(QStringLiteral("999"));  // after the run
  form.N2Click();

  const ReportDocument document = form.fileMenu()->reportExport()->Document();
  QCOMPARE(document.projectName, QStringLiteral("design.pelnora"));
  QCOMPARE(document.lines, report);
  QCOMPARE(document.color, ReportColor::Red);
  QCOMPARE(document.core, std::optional(Picture::ECore));
  QCOMPARE(document.schematic, std::optional(Picture::Mode3));
  QCOMPARE(int(document.inputs.size()), 14);
  QCOMPARE(document.inputs[0].caption, QStringLiteral("H1 Высота"));
  QCOMPARE(document.inputs[4].caption, QStringLiteral("Напряжение первички"));
  QCOMPARE(document.inputs[4].value, QStringLiteral("300"));
  QCOMPARE(document.inputs[4].unit, QStringLiteral("В"));

  // The loss analysis, when its window holds one, follows the report.
  form.fileMenu()->reportExport()->analysisRows = [] {
    RowValue loss{RowValue::Type::Number, 1.5, false, {}, std::nullopt, std::nullopt};
    return std::vector<AnalysisRow>{
        {"core_loss_w", {"Потери в сердечнике", "Core loss"}, {"Вт", "W"}, 1, loss}};
  };
  const ReportDocument withAnalysis = form.fileMenu()->reportExport()->Document();
  QCOMPARE(int(withAnalysis.sections.size()), 1);
  // The row carries its texts in Russian and English, and the document takes the Russian unit to
  // match the window's language.
  QCOMPARE(withAnalysis.sections[0].rows[0].unit, QStringLiteral("Вт"));
}

// The document names the inputs as the window's labels do.
void FileMenuTest::documentCaptionsAreTheWindows() {
  ProgramWindow form;
  // Starts at 5 because the captions of the first four fields are dimensions that depend on the
  // core, for example «H1 Высота» for an E core.
  for (int field = 5; field <= 14; ++field) {
    const auto* label = Child<QLabel>(form, QStringLiteral("Label%1").arg(field).toLatin1());
    const std::string_view caption = FieldCaption(field, Language::Russian);
    // A string_view need not end in a zero byte, so its length is passed along with the pointer.
    QCOMPARE(QString::fromUtf8(caption.data(), qsizetype(caption.size())), label->text().trimmed());
  }
}

// Before the module is loaded: a copy cut short is refused, not loaded, and the message
// names each file tried with its reason, each on a line of its own.
void FileMenuTest::printWithoutAWholeModuleNamesEachFile() {
  ProgramWindow form;
  SetFields(form, kRing);
  Calculate(form);
  QTemporaryDir cut;
  QTemporaryDir none;
  // The first 4096 bytes of the real module: the start looks right, but the rest is missing.
  // Mapping such a library can end the process with a bus error when a missing part is touched, so
  // it has to be refused beforehand.
  WriteFile(cut.filePath("libvusko2_print.so"),
            ReadFile(QStringLiteral(VUSKO2_TEST_PRINT_MODULE)).left(4096));
  // Replaces the folders searched. One holds the cut copy and the other nothing, and the lines of
  // the message follow this order.
  form.fileMenu()->reportExport()->printModuleFolders = {cut.path(), none.path()};
  MessageBoxWatcher boxes;
  Action(form, "PrintReport")->trigger();
  QCOMPARE(boxes.texts().size(), 1);
  const QStringList lines = boxes.texts().front().split('\n');
  // One heading and one line for each of the two folders.
  QCOMPARE(lines.size(), 3);
  QCOMPARE(lines[0], QStringLiteral("Печать недоступна: модуль печати не загружен."));
  QVERIFY2(lines[1].startsWith("«" + cut.filePath("libvusko2_print.so") + "»: файл обрезан"),
           qPrintable(lines[1]));
  QCOMPARE(lines[2], "«" + none.filePath("libvusko2_print.so") + "»: нет такого файла");
  QVERIFY(!PrintSupportLoaded());
}

void FileMenuTest::printLoadsItsModuleOnFirstUse() {
  ProgramWindow form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  // Holds only if nothing earlier in this process has loaded the print library; the last check
  // then shows that printing did it.
  QVERIFY(!PrintSupportLoaded());
  SetFields(form, kRing);
  Calculate(form);

  bool previewShown = false;
  bool fitsWidth = false;
  QString zoomText;
  // The preview is modal, so the trigger below does not return until it closes. The timer keeps
  // looking from inside the preview's event loop, reads what it needs and closes it.
  QTimer poll;
  poll.setInterval(50);
  connect(&poll, &QTimer::timeout, [&] {
    auto* preview = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // Modal windows other than the preview are left alone, and so are the ticks before it appears.
    if (!preview || preview->objectName() != "PrintPreview") return;
    previewShown = true;
    // The page opens as wide as the dialog, not shrunk to fit its height.
    const auto* fitWidth = preview->findChild<QAction*>("fitWidthAction");
    fitsWidth = fitWidth && fitWidth->isChecked();
    if (const auto* zoom = preview->findChild<QComboBox*>()) zoomText = zoom->currentText();
    preview->reject();
  });
  poll.start();
  MessageBoxWatcher boxes;
  Action(form, "PrintReport")->trigger();
  // Without this check, a preview that did not open would leave the other variables at their
  // starting values, and the failure would point at the zoom.
  QVERIFY(previewShown);
  QVERIFY(fitsWidth);
  // Fitting the whole A4 page into this screen's height would give about 40 %.
  QVERIFY2(QString(zoomText).remove('%').toDouble() >= 60, qPrintable(zoomText));
  QVERIFY(boxes.texts().isEmpty());
  QVERIFY(PrintSupportLoaded());
}

// After a switch of language the file dialogs list sizes and dates as the new language
// writes them, whatever the operating system's regional format.
void FileMenuTest::fileListsSpeakTheInterfaceLanguage() {
  QFile file(QDir(workDir_->path()).filePath("design.pelnora"));
  QVERIFY(file.open(QIODevice::WriteOnly));
  // 3000 bytes are more than a kilobyte, so the size is shown in a larger unit with decimals, and
  // the separator under test appears.
  file.write(QByteArray(3000, 'x'));
  file.close();
  QFileSystemModel files;
  // The model reads folders in a thread of its own. The spy is connected before the path is set so
  // that the signal can't be missed.
  QSignalSpy loaded(&files, &QFileSystemModel::directoryLoaded);
  const QModelIndex folder = files.setRootPath(workDir_->path());
  QVERIFY(loaded.wait());
  QCOMPARE(files.rowCount(folder), 1);

  struct Case {
    Language language;
    QString sizeSeparator, otherSeparator, dateMark;
  };
  for (const Case& c :
       {Case{Language::Russian, ",", ".", "."}, Case{Language::English, ".", ",", "/"}}) {
    InstallLanguage(c.language);
    // A new list is made for each language, after the switch, over the same file model. The
    // differing texts therefore come from the locale given here and not from the model.
    InterfaceLocaleFileList list(InterfaceLocale(), nullptr);
    list.setSourceModel(&files);
    const QModelIndex row = list.mapFromSource(files.index(0, 0, folder));
    // QFileSystemModel keeps the name in column 0, the size in 1, the type in 2 and the date of
    // change in 3.
    const QString size = row.siblingAtColumn(1).data().toString();
    const QString date = row.siblingAtColumn(3).data().toString();
    QVERIFY2(size.contains(c.sizeSeparator) && !size.contains(c.otherSeparator), qPrintable(size));
    QVERIFY2(date.contains(c.dateMark), qPrintable(date));
    QCOMPARE(row.siblingAtColumn(0).data().toString(), QStringLiteral("design.pelnora"));
  }

  // Each of the program's file dialogs lists through it.
  ProgramWindow form;
  QStringList listed;
  QTimer poll;
  poll.setInterval(50);
  connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    // A title is noted only when the dialog's list goes through this class, so a dialog without it
    // is closed all the same but is missing from the count.
    if (dynamic_cast<InterfaceLocaleFileList*>(dialog->proxyModel()))
      listed << dialog->windowTitle();
    dialog->reject();
  });
  poll.start();
  // The real functions are called here, not replacements as in other tests, so the dialogs do
  // open; the timer rejects each one and the call returns.
  form.fileMenu()->askOpenPath();
  form.fileMenu()->askSavePath();
  // The saving action stays disabled until there is a report.
  Calculate(form);
  Action(form, "SaveReport")->trigger();
  // The language is shared by the whole process, and the tests that follow compare Russian texts.
  InstallLanguage(Language::Russian);
  // The dialogs for opening a project, saving a project and saving the report.
  QCOMPARE(listed.size(), 3);
}

// The window's «Сохранить отчет…» and vusko2-report's --output write each format through the
// same writer: a project saved from the window and run by the tool gives the same files, but
// for the moment each was made.
void FileMenuTest::windowAndToolSaveAlike() {
  const QDir work(workDir_->path());
  ProgramWindow form;
  SetFields(form, kRing);
  form.fileMenu()->askSavePath = [&] { return work.filePath("design.pelnora"); };
  Action(form, "SaveProjectAs")->trigger();
  Calculate(form);

  // The date and time a page was made, which the two runs need not share.
  const QRegularExpression made(QStringLiteral("(<p class=\"date\">[^<]*</p>|Дата: [0-9.: ]+)"));
  // Reads a saved file as text with the moment of making removed. A PDF is compared by the text
  // pdftotext extracts, and a failed or overlong extraction gives an empty string, which the loop
  // below treats as a failure.
  const auto text = [&](const QString& file) -> QString {
    if (!file.endsWith(".pdf")) return QString::fromUtf8(ReadFile(file)).remove(made);
    QProcess pdf;
    pdf.start("pdftotext", {"-layout", file, "-"});
    return pdf.waitForFinished(60000) ? QString::fromUtf8(pdf.readAllStandardOutput()).remove(made)
                                      : QString();
  };
  for (const ReportFormatRow& format : ReportFormats()) {
    // Without pdftotext there is nothing to compare a PDF by, so that format is left out and the
    // others still run.
    if (format.format == ReportFormat::Pdf && QStandardPaths::findExecutable("pdftotext").isEmpty())
      continue;
    const QString window = work.filePath(QStringLiteral("window.") + format.suffix);
    const QString tool = work.filePath(QStringLiteral("tool.") + format.suffix);
    QVERIFY(form.fileMenu()->reportExport()->SaveReport(window, format.format));
    QProcess run;
    // The project is given to the tool by its bare name, which resolves in this folder.
    run.setWorkingDirectory(work.path());
    // The window's separator is the system's.
    const QString separator = QString::fromStdString(form.LastRun().decimalSeparator);
    run.start(QStringLiteral(VUSKO2_REPORT_TOOL),
              {"--separator=" + separator, "--output=" + tool, "design.pelnora"});
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(run.exitCode(), 0);
    // Two empty texts would be equal, so the window's text has to hold something before the
    // comparison counts.
    QVERIFY2(!text(window).isEmpty(), format.name);
    QCOMPARE(text(tool), text(window));
  }
}

// Supplies main with the application object that the widgets need. The moc file is included after
// it because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(FileMenuTest)
#include "file_menu_test.moc"

// Start and end of a session: the settings file read before the window shows, "Выход"
// saving and closing, a failed save keeping the window open, and closing by other means
// leaving the file as it was.
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "form_test_support.h"
#include "widgets/message_text.h"
#include "window/font_substitutions.h"
#include "window/selection_codes.h"

namespace {

const QStringList kFields = {" 25.5 ", "",  "10",  "4",    "300", "12",  "40",
                             "1",      "2", "0,2", "2000", "0,2", "abc", "1"};

}  // namespace

class SessionTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { RegisterFontSubstitutions(); }
  void init() { workDir_ = std::make_unique<TemporaryWorkDir>(); }
  void cleanup() { workDir_.reset(); }

  void settingsFillTheWindowBeforeItShows();
  void failedLoadIsShownAndTheWindowOpens_data();
  void failedLoadIsShownAndTheWindowOpens();
  void hugeFileIsNotReadAndKept_data();
  void hugeFileIsNotReadAndKept();
  void exitSavesAndCloses_data();
  void exitSavesAndCloses();
  void failedSaveKeepsTheWindowOpen();
  void closingOtherwiseDoesNotSave_data();
  void closingOtherwiseDoesNotSave();

 private:
  std::unique_ptr<TemporaryWorkDir> workDir_;
};

void SessionTest::settingsFillTheWindowBeforeItShows() {
  QString longText(40000, QLatin1Char('7'));  // no length limit on the fields
  QStringList fields = kFields;
  fields[1] = longText;
  WriteFile(kSettingsFile, SettingsBytes(fields, "3", "24"));
  TForm1 form;
  QCOMPARE(int(CoreKind), 3);
  QCOMPARE(int(ConverterMode), 24);
  for (int i = 0; i < 14; ++i) {
    QCOMPARE(
        Child<QLineEdit>(form, QStringLiteral("Edit%1").arg(i + 1).toLatin1().constData())->text(),
        fields[i]);
  }
  // Saved again unchanged.
  QFile::remove(kSettingsFile);
  form.BitBtn1->click();
  QCOMPARE(ReadFile(kSettingsFile), SettingsBytes(fields, "3", "24"));
}

void SessionTest::failedLoadIsShownAndTheWindowOpens_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<QStringList>("fields");
  QTest::addColumn<int>("coreKind");
  QTest::addColumn<int>("converterMode");
  QTest::addColumn<QString>("line");         // the line the message names
  QTest::addColumn<QStringList>("backups");  // older backups, kept as they are
  QTest::addColumn<QString>("backup");       // where the file that failed goes

  const QString line15 = QStringLiteral("строка 15");
  QTest::newRow("core line not a number") << SettingsBytes(kFields, "three", "3") << kFields << 1
                                          << 1 << line15 << QStringList() << "vusko2.pelnora.bak";
  QTest::newRow("mode line not a number, backups there")
      << SettingsBytes(kFields, "2", "3 ") << kFields << 2 << 1 << QStringLiteral("строка 16")
      << QStringList{"vusko2.pelnora.bak", "vusko2.pelnora.bak.1"} << "vusko2.pelnora.bak.2";
  QTest::newRow("fifteen lines") << SettingsBytes(kFields, "2", "").chopped(2) << kFields << 2 << 1
                                 << QStringLiteral("строка 16") << QStringList()
                                 << "vusko2.pelnora.bak";
  // Only a damaged file brings a line of a megabyte (under the size the start reads at all):
  // its message comes shortened.
  QTest::newRow("core line of a megabyte")
      << SettingsBytes(kFields, QString(1'000'000, u'3') + "x", "3") << kFields << 1 << 1 << line15
      << QStringList() << "vusko2.pelnora.bak";
}

void SessionTest::failedLoadIsShownAndTheWindowOpens() {
  QFETCH(QByteArray, file);
  QFETCH(QStringList, fields);
  QFETCH(int, coreKind);
  QFETCH(int, converterMode);
  QFETCH(QString, line);
  QFETCH(QStringList, backups);
  QFETCH(QString, backup);

  WriteFile(kSettingsFile, file);
  for (const QString& older : backups) WriteFile(older, older.toLatin1());
  bool windowShownWhileOpen = true;
  MessageBoxWatcher watcher([&] { windowShownWhileOpen = false; });
  TForm1 form;
  QCOMPARE(watcher.texts().size(), 1);
  // The message names the file, the line, and where the file will be kept.
  const QString& message = watcher.texts().front();
  const QString where =
      QStringLiteral("«%1», %2").arg(QDir::current().absoluteFilePath(kSettingsFile), line);
  QVERIFY2(message.contains(where), qPrintable(message.left(300)));
  QVERIFY2(message.endsWith(QStringLiteral("при выходе он будет сохранён как «%1».")
                                .arg(QDir::current().absoluteFilePath(backup))),
           qPrintable(message.right(300)));
  QVERIFY(message.size() < 2 * kMessageBoxLongest);
  QCOMPARE(watcher.titles(), QStringList{QCoreApplication::applicationName()});
  QVERIFY(!windowShownWhileOpen || !form.isVisible());
  QCOMPARE(int(CoreKind), coreKind);
  QCOMPARE(int(ConverterMode), converterMode);
  QCOMPARE(form.Edit1->text(), fields[0]);
  QCOMPARE(form.Edit14->text(), fields[13]);
  // Nothing changes until the window saves.
  QCOMPARE(ReadFile(kSettingsFile), file);
  QVERIFY(!QFile::exists(backup));

  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QTRY_VERIFY(!form.Label16->text().isEmpty());
  // "Выход" keeps the file that failed, whole, and saves the complete state again.
  form.BitBtn1->click();
  QVERIFY(!form.isVisible());
  QCOMPARE(ReadFile(backup), file);
  for (const QString& older : backups) QCOMPARE(ReadFile(older), older.toLatin1());
  QCOMPARE(ReadFile(kSettingsFile),
           SettingsBytes(fields, QString::number(coreKind), QString::number(converterMode)));
}

void SessionTest::hugeFileIsNotReadAndKept_data() {
  QTest::addColumn<qint64>("size");
  QTest::newRow("10 MB") << qint64(10);
  QTest::newRow("150 MB") << qint64(150);
}

// A file far larger than sixteen lines of fields is not read at all: the window starts
// with its defaults, says why, and "Выход" keeps the file before it saves.
void SessionTest::hugeFileIsNotReadAndKept() {
  QFETCH(qint64, size);
  const qint64 bytes = size << 20;
  {
    // Sparse: the test costs neither the disk nor the time.
    QFile file(kSettingsFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(SettingsBytes(kFields, "2", "3")) > 0);
    QVERIFY(file.resize(bytes));
  }
  MessageBoxWatcher watcher;
  TForm1 form;
  QCOMPARE(watcher.texts().size(), 1);
  const QString& message = watcher.texts().front();
  QVERIFY2(message.contains(QString::number(bytes)), qPrintable(message));
  QVERIFY2(message.contains(
               QStringLiteral("«%1»").arg(QDir::current().absoluteFilePath("vusko2.pelnora.bak"))),
           qPrintable(message));
  QCOMPARE(int(CoreKind), 1);
  QCOMPARE(int(ConverterMode), 1);
  QCOMPARE(form.Edit1->text(), QString());
  QCOMPARE(QFileInfo(kSettingsFile).size(), bytes);

  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  form.BitBtn1->click();
  QVERIFY(!form.isVisible());
  QCOMPARE(QFileInfo("vusko2.pelnora.bak").size(), bytes);
  QCOMPARE(ReadFile(kSettingsFile), SettingsBytes(QStringList(14), "1", "1"));
}

void SessionTest::exitSavesAndCloses_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("click on Выход") << "BitBtn1";
  QTest::newRow("click on Выход of the results") << "BitBtn2";
  QTest::newRow("Enter at once") << "Enter";
  QTest::newRow("space bar at once") << "Space";
}

void SessionTest::exitSavesAndCloses() {
  QFETCH(QString, how);

  TForm1 form;
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  if (how == "Enter" || how == "Space") {
    // BitBtn1 has the focus when the window opens.
    QCOMPARE(QApplication::focusWidget(), form.BitBtn1);
    form.Edit5->setText(QStringLiteral("310"));
    QTest::keyClick(form.windowHandle(), how == "Enter" ? Qt::Key_Return : Qt::Key_Space);
  } else {
    form.N4->trigger();
    form.N7->trigger();
    form.Edit5->setText(QStringLiteral("310"));
    form.Edit13->setText(QStringLiteral("450"));
    if (how == "BitBtn2") form.N11Click();
    QTest::mouseClick(Child<QPushButton>(form, how.toLatin1().constData()), Qt::LeftButton);
  }
  QTRY_VERIFY(!form.isVisible());

  QStringList fields(14);
  fields[4] = "310";
  const bool keys = how == "Enter" || how == "Space";
  if (!keys) fields[12] = "450";
  QCOMPARE(ReadFile(kSettingsFile), SettingsBytes(fields, keys ? "1" : "3", keys ? "1" : "24"));
}

void SessionTest::failedSaveKeepsTheWindowOpen() {
  // A folder in the place of the settings file: it cannot be written.
  QVERIFY(QDir().mkdir(kSettingsFile));
  TForm1 form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  form.Edit5->setText(QStringLiteral("300"));

  {
    MessageBoxWatcher watcher;
    form.BitBtn1->click();
    QCOMPARE(watcher.texts().size(), 1);
    QVERIFY(!watcher.texts().front().isEmpty());
    QCOMPARE(watcher.titles(), QStringList{QCoreApplication::applicationName()});
  }
  QVERIFY(form.isVisible());

  // "Выход" may be pressed again once the file can be written.
  QVERIFY(QDir().rmdir(kSettingsFile));
  form.BitBtn1->click();
  QVERIFY(!form.isVisible());
  QStringList fields(14);
  fields[4] = "300";
  QCOMPARE(ReadFile(kSettingsFile), SettingsBytes(fields, "1", "1"));
}

void SessionTest::closingOtherwiseDoesNotSave_data() {
  QTest::addColumn<bool>("fileBefore");
  QTest::newRow("no file before") << false;
  QTest::newRow("file before") << true;
}

void SessionTest::closingOtherwiseDoesNotSave() {
  QFETCH(bool, fileBefore);
  const QByteArray before = SettingsBytes(kFields, "2", "3");
  if (fileBefore) WriteFile(kSettingsFile, before);
  {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.Edit1->setText(QStringLiteral("99"));
    form.N4->trigger();
    QVERIFY(form.close());  // as the window manager's close or Alt+F4 does
    QVERIFY(!form.isVisible());
  }
  QCOMPARE(QFile::exists(kSettingsFile), fileBefore);
  if (fileBefore) QCOMPARE(ReadFile(kSettingsFile), before);
}

QTEST_MAIN(SessionTest)
#include "tform1_exit_test.moc"

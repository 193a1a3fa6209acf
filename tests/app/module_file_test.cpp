// Module files looked at before they are loaded: a print module cut short (as a copy that
// stopped leaves it) is refused with its name and the reason, and the program goes on.
#include "module_file.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "files/print_module.h"

namespace {

const QString kWholeModule = QStringLiteral(VUSKO2_TEST_PRINT_MODULE);

QByteArray WholeModule() {
  QFile file(kWholeModule);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace

class ModuleFileTest : public QObject {
  Q_OBJECT

 private slots:
  void faultsAreNamed_data();
  void faultsAreNamed();
  void cutPrintModuleIsRefused();
};

void ModuleFileTest::faultsAreNamed_data() {
  const QByteArray whole = WholeModule();
  QVERIFY(whole.size() > 64 * 1024);
  QTest::addColumn<QByteArray>("bytes");  // empty: no file
  QTest::addColumn<bool>("folder");
  QTest::addColumn<QString>("reason");  // empty: the file may be loaded
  QTest::newRow("whole") << whole << false << QString();
  QTest::newRow("first 4 KB") << whole.left(4096) << false << QStringLiteral("файл обрезан");
  QTest::newRow("all but the last byte")
      << whole.chopped(1) << false << QStringLiteral("файл обрезан");
  QTest::newRow("header cut") << whole.left(20) << false << QStringLiteral("файл обрезан");
  QTest::newRow("empty") << QByteArray("") << false << QStringLiteral("файл обрезан");
  QTest::newRow("not a module") << QByteArray(100, 'x') << false
                                << QStringLiteral("это не модуль программы");
  QTest::newRow("missing") << QByteArray() << false << QStringLiteral("нет такого файла");
  QTest::newRow("a folder") << QByteArray() << true << QStringLiteral("это не обычный файл");
}

void ModuleFileTest::faultsAreNamed() {
  QFETCH(QByteArray, bytes);
  QFETCH(bool, folder);
  QFETCH(QString, reason);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("module.so"));
  if (folder) QVERIFY(QDir().mkdir(path));
  if (!bytes.isNull()) Write(path, bytes);
  const auto fault = ModuleFileFault(path);
  if (reason.isEmpty()) {
    QVERIFY2(!fault, qPrintable(fault.value_or(QString())));
  } else {
    QVERIFY(fault);
    QVERIFY2(fault->startsWith(reason), qPrintable(*fault));
  }
}

void ModuleFileTest::cutPrintModuleIsRefused() {
  QTemporaryDir cut;
  QTemporaryDir none;
  Write(cut.filePath(QStringLiteral("vusko2_print.so")), WholeModule().left(4096));
  std::vector<ModuleFailure> failures;
  QVERIFY(!LoadPrintPreview(failures, {cut.path(), none.path()}));
  QCOMPARE(int(failures.size()), 2);
  QCOMPARE(failures[0].path, QDir(cut.path()).filePath(QStringLiteral("vusko2_print.so")));
  QVERIFY2(failures[0].reason.startsWith(QStringLiteral("файл обрезан")),
           qPrintable(failures[0].reason));
  QCOMPARE(failures[1].reason, QStringLiteral("нет такого файла"));
  // The whole module still loads after the cut one was refused.
  QVERIFY(LoadPrintPreview(failures, {cut.path(), QFileInfo(kWholeModule).path()}));
}

QTEST_MAIN(ModuleFileTest)
#include "module_file_test.moc"

// Module files looked at before they are loaded: a print module cut short (as a copy that
// stopped leaves it) is refused with its name and the reason, and the program goes on.
#include "module_file.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "form_test_support.h"
#include "plugin_library.h"
#include "print_preview_plugin.h"

namespace {

// A complete print module whose path the build supplies as a macro; the cut copies below are made
// from it.
const QString kWholeModule = QStringLiteral(VUSKO2_TEST_PRINT_MODULE);

// Gives a null array when the module cannot be opened, which the size check in
// faultsAreNamed_data() turns into a failure.
QByteArray WholeModule() {
  QFile file(kWholeModule);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file is closed on return, so the bytes are in place before the caller has the path examined.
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
  // Well beyond the first 4 KB that the cut copy below keeps.
  QVERIFY(whole.size() > 16 * 1024);
  QTest::addColumn<QByteArray>("bytes");  // empty: no file
  QTest::addColumn<bool>("folder");
  QTest::addColumn<QString>("reason");  // empty: the file may be loaded
  QTest::newRow("whole") << whole << false << QString();
  QTest::newRow("first 4 KB") << whole.left(4096) << false << QStringLiteral("файл обрезан");
  QTest::newRow("all but the last byte")
      << whole.chopped(1) << false << QStringLiteral("файл обрезан");
  // Twenty bytes end inside an ELF header, which takes 52 or 64, so the cut must be noticed before
  // any header field is relied on.
  QTest::newRow("header cut") << whole.left(20) << false << QStringLiteral("файл обрезан");
  // QByteArray("") is empty but not null, so a file of zero bytes is written; the null
  // QByteArray() of "missing" leaves the path without one.
  QTest::newRow("empty") << QByteArray("") << false << QStringLiteral("файл обрезан");
  // A hundred bytes are enough for a whole header, so here the content decides the reason, not the
  // length.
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
    // Must come before the next check, which dereferences the fault.
    QVERIFY(fault);
    // Only the start is compared, since details may follow the reason, such as the file's size.
    QVERIFY2(fault->startsWith(reason), qPrintable(*fault));
  }
}

void ModuleFileTest::cutPrintModuleIsRefused() {
  QTemporaryDir cut;
  QTemporaryDir none;
  const QString cutModule = cut.filePath(QStringLiteral("libvusko2_print.so"));
  Write(cutModule, WholeModule().left(4096));
  // Tries the folders in the order given and hands back the lines of every box shown. With no box
  // the joined text is empty, and splitting it gives one empty string, not an empty list.
  const auto load = [](const QStringList& folders, QStringList& shown) {
    PluginLibrary module(QString::fromLatin1(kPrintModuleLibrary), folders);
    MessageBoxWatcher boxes;
    const bool loaded = module.LoadModule<PrintPreviewFactory>(nullptr, QStringLiteral("vusko2"),
                                                               QStringLiteral("Печать недоступна"),
                                                               [](PrintPreviewFactory&) {});
    shown = boxes.texts().join('\n').split('\n');
    return loaded;
  };
  QStringList shown;
  QVERIFY(!load({cut.path(), none.path()}, shown));
  // A heading, then one line for each of the two folders in search order.
  QCOMPARE(shown.size(), 3);
  QCOMPARE(shown[0], QStringLiteral("Печать недоступна"));
  QVERIFY2(shown[1].startsWith("«" + cutModule + "»: файл обрезан"), qPrintable(shown[1]));
  QCOMPARE(shown[2],
           "«" + none.filePath(QStringLiteral("libvusko2_print.so")) + "»: нет такого файла");
  // The whole module still loads after the cut one was refused.
  QVERIFY(load({cut.path(), QFileInfo(kWholeModule).path()}, shown));
  // The cut copy is still first in the list, so this also shows that a refused file does not end
  // the search and brings up no box once a later one loads.
  QCOMPARE(shown, QStringList{QString()});
}

QTEST_MAIN(ModuleFileTest)
#include "module_file_test.moc"

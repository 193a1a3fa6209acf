// Window plugins that cannot serve: each file tried is named in the message with its reason
// in words, one a line, and one of another build or cut short is never loaded.
#include "plugin_library.h"

#include <QDir>
#include <QPluginLoader>
#include <QTemporaryDir>
#include <QtTest>

#include "form_test_support.h"
#include "loss_window_plugin.h"

namespace {

// Built beside this test by the build (CMakeLists.txt).
constexpr char kOtherBuild[] = "vusko2_other_build_window";
constexpr char kStaleBuild[] = "vusko2_stale_build_window";

QString BesideTheTest(const QString& baseName) {
  return QDir(QCoreApplication::applicationDirPath()).filePath("lib" + baseName + ".so");
}

// The program's build stamp with another interface hash, and the program's own hash.
QString StampWith(const QString& interface) {
  return QStringLiteral(VUSKO2_BUILD_STAMP)
      .replace(QRegularExpression("interface=[0-9a-f]+"), "interface=" + interface);
}
QString OwnInterface() {
  return QStringLiteral(VUSKO2_BUILD_STAMP).section("interface=", 1);
}

QString LoadMessage(const QString& baseName, bool& made) {
  PluginLibrary library(baseName);
  MessageBoxWatcher boxes;
  made = library.Load<LossWindowFactory>(nullptr, QStringLiteral("Окно"),
                                         [](LossWindowFactory&, const Catalogue&) {});
  return boxes.texts().join(QStringLiteral("\n----\n"));
}

}  // namespace

class PluginLibraryTest : public QObject {
  Q_OBJECT

 private slots:
  void filesThatCannotServeAreNamed_data();
  void filesThatCannotServeAreNamed();
};

void PluginLibraryTest::filesThatCannotServeAreNamed_data() {
  QTest::addColumn<QString>("baseName");
  QTest::addColumn<QByteArray>("inLibraryPath");  // the content of a file found by name there
  // Of the message, after its first. The program's folder is among Qt's library folders: a
  // file there is not tried again by name.
  QTest::addColumn<QStringList>("lines");

  QFile other(BesideTheTest(kOtherBuild));
  QVERIFY(other.open(QIODevice::ReadOnly));
  const QByteArray otherBuild = other.readAll();
  const auto installed = [](const QString& name) { return PluginLibrary(name).Candidates().at(1); };

  QTest::newRow("of another build")
      << QString(kOtherBuild) << QByteArray()
      << QStringList{"«" + BesideTheTest(kOtherBuild) +
                         "»: библиотека другой сборки («another build sanitize=ON», а программа "
                         "— «",
                     "«" + installed(kOtherBuild) + "»: нет такого файла"};
  QTest::newRow("of other sources")
      << QString(kStaleBuild) << QByteArray()
      << QStringList{"«" + BesideTheTest(kStaleBuild) + "»: библиотека другой сборки («" +
                         StampWith("0000000000000000") + "», а программа — «" +
                         StampWith(OwnInterface()) + "»)",
                     "«" + installed(kStaleBuild) + "»: нет такого файла"};
  QTest::newRow("missing everywhere")
      << "vusko2_no_such_window" << QByteArray()
      << QStringList{"«" + BesideTheTest("vusko2_no_such_window") + "»: нет такого файла",
                     "«" + installed("vusko2_no_such_window") + "»: нет такого файла",
                     "«vusko2_no_such_window»: нет в папках библиотек Qt"};
  QTest::newRow("cut short, found by name")
      << "vusko2_cut_window" << otherBuild.left(4096)
      << QStringList{"«" + BesideTheTest("vusko2_cut_window") + "»: нет такого файла",
                     "«" + installed("vusko2_cut_window") + "»: нет такого файла",
                     "»: файл обрезан: в нём 4096 байт"};
  QTest::newRow("not a library, found by name")
      << "vusko2_text_window" << QByteArray("not a library\n")
      << QStringList{"«" + BesideTheTest("vusko2_text_window") + "»: нет такого файла",
                     "«" + installed("vusko2_text_window") + "»: нет такого файла",
                     "»: файл обрезан"};
}

void PluginLibraryTest::filesThatCannotServeAreNamed() {
  QFETCH(QString, baseName);
  QFETCH(QByteArray, inLibraryPath);
  QFETCH(QStringList, lines);
  QTemporaryDir libraries;
  if (!inLibraryPath.isNull()) {
    QFile file(libraries.filePath("lib" + baseName + ".so"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(inLibraryPath), inLibraryPath.size());
  }
  QCoreApplication::addLibraryPath(libraries.path());
  bool made = true;
  const QString message = LoadMessage(baseName, made);
  QCoreApplication::removeLibraryPath(libraries.path());
  QVERIFY(!made);
  const QStringList shown = message.split('\n');
  QCOMPARE(shown.value(0), QStringLiteral("Окно не загружено:"));
  QCOMPARE(shown.size(), lines.size() + 1);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QVERIFY2(shown[i + 1].contains(lines[i]), qPrintable(shown[i + 1]));
  }
  // Those of another build were never loaded.
  QVERIFY(!QPluginLoader(BesideTheTest(kOtherBuild)).isLoaded());
  QVERIFY(!QPluginLoader(BesideTheTest(kStaleBuild)).isLoaded());
}

QTEST_MAIN(PluginLibraryTest)
#include "plugin_library_test.moc"

// The tool's one reading of its command line: the mode each set of options chooses, where the
// options end, values that look like options, and the refusals, each naming the option.

#include "command_line.h"

#include <QTest>

// Feeds argument lists to CommandLine::Read and checks either the line it returns or the message
// it leaves in the caller's string. Qt Test runs read() and refused() once for each row of the
// _data() slot of the same name, and the bodies fetch the columns by name, so names and types must
// agree in both. Every call parses a fresh list, so rows do not depend on one another. The last
// two slots need no table: one repeats options, the other holds the usage text against the list of
// known options.
class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void read_data();
  void read();
  void refused_data();
  void refused();
  void lastGivenCounts();
  void usageNamesEveryOption();
};

void CommandLineTest::read_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("mode");
  QTest::addColumn<QStringList>("files");
  QTest::addColumn<QString>("option");  // an option whose value is checked, if any
  QTest::addColumn<QString>("value");
  // The mode column is an int, so the enum is cast here and again in read() before the two are
  // compared.
  const auto mode = [](ToolMode m) { return static_cast<int>(m); };
  QTest::newRow("plain report") << QStringList{"a", "-", "b"} << mode(ToolMode::Report)
                                << QStringList{"a", "-", "b"} << ""
                                << "";
  QTest::newRow("value joined") << QStringList{"--separator=.", "a"} << mode(ToolMode::Report)
                                << QStringList{"a"} << "--separator"
                                << ".";
  // "-20" has to be taken as the value of --ambient, not as an option, or temperatures below zero
  // could not be given this way.
  QTest::newRow("value apart, beginning with a dash")
      << QStringList{"--analysis", "--material", "N87", "--ambient", "-20", "a"}
      << mode(ToolMode::Analysis) << QStringList{"a"} << "--ambient"
      << "-20";
  QTest::newRow("an empty value") << QStringList{"--output=", "a"} << mode(ToolMode::Report)
                                  << QStringList{"a"} << "--output"
                                  << "";
  // The "--" itself is not among the files, while the --material after it is, so asking for that
  // option's value must find none.
  QTest::newRow("options end at --")
      << QStringList{"--advise", "--frequency", "1e5", "--", "--material", "-x"}
      << mode(ToolMode::Advice) << QStringList{"--material", "-x"} << "--material"
      << "";
  QTest::newRow("a listing") << QStringList{"--language=en", "--list-wires"}
                             << mode(ToolMode::Listing) << QStringList{} << "--language"
                             << "en";
  // Without --help the unknown --colour would be refused, as the table of refusals shows.
  QTest::newRow("help wins over a wrong option")
      << QStringList{"--colour", "--help"} << mode(ToolMode::Report) << QStringList{} << ""
      << "";
}

void CommandLineTest::read() {
  QFETCH(QStringList, arguments);
  QFETCH(int, mode);
  QFETCH(QStringList, files);
  QFETCH(QString, option);
  QFETCH(QString, value);
  std::string error;
  // The program's name goes first and must not come back among the files.
  const auto line = CommandLine::Read(QStringList{"vusko2-report"} + arguments, error);
  QVERIFY2(line, error.c_str());
  QVERIFY(error.empty());
  QCOMPARE(static_cast<int>(line->Mode()), mode);
  QCOMPARE(line->Files(), files);
  QCOMPARE(line->HelpAsked(), arguments.contains("--help"));
  if (option.isEmpty()) return;
  const std::string name = option.toStdString();
  // An empty expected value means two things. With "--output=" among the arguments the option was
  // given an empty value, which the other branch checks; with a bare "--material" after "--" it
  // was not given at all.
  if (value.isEmpty() && !arguments.contains(option + "=")) {
    QVERIFY(!line->Value(name));  // after "--", not an option
  } else {
    // The "(none)" keeps an option that was not read from passing as one given an empty value.
    QCOMPARE(line->Value(name).value_or("(none)"), value);
  }
}

void CommandLineTest::refused_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("error");
  QTest::newRow("unknown") << QStringList{"--colour", "a"} << "unknown option --colour";
  QTest::newRow("unknown with a value")
      << QStringList{"--colour=red"} << "unknown option --colour=red";
  QTest::newRow("value missing at the end")
      << QStringList{"a", "--analysis", "--material"} << "--material needs a value";
  // Unlike "-20", a "--" is not taken as a value.
  QTest::newRow("value missing before --")
      << QStringList{"--core", "--", "a"} << "--core needs a value";
  QTest::newRow("value to a flag")
      << QStringList{"--analysis=yes", "a"} << "--analysis takes no value";
  // The message names --analysis first although --advise was typed first.
  QTest::newRow("two modes") << QStringList{"--advise", "--analysis", "a"}
                             << "--analysis and --advise do not go together";
  QTest::newRow("analysis option without its mode")
      << QStringList{"--material", "N87", "a"} << "--material needs --analysis or --advise";
  QTest::newRow("adviser option without its mode")
      << QStringList{"--top", "5", "a"} << "--top needs --advise";
  QTest::newRow("report option in the adviser")
      << QStringList{"--advise", "--pdf=x.pdf", "a"} << "--pdf is not an option of --advise";
  QTest::newRow("report option in a listing") << QStringList{"--list-cores", "--separator=."}
                                              << "--separator is not an option of a listing";
}

void CommandLineTest::refused() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, error);
  std::string message;
  QVERIFY(!CommandLine::Read(QStringList{"vusko2-report"} + arguments, message));
  QCOMPARE(QString::fromStdString(message), error);
}

// Repeats are accepted, whether the value is joined or apart, and two listings do not clash as
// --advise and --analysis do.
void CommandLineTest::lastGivenCounts() {
  std::string error;
  const auto line = CommandLine::Read(
      {"vusko2-report", "--list-cores", "--language=ru", "--list-wires", "--language", "en"},
      error);
  QVERIFY2(line, error.c_str());
  QCOMPARE(line->Value("--language"), QString("en"));
  QCOMPARE(line->LastOf({"--list-cores", "--list-materials", "--list-wires"}),
           std::optional<std::string_view>("--list-wires"));
}

void CommandLineTest::usageNamesEveryOption() {
  const QString usage = QString::fromLatin1(UsageText());
  for (const std::string_view option : KnownOptions()) {
    const QString name = QString::fromLatin1(option.data(), static_cast<qsizetype>(option.size()));
    // The character after the name must end it, so that "--core-temperature" in the text does not
    // count as a mention of "--core".
    QVERIFY2(usage.contains(QRegularExpression(QRegularExpression::escape(name) + "[ =|\\]\\n]")),
             qPrintable(name));
  }
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"

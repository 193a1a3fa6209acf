// The wire-diameter ranges of a run, taken from its record: the same whatever language and
// decimal separator the report was written in.
#include "catalogue/wire_ranges.h"

#include <QtTest>
#include <array>
#include <string>

#include "calc_error.h"
#include "recording_view.h"
#include "run_calculation.h"

Q_DECLARE_METATYPE(Language)

namespace {

// A flyback on an E core of 40 × 60 mm with a 20 × 20 mm centre leg: both windings fit,
// 0.28 to 0.364 mm and 0.87 to 1.131 mm. Without a current the windings do not fit.
const std::array<std::string, 14> kFits = {"40", "60", "20", "20",   "300", "12",  "10",
                                           "1",  "1",  "2",  "2000", "0,1", "500", "0,5"};
const std::array<std::string, 14> kDoesNotFit = {"20", "30", "10", "10", "100", "12", "20",
                                                 "1",  "2",  "",   "",   "0,2", "",   "1,5"};

RunRecord Run(const std::array<std::string, 14>& fields, std::uint8_t mode, Language language,
              const std::string& separator) {
  RecordingView view;
  view.fields = fields;
  CalcState state;
  RunRecord record;
  RunCalculation(view, 2, mode, state, record, separator, language);
  return record;
}

QString Text(const WindingRanges& ranges) {
  auto text = [](const std::optional<DiameterRange>& range) {
    return range ? QString("%1-%2").arg(range->fromMm).arg(range->toMm) : QString("-");
  };
  return text(ranges.primary) + " " + text(ranges.secondary);
}

}  // namespace

class WireRangesTest : public QObject {
  Q_OBJECT

 private slots:
  void ranges_data() {
    QTest::addColumn<int>("design");  // 0 fits, 1 does not
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");  // "from-to from-to", "-" for none
    const QString fits = QStringLiteral("0.28-0.364 0.87-1.131");
    QTest::newRow("Russian, comma") << 0 << Language::Russian << "," << fits;
    QTest::newRow("Russian, point") << 0 << Language::Russian << "." << fits;
    QTest::newRow("English, point") << 0 << Language::English << "." << fits;
    QTest::newRow("English, comma") << 0 << Language::English << "," << fits;
    // A winding that does not fit: the warning lines carry no range.
    QTest::newRow("warning, Russian") << 1 << Language::Russian << ","
                                      << "- -";
    QTest::newRow("warning, English") << 1 << Language::English << "."
                                      << "- -";
  }

  void ranges() {
    QFETCH(int, design);
    QFETCH(Language, language);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    const RunRecord record = design == 0 ? Run(kFits, 3, language, separator.toStdString())
                                         : Run(kDoesNotFit, 1, language, separator.toStdString());
    QCOMPARE(Text(RangesOfRun(record)), expected);
  }

  void noRunHasNoRanges() { QCOMPARE(Text(RangesOfRun(RunRecord{})), QStringLiteral("- -")); }

  void boundsInside() {
    const DiameterRange range{0.6, 0.78};
    QVERIFY(range.Contains(0.6));
    QVERIFY(range.Contains(0.78));
    QVERIFY(!range.Contains(0.56));
    QVERIFY(!range.Contains(0.8));
  }
};

QTEST_MAIN(WireRangesTest)
#include "wire_ranges_test.moc"

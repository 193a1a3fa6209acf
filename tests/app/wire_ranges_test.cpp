// The wire-diameter ranges read back from a report's lines.
#include "catalogue/wire_ranges.h"

#include <QtTest>

class WireRangesTest : public QObject {
  Q_OBJECT

 private slots:
  void ranges_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("expected");  // "from-to from-to", "-" for none
    QTest::newRow("both fit, comma")
        << QStringList{"Магнитопровод: кольцо", "Первичка диаметр обмотки от 0,6 до 0,78 мм",
                       "Вторичка диаметр обмотки от 1,91 до 2,483 мм"}
        << "0.6-0.78 1.91-2.483";
    QTest::newRow("point separator") << QStringList{"Первичка диаметр обмотки от 0.6 до 0.78 мм",
                                                    "Вторичка диаметр обмотки от 1.91 до 2.483 мм"}
                                     << "0.6-0.78 1.91-2.483";
    // A winding that does not fit: the warning lines carry no range.
    QTest::newRow("warning") << QStringList{"Первичка диаметр обмотки = 0,07 мм, необходимо 0,6",
                                            "Вторичка диаметр обмотки = 0,7 мм, необходимо 1,91"}
                             << "- -";
    QTest::newRow("no report") << QStringList{} << "- -";
  }

  void ranges() {
    QFETCH(QStringList, lines);
    QFETCH(QString, expected);
    const WindingRanges ranges = RangesFromReport(lines);
    auto text = [](const std::optional<DiameterRange>& range) {
      return range ? QString("%1-%2").arg(range->fromMm).arg(range->toMm) : QString("-");
    };
    QCOMPARE(text(ranges.primary) + " " + text(ranges.secondary), expected);
  }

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

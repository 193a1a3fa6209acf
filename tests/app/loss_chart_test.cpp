// The loss window's numbers and chart: significant figures in the locale's notation, and the
// chart's curves and marks from a sweep.
#include "loss_chart.h"

#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <QtTest>

#include "loss_figures.h"

namespace {

AnalysisResult Losses(double core, double copper, Verdict verdict = Verdict::Ok) {
  AnalysisResult r;
  r.coreLossW = core;
  r.copperLossW = copper;
  r.totalLossW = core + copper;
  r.flux.swingT = 0.1;
  r.verdict = verdict;
  return r;
}

template <typename Series>
Series* Named(const QChart& chart, const char* name) {
  for (QAbstractSeries* series : chart.series()) {
    if (series->objectName() == QLatin1String(name)) return qobject_cast<Series*>(series);
  }
  return nullptr;
}

}  // namespace

class LossChartTest : public QObject {
  Q_OBJECT

 private slots:
  void significantFigures_data();
  void significantFigures();
  void chartFromASweep();
};

void LossChartTest::significantFigures_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QString>("text");
  const QLocale ru(QLocale::Russian, QLocale::Russia);
  const QLocale c = QLocale::c();
  QTest::newRow("comma") << 1.60890484 << ru << "1,609";
  QTest::newRow("point") << 1.60890484 << c << "1.609";
  QTest::newRow("small, no exponent") << 0.0000123456 << c << "0.00001235";
  QTest::newRow("large, no exponent") << 201113.1 << c << "201113";
  QTest::newRow("trailing zeros dropped") << 0.2 << ru << "0,2";
  QTest::newRow("whole number") << 8.0 << ru << "8";
  QTest::newRow("negative") << -12.3456 << c << "-12.35";
  QTest::newRow("zero") << 0.0 << c << "0";
}

void LossChartTest::significantFigures() {
  QFETCH(double, value);
  QFETCH(QLocale, locale);
  QFETCH(QString, text);
  QCOMPARE(Significant(value, locale), text);
}

// Three curves over the points that have a design, the entered design, the least total (its
// turns, swing and loss in the legend) and the points whose windings do not fit marked, the
// axes over the turns, the turns axis saying what the sweep holds.
void LossChartTest::chartFromASweep() {
  TurnsSweep sweep;
  sweep.enteredTurns = 20;
  sweep.points = {{10, Losses(8, 1)},
                  {15, std::nullopt},
                  {20, Losses(4, 2)},
                  {30, Losses(2, 3)},
                  {40, Losses(1, 5, Verdict::DoesNotFit)}};
  sweep.minimum = 3;
  QChart chart;
  FillLossChart(chart, sweep, QLocale::c());
  for (const char* name : {"CoreLoss", "CopperLoss", "TotalLoss"}) {
    auto* curve = Named<QLineSeries>(chart, name);
    QVERIFY2(curve, name);
    QCOMPARE(curve->count(), 4);
  }
  QCOMPARE(Named<QLineSeries>(chart, "TotalLoss")->at(1), QPointF(20, 6));
  QCOMPARE(Named<QScatterSeries>(chart, "EnteredDesign")->points(), (QList<QPointF>{{20, 6}}));
  QCOMPARE(Named<QScatterSeries>(chart, "LeastLoss")->points(), (QList<QPointF>{{30, 5}}));
  QCOMPARE(chart.title(), QStringLiteral("Наименьшие потери: 30 вит., ΔB 0.1 Тл, 5 Вт"));
  QCOMPARE(Named<QScatterSeries>(chart, "DoesNotFit")->points(), (QList<QPointF>{{40, 6}}));
  QAbstractAxis* turns = nullptr;
  for (QAbstractAxis* axis : chart.axes()) {
    if (axis->objectName() == QStringLiteral("TurnsAxis")) turns = axis;
  }
  QVERIFY(turns);
  QVERIFY(turns->titleText().contains(QStringLiteral("частота")));

  // Filled again, it replaces what it drew.
  FillLossChart(chart, sweep, QLocale::c());
  QCOMPARE(chart.series().size(), 6);
  QCOMPARE(chart.axes().size(), 2);
}

QTEST_MAIN(LossChartTest)
#include "loss_chart_test.moc"

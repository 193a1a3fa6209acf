// The loss window's chart: its curves and marks from a sweep.
#include "loss_chart.h"

#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <QtTest>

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
  void chartFromASweep();
};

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
  QCOMPARE(chart.title(), QStringLiteral("Наименьшие потери: 30 вит., ΔB п-п 0.1 Тл, 5 Вт"));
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

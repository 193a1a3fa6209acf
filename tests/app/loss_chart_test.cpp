// The loss window's chart: its curves and marks from a sweep.
#include "loss_chart.h"

#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QtTest>

namespace {

AnalysisResult Losses(double core, double copper) {
  AnalysisResult r;
  r.coreLossW = core;
  r.copperLossW = copper;
  r.totalLossW = core + copper;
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

// Three curves over the points that have a design, the entered design and the least total
// marked, the axes over the turns.
void LossChartTest::chartFromASweep() {
  TurnsSweep sweep;
  sweep.enteredTurns = 20;
  sweep.points = {{10, Losses(8, 1)},
                  {15, std::nullopt},
                  {20, Losses(4, 2)},
                  {30, Losses(2, 3)},
                  {40, Losses(1, 5)}};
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

  // Filled again, it replaces what it drew.
  FillLossChart(chart, sweep, QLocale::c());
  QCOMPARE(chart.series().size(), 5);
  QCOMPARE(chart.axes().size(), 2);
}

QTEST_MAIN(LossChartTest)
#include "loss_chart_test.moc"

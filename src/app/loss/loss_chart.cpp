/*
 * Redraws the loss chart from a sweep over the number of turns. Each call empties the chart, adds
 * the loss curves, then the markers, and last the axes, whose ranges depend on what was drawn.
 * Points without a result are left out everywhere. The chart takes ownership of the series and
 * axes handed to it, so they live until the next call or the end of the chart.
 */
#include "loss_chart.h"

#include <QCoreApplication>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

namespace {

constexpr double kMarkerSize = 11;
constexpr int kLineWidth = 2;
// Room above the highest curve, as a share of it.
constexpr double kHeadroom = 1.1;

// The three curves, in the order of the legend.
struct Curve {
  const char* name;
  const char* title;
  // A pointer to the result's member lets one loop draw all the curves; a new row in the table is
  // enough for another one.
  double AnalysisResult::*loss;
  Qt::GlobalColor color;
};
constexpr Curve kCurves[] = {
    {"CoreLoss", QT_TRANSLATE_NOOP("LossChart", "Сердечник"), &AnalysisResult::coreLossW,
     Qt::darkBlue},
    {"CopperLoss", QT_TRANSLATE_NOOP("LossChart", "Медь"), &AnalysisResult::copperLossW,
     Qt::darkRed},
    {"TotalLoss", QT_TRANSLATE_NOOP("LossChart", "Всего"), &AnalysisResult::totalLossW, Qt::black},
};

// The marker has no owner until it is added to a chart, so each one made here must be passed to
// addSeries.
QScatterSeries* Marker(const char* name, const QString& title, QScatterSeries::MarkerShape shape,
                       Qt::GlobalColor color) {
  auto* marker = new QScatterSeries;
  marker->setObjectName(QLatin1String(name));
  marker->setName(title);
  marker->setMarkerShape(shape);
  marker->setMarkerSize(kMarkerSize);
  marker->setColor(color);
  return marker;
}

// The figures of the least-loss mark: its turns, swing and total loss.
QString LeastLossTitle(const TurnsSweep& sweep, const QLocale& locale) {
  if (!sweep.minimum) return QCoreApplication::translate("LossChart", "Наименьшие потери: нет");
  // The minimum is an index into the points, and the point it names must have a result: it is read
  // here without a check.
  const AnalysisResult& r = *sweep.points[*sweep.minimum].result;
  return QCoreApplication::translate("LossChart", "Наименьшие потери: %1 вит., ΔB п-п %2 Тл, %3 Вт")
      .arg(sweep.points[*sweep.minimum].turns)
      .arg(locale.toString(r.flux.swingT, 'g', 3), locale.toString(r.totalLossW, 'g', 3));
}

}  // namespace

void FillLossChart(QChart& chart, const TurnsSweep& sweep, const QLocale& locale) {
  chart.removeAllSeries();
  // removeAxis hands the axis back to the caller: the replaced one is freed here.
  for (QAbstractAxis* axis : chart.axes()) {
    chart.removeAxis(axis);
    delete axis;
  }
  chart.setLocale(locale);
  chart.setLocalizeNumbers(true);

  // The total loss is one of the curves, so this maximum also covers the markers, which are placed
  // at total losses.
  double highest = 0;
  for (const Curve& curve : kCurves) {
    auto* series = new QLineSeries;
    series->setObjectName(QLatin1String(curve.name));
    series->setName(QCoreApplication::translate("LossChart", curve.title));
    for (const SweepPoint& p : sweep.points) {
      // The line then runs straight between the neighbours: if 11 turns has no result, 10 is
      // joined to 12.
      if (!p.result) continue;
      const double loss = (*p.result).*curve.loss;
      series->append(p.turns, loss);
      highest = std::max(highest, loss);
    }
    chart.addSeries(series);
    series->setPen(QPen(curve.color, kLineWidth));  // after adding: the theme sets its own
  }
  auto* entered = Marker("EnteredDesign", QCoreApplication::translate("LossChart", "Введено"),
                         QScatterSeries::MarkerShapeCircle, Qt::darkGreen);
  auto* minimum = Marker("LeastLoss", QCoreApplication::translate("LossChart", "Минимум"),
                         QScatterSeries::MarkerShapeRectangle, Qt::red);
  // The legend's entries are short, for the chart is narrow and a long entry is cut; the
  // least loss's figures head it.
  chart.setTitle(LeastLossTitle(sweep, locale));
  auto* misfits = Marker("DoesNotFit", QCoreApplication::translate("LossChart", "Не помещаются"),
                         QScatterSeries::MarkerShapeCircle, Qt::gray);
  // At 5.5 against 11 these marks stay smaller than the other two, so both can be seen where they
  // share a point.
  misfits->setMarkerSize(kMarkerSize / 2);
  for (std::size_t i = 0; i < sweep.points.size(); ++i) {
    const SweepPoint& p = sweep.points[i];
    if (!p.result) continue;
    // The three tests are independent: one point may be the entered design, the minimum and a
    // misfit at once, and it then goes into all three series.
    if (p.result->verdict == Verdict::DoesNotFit) misfits->append(p.turns, p.result->totalLossW);
    if (p.turns == sweep.enteredTurns) entered->append(p.turns, p.result->totalLossW);
    // An empty minimum equals no index, so without one the series stays empty but keeps its legend
    // entry.
    if (sweep.minimum == i) minimum->append(p.turns, p.result->totalLossW);
  }
  // The misfits are added first so that the entered design and the minimum are drawn over them.
  // The colour is read before addSeries, which applies the theme's own, and is put back
  // afterwards.
  for (QScatterSeries* marker : {misfits, entered, minimum}) {
    const QColor color = marker->color();
    chart.addSeries(marker);
    marker->setColor(color);
    marker->setBorderColor(color);
  }

  auto* turns = new QValueAxis;
  turns->setObjectName(QStringLiteral("TurnsAxis"));
  // On two lines, so that a narrow chart shows it whole.
  turns->setTitleText(
      (sweep.hold == SweepHold::Frequency
           ? QCoreApplication::translate("LossChart", "Витков первички (частота как введена)")
           : QCoreApplication::translate("LossChart",
                                         "Витков первички (размах индукции как введён)"))
          .replace(QStringLiteral(" ("), QStringLiteral("<br>(")));
  turns->setLabelFormat(QStringLiteral("%.0f"));
  // An empty sweep has no first or last point to read, so the axis keeps its default range.
  if (!sweep.points.empty()) {
    turns->setRange(sweep.points.front().turns, sweep.points.back().turns);
    turns->applyNiceNumbers();
  }
  auto* watts = new QValueAxis;
  watts->setObjectName(QStringLiteral("LossAxis"));
  watts->setTitleText(QCoreApplication::translate("LossChart", "Потери, Вт"));
  watts->setLabelFormat(QStringLiteral("%.3g"));
  // A highest loss of 2 W gives a range up to 2.2 W, which applyNiceNumbers may widen to round
  // ticks. With no loss above zero the upper end is 1, so that the range is never empty.
  watts->setRange(0, highest > 0 ? highest * kHeadroom : 1);
  watts->applyNiceNumbers();
  chart.addAxis(turns, Qt::AlignBottom);
  chart.addAxis(watts, Qt::AlignLeft);
  // A series can be attached only to an axis the chart already has, so this follows both addAxis
  // calls. Every series shares the same two axes, which keeps the markers on the curves.
  for (QAbstractSeries* series : chart.series()) {
    series->attachAxis(turns);
    series->attachAxis(watts);
  }
}

#include "candidate_chart.h"

#include <QChart>
#include <QCoreApplication>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kCubicCentimetresPerCubicMetre = 1e6;
constexpr double kPointSize = 5;
constexpr double kMarkSize = 15;
constexpr int kFrontWidth = 2;
// Room around the points, as a factor.
constexpr double kMargin = 1.1;
constexpr double kDecade = 10;
constexpr int kMinorTicks = 8;
// The points' colour, a little transparent, so that where they crowd shows.
constexpr int kPointAlpha = 160;

// An axis around the figures from `lowest` to `highest`: logarithmic, from the decade below
// the lowest to the decade above the highest, so that equal ratios lie equally apart
// whatever the span and every axis has a label at each end; linear only for figures that are
// not all above zero. (Qt Charts writes no labels for a format without a precision when it
// localizes the numbers; six figures keep a decade mark up to 100 000 in plain digits, not
// as "1E+04".)
QAbstractAxis* Axis(const char* name, double lowest, double highest) {
  QAbstractAxis* axis = nullptr;
  if (lowest > 0 && highest >= lowest) {
    auto* log = new QLogValueAxis;
    log->setBase(kDecade);
    log->setLabelFormat(QStringLiteral("%.6g"));
    log->setMinorTickCount(kMinorTicks);
    const double low = std::floor(std::log10(lowest));
    const double high = std::max(low + 1, std::ceil(std::log10(highest)));
    log->setRange(std::pow(kDecade, low), std::pow(kDecade, high));
    axis = log;
  } else {
    auto* linear = new QValueAxis;
    linear->setLabelFormat(QStringLiteral("%.3g"));
    if (highest > lowest) {
      linear->setRange(lowest / kMargin, highest * kMargin);
      linear->applyNiceNumbers();
    }
    axis = linear;
  }
  axis->setObjectName(QLatin1String(name));
  return axis;
}

}  // namespace

CandidateChart::CandidateChart(QChart& chart, QObject* parent) : QObject(parent), chart_(chart) {
  chart_.legend()->setAlignment(Qt::AlignBottom);
}

void CandidateChart::Fill(const std::vector<Candidate>& candidates, const QLocale& locale) {
  chart_.removeAllSeries();
  // removeAxis hands the axis back: it is freed here.
  for (QAbstractAxis* axis : chart_.axes()) {
    chart_.removeAxis(axis);
    delete axis;
  }
  chart_.setLocale(locale);
  chart_.setLocalizeNumbers(true);
  points_.clear();

  all_ = new QScatterSeries;
  all_->setObjectName(QStringLiteral("Candidates"));
  all_->setMarkerSize(kPointSize);
  front_ = new QLineSeries;
  front_->setObjectName(QStringLiteral("ParetoFront"));
  marked_ = new QScatterSeries;
  marked_->setObjectName(QStringLiteral("ChosenCandidate"));
  marked_->setMarkerSize(kMarkSize);
  marked_->setMarkerShape(QScatterSeries::MarkerShapeRectangle);

  std::vector<QPointF> front;
  for (const Candidate& c : candidates) {
    const QPointF point(c.result.veM3 * kCubicCentimetresPerCubicMetre, c.result.totalLossW);
    points_.push_back(point);
    all_->append(point);
    if (c.pareto) front.push_back(point);
  }
  std::sort(front.begin(), front.end(),
            [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
  for (const QPointF& point : front) front_->append(point);

  chart_.addSeries(all_);
  chart_.addSeries(front_);
  chart_.addSeries(marked_);
  // After adding: the theme sets its own.
  QColor point(Qt::darkBlue);
  point.setAlpha(kPointAlpha);
  all_->setColor(point);
  all_->setBorderColor(Qt::transparent);
  front_->setPen(QPen(QColor(Qt::darkGreen), kFrontWidth));
  marked_->setColor(QColor(Qt::red));
  marked_->setBorderColor(QColor(Qt::darkRed));

  const auto [xLow, xHigh] =
      std::minmax_element(points_.begin(), points_.end(),
                          [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
  const auto [yLow, yHigh] =
      std::minmax_element(points_.begin(), points_.end(),
                          [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
  const bool any = !points_.empty();
  QAbstractAxis* volume = Axis("VolumeAxis", any ? xLow->x() : 1, any ? xHigh->x() : 10);
  QAbstractAxis* loss = Axis("LossAxis", any ? yLow->y() : 1, any ? yHigh->y() : 10);
  chart_.addAxis(volume, Qt::AlignBottom);
  chart_.addAxis(loss, Qt::AlignLeft);
  for (QAbstractSeries* series : chart_.series()) {
    series->attachAxis(volume);
    series->attachAxis(loss);
  }
  connect(all_, &QScatterSeries::clicked, this, &CandidateChart::PointClicked);
  Retranslate(locale);
}

void CandidateChart::Mark(std::optional<std::size_t> index) {
  if (!marked_) return;
  marked_->clear();
  if (index && *index < points_.size()) marked_->append(points_[*index]);
}

void CandidateChart::Retranslate(const QLocale& locale) {
  chart_.setLocale(locale);
  chart_.setTitle(QCoreApplication::translate("CandidateChart", "Потери и объём вариантов"));
  if (!all_) return;
  all_->setName(QCoreApplication::translate("CandidateChart", "Варианты"));
  front_->setName(QCoreApplication::translate("CandidateChart", "Фронт Парето"));
  marked_->setName(QCoreApplication::translate("CandidateChart", "Выбранный"));
  for (QAbstractAxis* axis : chart_.axes()) {
    if (axis->objectName() == QLatin1String("VolumeAxis")) {
      axis->setTitleText(QCoreApplication::translate("CandidateChart", "Объём сердечника, см³"));
    } else {
      axis->setTitleText(QCoreApplication::translate("CandidateChart", "Потери всего, Вт"));
    }
  }
}

void CandidateChart::PointClicked(const QPointF& point) {
  // The nearest point on the logarithmic axes.
  const auto distance = [&point](const QPointF& p) {
    return std::hypot(std::log(p.x() / point.x()), std::log(p.y() / point.y()));
  };
  const auto nearest = std::min_element(
      points_.begin(), points_.end(),
      [&distance](const QPointF& a, const QPointF& b) { return distance(a) < distance(b); });
  if (nearest != points_.end()) {
    emit Chosen(static_cast<std::size_t>(nearest - points_.begin()));
  }
}

#pragma once

#include <QLocale>
#include <QObject>
#include <optional>
#include <vector>

#include "advice.h"

class QChart;
class QLineSeries;
class QScatterSeries;

// The adviser's scatter chart: total loss against core volume, a point per candidate, the
// Pareto front drawn as a line through its points in rising volume, and the chosen
// candidate marked. Choosing a point tells which candidate it is.
class CandidateChart : public QObject {
  Q_OBJECT

 public:
  // Draws into `chart`, which it neither owns nor outlives.
  CandidateChart(QChart& chart, QObject* parent = nullptr);

  // Every candidate; the numbers of the axes in `locale`, the texts in the language installed.
  void Fill(const std::vector<Candidate>& candidates, const QLocale& locale);
  // Marks the candidate of that index into the last filled ones; nothing marks none.
  void Mark(std::optional<std::size_t> index);
  // The texts in the language installed, the numbers in `locale`.
  void Retranslate(const QLocale& locale);

 signals:
  // A point of the chart was clicked: the index of its candidate.
  void Chosen(std::size_t index);

 private:
  void PointClicked(const QPointF& point);

  QChart& chart_;
  QScatterSeries* all_ = nullptr;
  QLineSeries* front_ = nullptr;
  QScatterSeries* marked_ = nullptr;
  std::vector<QPointF> points_;  // in the candidates' order: volume in cm³, total loss in W
};

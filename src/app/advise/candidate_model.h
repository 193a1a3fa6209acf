#pragma once

#include <QAbstractTableModel>
#include <QLocale>
#include <QSortFilterProxyModel>
#include <vector>

#include "advice.h"

// The adviser's candidates as a table: a row per candidate in the order the adviser gave
// them, the numbers in the window's language with their units in the header. Each cell
// sorts by its figure (kSortRole), not by its text.
class CandidateModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column {
    CoreColumn,
    MaterialColumn,
    TurnsColumn,
    SwingColumn,
    FrequencyColumn,
    CoreLossColumn,
    CopperLossColumn,
    TotalLossColumn,
    TemperatureColumn,
    VerdictColumn,
    VolumeColumn,
    ParetoColumn,
    RiseColumn,
    GapColumn,
    StrandsColumn,
    kColumnCount
  };
  static constexpr int kSortRole = Qt::UserRole;

  explicit CandidateModel(QObject* parent = nullptr);

  void SetCandidates(std::vector<Candidate> candidates);
  const std::vector<Candidate>& Candidates() const { return candidates_; }
  // The numbers' locale, which also tells the language of the texts; the header and every
  // cell follow at once.
  void SetLocale(const QLocale& locale);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  QString Text(const Candidate& c, int column) const;
  QVariant SortValue(const Candidate& c, int column) const;

  std::vector<Candidate> candidates_;
  QLocale locale_;
};

// The table as shown: sorted by any column, rows kept when any cell holds the filter's text
// (case aside), and, when asked, only those on the Pareto front.
class CandidateFilter : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  explicit CandidateFilter(QObject* parent = nullptr);
  void SetParetoOnly(bool only);

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

 private:
  bool paretoOnly_ = false;
};

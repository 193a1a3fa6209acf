#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "advice.h"
#include "adviser_window_plugin.h"

class AdviceRun;
class CandidateChart;
class CandidateFilter;
class CandidateModel;
class QChart;
class QChartView;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableView;

// «Подбор сердечника»: the target frequency, the materials, the core kinds, the limits and
// the ambient temperature, remembered between runs of the program; «Подобрать» runs the
// adviser on the design the main window holds (off the window's thread, with a progress bar
// and «Прервать»); the candidates in a sortable, filterable table and on a chart of total
// loss against core volume with the Pareto front. Choosing a row (double-click, Enter,
// «Применить») hands its candidate to the program, which puts it into the main window.
class AdviserWindow : public QWidget, public AdviserWindowPlugin {
  Q_OBJECT

 public:
  AdviserWindow(QWidget* parent, const Catalogue& catalogue);
  ~AdviserWindow() override;

  QWidget* Window() override { return this; }
  void Connect(std::function<AdviserDesign()> design,
               std::function<void(const AdvisedDesign&)> apply) override;
  void SuggestFrequency(double frequencyHz) override;

  // The search the window would start now, from `design`.
  AdviceRequest Request(const DesignFields& design) const;

 public slots:
  // Starts a search on the design the program gives; one that runs is stopped first.
  void StartSearch();
  void CancelSearch();
  // Hands the candidate of the table's current row to the program.
  void ApplyCurrent();

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Closing stops a search that runs and waits for it.
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void SetTabOrder();
  void Retranslate();
  void Remember() const;
  void SetRunning(bool running);
  void ShowProgress(int done, int total);
  void ShowResults(bool cancelled);
  // What the last search found, in words.
  void ShowSummary();
  void CheckAllMaterials(bool checked);
  void ShowIdle();
  // The candidate's index of the table's current row, if any.
  std::optional<std::size_t> CurrentCandidate() const;
  void CurrentChanged();
  void ChooseCandidate(std::size_t index);

  const Catalogue& catalogue_;
  std::vector<WireSize> wires_;
  std::vector<const Material*> materials_;  // with loss data, in the list's order
  std::function<AdviserDesign()> design_;
  std::function<void(const AdvisedDesign&)> apply_;
  double suggestedHz_ = 0;  // the frequency last offered by the program

  QFormLayout* choices_ = nullptr;
  QWidget* choicesBox_ = nullptr;
  QDoubleSpinBox* frequency_ = nullptr;
  QDoubleSpinBox* ambient_ = nullptr;
  QDoubleSpinBox* maxRise_ = nullptr;  // its least value: no limit
  QDoubleSpinBox* fluxMargin_ = nullptr;
  QDoubleSpinBox* maxLoss_ = nullptr;  // its least value: no limit
  QComboBox* ranking_ = nullptr;
  QDoubleSpinBox* maxCoreTemperature_ = nullptr;
  QComboBox* lossData_ = nullptr;
  QWidget* kindsBox_ = nullptr;
  std::vector<QCheckBox*> kinds_;  // in the order of kCoreKinds
  QListWidget* materialList_ = nullptr;
  QWidget* materialsBox_ = nullptr;  // the list with its all / none buttons
  QPushButton* allMaterials_ = nullptr;
  QPushButton* noMaterials_ = nullptr;
  QPushButton* start_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* filterLabel_ = nullptr;
  QLineEdit* filter_ = nullptr;
  QCheckBox* paretoOnly_ = nullptr;
  QTableView* table_ = nullptr;
  QChartView* chartView_ = nullptr;
  QChart* chart_ = nullptr;
  QPushButton* applyButton_ = nullptr;
  QPushButton* close_ = nullptr;

  CandidateModel* model_ = nullptr;
  CandidateFilter* proxy_ = nullptr;
  CandidateChart* plot_ = nullptr;
  AdviceRun* run_ = nullptr;
  int lastDone_ = 0;
  int lastTotal_ = 0;
  bool searched_ = false;   // a search has finished since the window was made
  bool cancelled_ = false;  // and was cut short
};

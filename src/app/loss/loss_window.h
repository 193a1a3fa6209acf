#pragma once

#include <QWidget>
#include <optional>

#include "analysis.h"
#include "design_run.h"
#include "loss_window_plugin.h"

class QChart;
class QCheckBox;
class QChartView;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QKeyEvent;
class QLabel;
class QTableWidget;
struct Catalogue;

// «Потери и нагрев»: the material, the core and the ambient temperature, remembered
// between runs of the program; the figures of the last calculation's design in a table;
// and the chart of the losses against the primary turns. It follows every calculation and
// every change of its own choices. The program's state is never touched: the window reruns
// the calculation on copies of it for other turns.
class LossWindow : public QWidget, public LossWindowPlugin {
  Q_OBJECT

 public:
  LossWindow(QWidget* parent, const Catalogue& catalogue);

  QWidget* Window() override { return this; }
  void Calculated(const CalcState& before, const CalcState& after,
                  const RunRecord& record) override;
  std::vector<AnalysisRow> Rows() const override { return rows_; }
  void Choose(const QString& core, const QString& material) override;

 protected:
  // A change of language puts every text and figure of the window in the new one at once.
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Retranslate();
  void CreateControls();
  void FillMaterials();
  // The catalogue cores of the design's kind, after the calculation's own core.
  void FillCores(std::uint8_t coreKind);
  void Recompute();
  void ShowRefusal(const QString& text);
  void ShowResult(const AnalysisResult& result, const TurnsSweep& sweep);
  // The language and separator of the last run's report, which the figures follow.
  Language language() const;
  std::string separator() const;
  AnalysisSettings Settings() const;

  const Catalogue& catalogue_;
  QFormLayout* choices_ = nullptr;
  QComboBox* material_ = nullptr;
  QComboBox* core_ = nullptr;
  QDoubleSpinBox* ambient_ = nullptr;
  QDoubleSpinBox* coreTemperature_ = nullptr;  // its least value: the thermal estimate
  QComboBox* lossData_ = nullptr;
  QDoubleSpinBox* maxCoreTemperature_ = nullptr;
  QCheckBox* holdSwing_ = nullptr;  // the sweep holds the swing instead of the frequency
  QLabel* status_ = nullptr;
  QTableWidget* table_ = nullptr;
  QChartView* chartView_ = nullptr;
  QChart* chart_ = nullptr;

  struct Run {
    CalcState before;  // where the runs for other turns start from
    CalcState after;
    RunRecord record;
  };
  std::optional<Run> run_;
  std::vector<AnalysisRow> rows_;  // shown in the table
  std::uint8_t coresOfKind_ = 0;
};

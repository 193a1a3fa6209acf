#include "loss_window.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <map>

#include "catalogue_inputs.h"
#include "catalogue_resource.h"
#include "loss_chart.h"
#include "loss_figures.h"
#include "preferences.h"

namespace {

// The user's preferences (preferences.h): where the window keeps its choices.
constexpr char kMaterialKey[] = "LossWindow/material";
constexpr char kCoreKey[] = "LossWindow/core";
constexpr char kAmbientKey[] = "LossWindow/ambientC";
constexpr char kCoreTemperatureKey[] = "LossWindow/coreTemperatureC";
constexpr char kHoldSwingKey[] = "LossWindow/sweepHoldsSwing";
constexpr char kDefaultMaterial[] = "N87";
constexpr double kDefaultAmbientC = 25;
constexpr double kLowestAmbientC = -60;
constexpr double kHighestAmbientC = 150;
// The core temperature box: its least value stands for "estimated from the losses", the
// others fix the core temperature (data sheets compare losses at 100 °C).
constexpr double kEstimatedCoreC = kLowestAmbientC - 1;
constexpr double kHighestCoreC = 400;
constexpr QSize kInitialSize(1180, 860);
constexpr int kRowPadding = 6;
constexpr int kChartMinimumWidth = 420;

// Why there are no figures, in the window's words; a fault with the message the main
// window showed.
QString RefusalText(const DesignReading& reading) {
  static const std::map<Refusal, const char*> kTexts = {
      {Refusal::ErrorBlock,
       QT_TRANSLATE_NOOP("LossWindow", "расчёт закончился сообщением «Введены не все данные»")},
      {Refusal::Fault, QT_TRANSLATE_NOOP("LossWindow", "расчёт прерван ошибкой")},
      {Refusal::UnsupportedCode,
       QT_TRANSLATE_NOOP("LossWindow", "вид магнитопровода или схема не из меню")},
      {Refusal::IncompleteReport, QT_TRANSLATE_NOOP("LossWindow", "отчёт расчёта неполон")},
      {Refusal::UnusableFigure,
       QT_TRANSLATE_NOOP(
           "LossWindow",
           "нулевые или отрицательные длительность, индукция, сечение, длина, витки или ток")},
      {Refusal::ImpossibleFigure,
       QT_TRANSLATE_NOOP("LossWindow", "значение, какого у трансформатора не бывает")},
  };
  const auto text = kTexts.find(reading.reason);
  QString out =
      QCoreApplication::translate("LossWindow", "Нет анализа: ") +
      QCoreApplication::translate(
          "LossWindow",
          text != kTexts.end() ? text->second : QT_TRANSLATE_NOOP("LossWindow", "нет расчёта"));
  if (reading.reason == Refusal::Fault || reading.reason == Refusal::ImpossibleFigure) {
    out += QStringLiteral(" (") + QString::fromStdString(reading.fault) + ')';
  }
  return out + '.';
}

}  // namespace

LossWindow::LossWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), catalogue_(BuiltInCatalogue()) {
  setObjectName(QStringLiteral("LossWindow"));
  setWindowTitle(QCoreApplication::translate("LossWindow", "Потери и нагрев"));
  CreateControls();
  FillMaterials();
  FillCores(0);
  ShowRefusal(
      QCoreApplication::translate("LossWindow", "Нет расчёта: нажмите «Расчет» в главном окне."));
  resize(kInitialSize);
}

void LossWindow::CreateControls() {
  material_ = new QComboBox(this);
  material_->setObjectName(QStringLiteral("MaterialBox"));
  core_ = new QComboBox(this);
  core_->setObjectName(QStringLiteral("CoreBox"));
  ambient_ = new QDoubleSpinBox(this);
  ambient_->setObjectName(QStringLiteral("AmbientBox"));
  ambient_->setRange(kLowestAmbientC, kHighestAmbientC);
  ambient_->setDecimals(1);
  ambient_->setSuffix(QStringLiteral(" °C"));
  // A remembered value the box cannot hold (NaN, text) gives the default.
  bool remembered = false;
  const double ambient = ReadPreference(QLatin1String(kAmbientKey)).toDouble(&remembered);
  const bool usable = remembered && ambient >= kLowestAmbientC && ambient <= kHighestAmbientC;
  ambient_->setValue(usable ? ambient : kDefaultAmbientC);

  coreTemperature_ = new QDoubleSpinBox(this);
  coreTemperature_->setObjectName(QStringLiteral("CoreTemperatureBox"));
  coreTemperature_->setRange(kEstimatedCoreC, kHighestCoreC);
  coreTemperature_->setDecimals(1);
  coreTemperature_->setSuffix(QStringLiteral(" °C"));
  coreTemperature_->setSpecialValueText(
      QCoreApplication::translate("LossWindow", "по оценке нагрева"));
  coreTemperature_->setValue(
      Store().value(QLatin1String(kCoreTemperatureKey), kEstimatedCoreC).toDouble());

  holdSwing_ = new QCheckBox(
      QCoreApplication::translate("LossWindow", "График: держать размах &индукции, а не частоту"),
      this);
  holdSwing_->setObjectName(QStringLiteral("HoldSwingBox"));
  holdSwing_->setChecked(Store().value(QLatin1String(kHoldSwingKey), false).toBool());

  auto* choices = new QFormLayout;
  choices->addRow(QCoreApplication::translate("LossWindow", "&Материал:"), material_);
  choices->addRow(QCoreApplication::translate("LossWindow", "&Сердечник:"), core_);
  choices->addRow(QCoreApplication::translate("LossWindow", "&Температура среды:"), ambient_);
  choices->addRow(QCoreApplication::translate("LossWindow", "Температура с&ердечника:"),
                  coreTemperature_);
  choices->addRow(QString(), holdSwing_);

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("StatusLabel"));
  status_->setWordWrap(true);

  table_ = new QTableWidget(0, 3, this);
  table_->setObjectName(QStringLiteral("FiguresTable"));
  table_->setHorizontalHeaderLabels({QCoreApplication::translate("LossWindow", "Величина"),
                                     QCoreApplication::translate("LossWindow", "Значение"),
                                     QCoreApplication::translate("LossWindow", "Ед.")});
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

  chart_ = new QChart;
  chart_->legend()->setAlignment(Qt::AlignBottom);
  chartView_ = new QChartView(chart_, this);
  chartView_->setObjectName(QStringLiteral("LossChart"));
  chartView_->setRenderHint(QPainter::Antialiasing);

  // The table beside the chart, each as wide as it needs.
  table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPadding);
  chartView_->setMinimumWidth(kChartMinimumWidth);
  auto* split = new QSplitter(Qt::Horizontal, this);
  split->addWidget(table_);
  split->addWidget(chartView_);
  split->setStretchFactor(0, 0);
  split->setStretchFactor(1, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choices);
  layout->addWidget(status_);
  layout->addWidget(split, 1);

  // A choice the user makes is remembered at once and the figures follow it.
  const auto changed = [this](const char* key, auto value) {
    return [this, key, value] {
      WritePreference(QLatin1String(key), value());
      Recompute();
    };
  };
  connect(material_, &QComboBox::currentIndexChanged, this,
          changed(kMaterialKey, [this] { return material_->currentData(); }));
  connect(core_, &QComboBox::currentIndexChanged, this,
          changed(kCoreKey, [this] { return core_->currentData(); }));
  connect(ambient_, &QDoubleSpinBox::valueChanged, this,
          changed(kAmbientKey, [this] { return QVariant(ambient_->value()); }));
  connect(coreTemperature_, &QDoubleSpinBox::valueChanged, this,
          changed(kCoreTemperatureKey, [this] { return QVariant(coreTemperature_->value()); }));
  connect(holdSwing_, &QCheckBox::toggled, this,
          changed(kHoldSwingKey, [this] { return QVariant(holdSwing_->isChecked()); }));
}

void LossWindow::FillMaterials() {
  const QSignalBlocker quiet(material_);
  for (const Material& m : catalogue_.materials) {
    material_->addItem(QString::fromStdString(m.name + " (" + m.maker + ")"),
                       QString::fromStdString(m.name));
  }
  const QString remembered =
      ReadPreference(QLatin1String(kMaterialKey), QLatin1String(kDefaultMaterial)).toString();
  material_->setCurrentIndex(std::max(0, material_->findData(remembered)));
}

void LossWindow::FillCores(std::uint8_t coreKind) {
  const QSignalBlocker quiet(core_);
  coresOfKind_ = coreKind;
  core_->clear();
  core_->addItem(QCoreApplication::translate("LossWindow", "по размерам расчёта"), QString());
  for (const Core* c : catalogue_.CoresOf(static_cast<CoreShape>(coreKind))) {
    if (CoreInputOf(*c))
      core_->addItem(QString::fromStdString(c->name), QString::fromStdString(c->name));
  }
  const QString remembered = ReadPreference(QLatin1String(kCoreKey)).toString();
  core_->setCurrentIndex(std::max(0, core_->findData(remembered)));
}

void LossWindow::Calculated(const CalcState& before, const DesignFields& design) {
  design_.emplace(before, design);
  if (design.coreKind != coresOfKind_) FillCores(design.coreKind);
  Recompute();
}

AnalysisSettings LossWindow::Settings() const {
  AnalysisSettings s;
  if (const Material* m =
          catalogue_.FindMaterial(material_->currentData().toString().toStdString())) {
    s.material = *m;
  }
  if (const QString name = core_->currentData().toString(); !name.isEmpty()) {
    if (const Core* c = catalogue_.FindCore(name.toStdString())) s.core = CoreInputOf(*c);
  }
  s.wires = StandardWires(catalogue_);
  s.ambientC = ambient_->value();
  if (coreTemperature_->value() > kEstimatedCoreC) s.coreTemperatureC = coreTemperature_->value();
  return s;
}

void LossWindow::Recompute() {
  if (!design_) return;
  const auto& [state, design] = *design_;
  const DesignReading reading = RerunDesign(state, design);
  if (!reading.design) {
    ShowRefusal(RefusalText(reading));
    return;
  }
  const AnalysisSettings s = Settings();
  const AnalysisResult result =
      Analyse(*reading.design, s.material, s.core, s.wires, s.ambientC, s.coreTemperatureC);
  const int turns = static_cast<int>(reading.design->primary.turns);
  const SweepHold hold = holdSwing_->isChecked() ? SweepHold::Swing : SweepHold::Frequency;
  ShowResult(result, SweepTurns(state, design, turns, s, kSweepPoints, hold));
}

void LossWindow::ShowRefusal(const QString& text) {
  status_->setText(text);
  status_->setStyleSheet(QString());
  table_->setRowCount(0);
  chart_->removeAllSeries();
  // removeAxis hands the axis back: it is freed here.
  for (QAbstractAxis* axis : chart_->axes()) {
    chart_->removeAxis(axis);
    delete axis;
  }
}

void LossWindow::ShowResult(const AnalysisResult& r, const TurnsSweep& sweep) {
  const QLocale locale;
  status_->setText(
      QCoreApplication::translate("LossWindow", "Итог: %1. Потери %2 Вт, перегрев %3 К.")
          .arg(VerdictText(r.verdict), Significant(r.totalLossW, locale),
               Significant(r.temperatureRiseK, locale)));
  status_->setStyleSheet(r.verdict == Verdict::Ok ? QStringLiteral("color: darkgreen")
                                                  : QStringLiteral("color: red"));
  const QList<FigureRow> rows = FigureRows(r, locale);
  table_->setRowCount(static_cast<int>(rows.size()));
  for (int i = 0; i < rows.size(); ++i) {
    const FigureRow& row = rows[i];
    table_->setItem(i, 0, new QTableWidgetItem(row.name));
    auto* value = new QTableWidgetItem(row.value);
    value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table_->setItem(i, 1, value);
    table_->setItem(i, 2, new QTableWidgetItem(row.unit));
  }
  // The table as wide as its columns, the chart takes the rest.
  table_->setMinimumWidth(table_->horizontalHeader()->length() +
                          table_->verticalScrollBar()->sizeHint().width() +
                          2 * table_->frameWidth());
  FillLossChart(*chart_, sweep, locale);
}

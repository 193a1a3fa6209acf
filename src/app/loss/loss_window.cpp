#include "loss_window.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <map>

#include "catalogue_inputs.h"
#include "catalogue_resource.h"
#include "core_search_box.h"
#include "loss_chart.h"
#include "loss_figures.h"

namespace {

// QSettings: where the window keeps its choices.
constexpr char kOrganisation[] = "vusko2";
constexpr char kApplication[] = "vusko2";
constexpr char kMaterialKey[] = "LossWindow/material";
constexpr char kCoreKey[] = "LossWindow/core";
constexpr char kAmbientKey[] = "LossWindow/ambientC";
constexpr char kDefaultMaterial[] = "N87";
constexpr double kDefaultAmbientC = 25;
constexpr double kLowestAmbientC = -60;
constexpr double kHighestAmbientC = 150;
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
  };
  const auto text = kTexts.find(reading.reason);
  QString out =
      QCoreApplication::translate("LossWindow", "Нет анализа: ") +
      QCoreApplication::translate(
          "LossWindow",
          text != kTexts.end() ? text->second : QT_TRANSLATE_NOOP("LossWindow", "нет расчёта"));
  if (reading.reason == Refusal::Fault) {
    out += QStringLiteral(" (") + QString::fromStdString(reading.fault) + ')';
  }
  return out + '.';
}

// The numbers of the window's language, whatever the system's: a decimal comma in Russian,
// in English a point and no grouping (the C locale's).
QLocale NumberLocale() {
  //: QLocale name of the loss window's numbers
  return QLocale(QCoreApplication::translate("LossWindow", "ru_RU"));
}

QSettings Store() {
  return QSettings(QLatin1String(kOrganisation), QLatin1String(kApplication));
}

}  // namespace

LossWindow::LossWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), catalogue_(BuiltInCatalogue()) {
  setObjectName(QStringLiteral("LossWindow"));
  CreateControls();
  FillMaterials();
  FillCores(0);
  Retranslate();
  resize(kInitialSize);
}

void LossWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QWidget::changeEvent(event);
}

void LossWindow::Retranslate() {
  setWindowTitle(QCoreApplication::translate("LossWindow", "Потери и нагрев"));
  const std::pair<QWidget*, const char*> captions[] = {
      {material_, QT_TRANSLATE_NOOP("LossWindow", "&Материал:")},
      {core_, QT_TRANSLATE_NOOP("LossWindow", "&Сердечник:")},
      {ambient_, QT_TRANSLATE_NOOP("LossWindow", "&Температура среды:")},
  };
  for (const auto& [field, caption] : captions) {
    if (auto* label = qobject_cast<QLabel*>(choices_->labelForField(field))) {
      label->setText(QCoreApplication::translate("LossWindow", caption));
    }
  }
  table_->setHorizontalHeaderLabels({QCoreApplication::translate("LossWindow", "Величина"),
                                     QCoreApplication::translate("LossWindow", "Значение"),
                                     QCoreApplication::translate("LossWindow", "Ед.")});
  core_->setItemText(0, QCoreApplication::translate("LossWindow", "по размерам расчёта"));
  ambient_->setLocale(NumberLocale());
  if (design_) {
    Recompute();
  } else {
    ShowRefusal(
        QCoreApplication::translate("LossWindow", "Нет расчёта: нажмите «Расчет» в главном окне."));
  }
}

void LossWindow::CreateControls() {
  material_ = new QComboBox(this);
  material_->setObjectName(QStringLiteral("MaterialBox"));
  core_ = new QComboBox(this);
  core_->setObjectName(QStringLiteral("CoreBox"));
  MakeCoreListSearchable(core_, catalogue_);
  ambient_ = new QDoubleSpinBox(this);
  ambient_->setObjectName(QStringLiteral("AmbientBox"));
  ambient_->setRange(kLowestAmbientC, kHighestAmbientC);
  ambient_->setDecimals(1);
  ambient_->setSuffix(QStringLiteral(" °C"));
  ambient_->setValue(Store().value(QLatin1String(kAmbientKey), kDefaultAmbientC).toDouble());

  // The captions come with Retranslate.
  choices_ = new QFormLayout;
  choices_->addRow(QString(), material_);
  choices_->addRow(QString(), core_);
  choices_->addRow(QString(), ambient_);

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("StatusLabel"));
  status_->setWordWrap(true);

  table_ = new QTableWidget(0, 3, this);
  table_->setObjectName(QStringLiteral("FiguresTable"));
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
  layout->addLayout(choices_);
  layout->addWidget(status_);
  layout->addWidget(split, 1);

  // A choice the user makes is remembered at once and the figures follow it.
  const auto changed = [this](const char* key, auto value) {
    return [this, key, value] {
      Store().setValue(QLatin1String(key), value());
      Recompute();
    };
  };
  connect(material_, &QComboBox::currentIndexChanged, this,
          changed(kMaterialKey, [this] { return material_->currentData(); }));
  connect(core_, &QComboBox::currentIndexChanged, this,
          changed(kCoreKey, [this] { return core_->currentData(); }));
  connect(ambient_, &QDoubleSpinBox::valueChanged, this,
          changed(kAmbientKey, [this] { return QVariant(ambient_->value()); }));
}

void LossWindow::FillMaterials() {
  const QSignalBlocker quiet(material_);
  for (const Material& m : catalogue_.materials) {
    material_->addItem(QString::fromStdString(m.name + " (" + m.maker + ")"),
                       QString::fromStdString(m.name));
  }
  const QString remembered =
      Store().value(QLatin1String(kMaterialKey), QLatin1String(kDefaultMaterial)).toString();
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
  const QString remembered = Store().value(QLatin1String(kCoreKey)).toString();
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
    s.material = LossMaterialOf(*m);
  }
  if (const QString name = core_->currentData().toString(); !name.isEmpty()) {
    if (const Core* c = catalogue_.FindCore(name.toStdString())) s.core = CoreInputOf(*c);
  }
  s.wires = StandardWires(catalogue_);
  s.ambientC = ambient_->value();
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
  const AnalysisResult result = Analyse(*reading.design, s.material, s.core, s.wires, s.ambientC);
  const int turns = static_cast<int>(reading.design->primary.turns);
  ShowResult(result, SweepTurns(state, design, turns, s));
}

void LossWindow::ShowRefusal(const QString& text) {
  status_->setText(text);
  status_->setStyleSheet(QString());
  table_->setRowCount(0);
  chart_->removeAllSeries();
  for (QAbstractAxis* axis : chart_->axes()) chart_->removeAxis(axis);
}

void LossWindow::ShowResult(const AnalysisResult& r, const TurnsSweep& sweep) {
  const QLocale locale = NumberLocale();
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

/*
 * Shows the losses and heating of the last calculated design as a status line, a table and a chart
 * over the primary turns. Calculated stores a copy of the run, and Recompute reads the design from
 * it, analyses it with the choices of the controls and ends in ShowResult or ShowRefusal. A
 * changed choice or interface language goes through Recompute again on the stored run, without a
 * new calculation. The controls must exist before the lists are filled, and the lists before
 * Retranslate sets their texts. Lists are filled with their signals blocked, as a change signal
 * writes the preferences.
 */
#include "loss_window.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "analysis_rows.h"
#include "catalogue_inputs.h"
#include "core_search_box.h"
#include "design_limits.h"
#include "loss_chart.h"
#include "loss_choices.h"
#include "preferences.h"
#include "shown_rows.h"

namespace {

// The user's preferences (preferences.h): where the window keeps its choices.
constexpr char kMaterialKey[] = "LossWindow/material";
// Holds the core's name, or an empty string when the design's own dimensions are chosen.
constexpr char kCoreKey[] = "LossWindow/core";
constexpr char kAmbientKey[] = "LossWindow/ambientC";
constexpr char kCoreTemperatureKey[] = "LossWindow/coreTemperatureC";
constexpr char kHoldSwingKey[] = "LossWindow/sweepHoldsSwing";
constexpr char kLossDataKey[] = "LossWindow/lossData";
constexpr char kMaxCoreTemperatureKey[] = "LossWindow/maxCoreTemperatureC";
// Chosen when no material has been remembered yet; if the catalogue lacks it, FillMaterials takes
// the first entry.
constexpr char kDefaultMaterial[] = "N87";
constexpr double kDefaultAmbientC = 25;
// The core temperature box: its least value stands for "estimated from the losses", the
// others fix the core temperature (data sheets compare losses at 100 °C).
constexpr double kEstimatedCoreC = kLowestCoreC - 1;
constexpr QSize kInitialSize(1180, 860);
// Pixels added to the font's height to give the height of a table row.
constexpr int kRowPadding = 6;
constexpr int kChartMinimumWidth = 420;

// Why there are no figures, in the window's words; the error block with the line the report
// showed, a fault with the message the main window showed.
QString RefusalText(const DesignReading& reading, Language reportLanguage) {
  // The texts are only marked for translation here and are translated at each call. The map is
  // built once, so a translated text stored in it would stay in the first language used.
  static const std::map<Refusal, const char*> kTexts = {
      {Refusal::ErrorBlock, QT_TRANSLATE_NOOP("LossWindow", "расчёт закончился сообщением «%1»")},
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
  // A reason without an entry falls back to "no calculation" below.
  const auto text = kTexts.find(reading.reason);
  QString out =
      QCoreApplication::translate("LossWindow", "Нет анализа: ") +
      QCoreApplication::translate(
          "LossWindow",
          text != kTexts.end() ? text->second : QT_TRANSLATE_NOOP("LossWindow", "нет расчёта"));
  // Only this text has a %1 to fill. The quoted line is in the language of the report, not of the
  // window, so that the user can recognise it there.
  if (reading.reason == Refusal::ErrorBlock) {
    out = out.arg(QString::fromUtf8(ReportWording(ReportText::MissingInput, reportLanguage)));
  }
  // These two reasons carry a detail in reading.fault, added in brackets.
  if (reading.reason == Refusal::Fault || reading.reason == Refusal::ImpossibleFigure) {
    out += QStringLiteral(" (") + QString::fromStdString(reading.fault) + ')';
  }
  return out + '.';
}

// A temperature box in °C over [lowest, highest], showing its remembered value; a remembered
// value the box cannot hold (NaN, text, out of range) gives `fallback`.
QDoubleSpinBox* TemperatureBox(QWidget* parent, const char* name, double lowest, double highest,
                               const char* key, double fallback) {
  auto* box = new QDoubleSpinBox(parent);
  box->setObjectName(QLatin1String(name));
  // Comes before setValue, which clamps to the range in force: a new box spans 0 to 99.99 and
  // would cut a remembered 120 down.
  box->setRange(lowest, highest);
  box->setDecimals(1);
  box->setSuffix(QStringLiteral(" °C"));
  bool remembered = false;
  // The flag stays false for a missing entry or for text that is not a number, and the fallback is
  // taken.
  const double value = ReadPreference(QLatin1String(key)).toDouble(&remembered);
  // An out-of-range value is replaced by the fallback rather than clamped to the nearest limit. A
  // NaN fails both comparisons and ends the same way.
  box->setValue(remembered && value >= lowest && value <= highest ? value : fallback);
  return box;
}

// The analysis row of the swing peak to peak.
constexpr char kFluxSwingKey[] = "flux_swing_t";

QString FluxSwingTip() {
  return QCoreApplication::translate(
      "LossWindow",
      "Размах индукции от пика до пика. Поле «Индукция dB» главного окна — он же в "
      "однотактном прямоходовом и обратноходовом, его половина (амплитуда) в двухтактных.");
}

// The numbers of the window's language, whatever the system's: a decimal comma in Russian,
// in English a point and no grouping (the C locale's).
QLocale NumberLocale() {
  //: QLocale name of the loss window's numbers
  return QLocale(QCoreApplication::translate("LossWindow", "ru_RU"));
}

}  // namespace

// The Qt::Window flag makes this a window of its own although it has a parent. The catalogue is
// kept by reference and must outlive the window.
LossWindow::LossWindow(QWidget* parent, const Catalogue& catalogue)
    : QWidget(parent, Qt::Window), catalogue_(catalogue) {
  setObjectName(QStringLiteral("LossWindow"));
  CreateControls();
  FillMaterials();
  // The kind is not known before the first calculation, so the list starts with kind 0; Calculated
  // refills it when the design has another.
  FillCores(0);
  Retranslate();
  resize(kInitialSize);
}

void LossWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QWidget::changeEvent(event);
}

// Escape closes the window, as the adviser's and a dialog's; the core list takes the key
// first while it shows what the search found.
void LossWindow::keyPressEvent(QKeyEvent* event) {
  // Escape with a modifier is left to the base class, like the other keys.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Sets the texts again in the current language and then shows the figures again, as they hold
// words and decimal separators too. It needs the controls and the first entry of the core list to
// exist.
void LossWindow::Retranslate() {
  setWindowTitle(QCoreApplication::translate("LossWindow", "Потери и нагрев"));
  const std::pair<QWidget*, const char*> captions[] = {
      {material_, QT_TRANSLATE_NOOP("LossWindow", "&Материал:")},
      {core_, QT_TRANSLATE_NOOP("LossWindow", "&Сердечник:")},
      {ambient_, QT_TRANSLATE_NOOP("LossWindow", "&Температура среды:")},
      {coreTemperature_, QT_TRANSLATE_NOOP("LossWindow", "Температура с&ердечника:")},
      {lossData_, QT_TRANSLATE_NOOP("LossWindow", "&Данные о потерях:")},
      {maxCoreTemperature_, QT_TRANSLATE_NOOP("LossWindow", "Наибо&льшая температура сердечника:")},
  };
  // The label is found through the form layout, so no label has to be kept as a member. The
  // captions were only marked for translation above and are looked up here.
  for (const auto& [field, caption] : captions) {
    if (auto* label = qobject_cast<QLabel*>(choices_->labelForField(field))) {
      label->setText(QCoreApplication::translate("LossWindow", caption));
    }
  }
  table_->setHorizontalHeaderLabels({QCoreApplication::translate("LossWindow", "Величина"),
                                     QCoreApplication::translate("LossWindow", "Значение"),
                                     QCoreApplication::translate("LossWindow", "Ед.")});
  // The first entry is the design's own core, not a catalogue name. It is renamed in place, as
  // FillCores runs again only for another core kind.
  core_->setItemText(0, QCoreApplication::translate("LossWindow", "по размерам расчёта"));
  RetranslateLossDataBox(lossData_);
  maxCoreTemperature_->setLocale(NumberLocale());
  ambient_->setLocale(NumberLocale());
  coreTemperature_->setLocale(NumberLocale());
  // Qt shows this text in place of the number when the box stands at its minimum, which is
  // kEstimatedCoreC.
  coreTemperature_->setSpecialValueText(
      QCoreApplication::translate("LossWindow", "по оценке нагрева"));
  holdSwing_->setText(
      QCoreApplication::translate("LossWindow", "График: держать размах &индукции, а не частоту"));
  // With a stored run the figures are worked out again, which also rewrites the status line, the
  // table and the chart; before the first run only the hint can be shown.
  if (run_) {
    Recompute();
  } else {
    ShowRefusal(
        QCoreApplication::translate("LossWindow", "Нет расчёта: нажмите «Расчет» в главном окне."));
  }
}

// Builds the controls with their remembered values and connects them last, so that setting those
// values here does not write preferences or start a computation.
void LossWindow::CreateControls() {
  material_ = new QComboBox(this);
  material_->setObjectName(QStringLiteral("MaterialBox"));
  core_ = new QComboBox(this);
  core_->setObjectName(QStringLiteral("CoreBox"));
  MakeCoreListSearchable(core_, catalogue_);
  ambient_ = TemperatureBox(this, "AmbientBox", kLowestAmbientC, kHighestAmbientC, kAmbientKey,
                            kDefaultAmbientC);
  coreTemperature_ = TemperatureBox(this, "CoreTemperatureBox", kEstimatedCoreC, kHighestCoreC,
                                    kCoreTemperatureKey, kEstimatedCoreC);

  lossData_ = NewLossDataBox(this, QLatin1String(kLossDataKey));
  maxCoreTemperature_ = NewMaxCoreTemperatureBox(this, QLatin1String(kMaxCoreTemperatureKey));

  holdSwing_ = new QCheckBox(this);
  holdSwing_->setObjectName(QStringLiteral("HoldSwingBox"));
  holdSwing_->setChecked(ReadPreference(QLatin1String(kHoldSwingKey), false).toBool());

  // The captions come with Retranslate.
  choices_ = new QFormLayout;
  // The casts give the list one element type, which the loop needs to deduce it.
  for (QWidget* field :
       {static_cast<QWidget*>(material_), static_cast<QWidget*>(core_),
        static_cast<QWidget*>(ambient_), static_cast<QWidget*>(coreTemperature_),
        static_cast<QWidget*>(lossData_), static_cast<QWidget*>(maxCoreTemperature_)}) {
    auto* label = new QLabel(this);
    // The buddy makes the & letter in a caption move the focus to its field.
    label->setBuddy(field);
    choices_->addRow(label, field);
  }
  // The check box carries its own text, so its row has an empty label and it is not among the
  // captions in Retranslate.
  choices_->addRow(QString(), holdSwing_);

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("StatusLabel"));
  status_->setWordWrap(true);

  table_ = new QTableWidget(0, 3, this);
  table_->setObjectName(QStringLiteral("FiguresTable"));
  table_->verticalHeader()->hide();
  // The table only shows results; an edit would change nothing in the design.
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

  // Created without a parent: the chart view built from it below takes ownership.
  chart_ = new QChart;
  // Beside the plot, an entry a line: below it six entries share the chart's width and are
  // cut on a small screen.
  chart_->legend()->setAlignment(Qt::AlignRight);
  chartView_ = new QChartView(chart_, this);
  chartView_->setObjectName(QStringLiteral("LossChart"));
  chartView_->setRenderHint(QPainter::Antialiasing);

  // The table beside the chart, each as wide as it needs.
  table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPadding);
  chartView_->setMinimumWidth(kChartMinimumWidth);
  auto* split = new QSplitter(Qt::Horizontal, this);
  split->addWidget(table_);
  split->addWidget(chartView_);
  // Extra width goes to the chart, which has stretch 1, and the table keeps its own.
  split->setStretchFactor(0, 0);
  split->setStretchFactor(1, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choices_);
  layout->addWidget(status_);
  layout->addWidget(split, 1);

  // A choice the user makes is remembered at once and the figures follow it.
  const auto changed = [this](const char* key, auto value) {
    // Makes a slot for one preference. The value is captured as a function and read when the
    // signal arrives, so it is the control's new state; the signal's own argument is not used.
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
  // These two remember themselves (loss_choices.h).
  connect(lossData_, &QComboBox::currentIndexChanged, this, &LossWindow::Recompute);
  connect(maxCoreTemperature_, &QDoubleSpinBox::valueChanged, this, &LossWindow::Recompute);
  connect(holdSwing_, &QCheckBox::toggled, this,
          changed(kHoldSwingKey, [this] { return QVariant(holdSwing_->isChecked()); }));
}

void LossWindow::FillMaterials() {
  // The signals are already connected. Adding the first item selects it, and the change would
  // overwrite the remembered material before it is read below.
  const QSignalBlocker quiet(material_);
  for (const Material& m : catalogue_.materials) {
    material_->addItem(QString::fromStdString(m.name + " (" + m.maker + ")"),
                       QString::fromStdString(m.name));
  }
  const QString remembered =
      ReadPreference(QLatin1String(kMaterialKey), QLatin1String(kDefaultMaterial)).toString();
  // findData gives -1 for a name the catalogue does not hold, which becomes the first entry.
  material_->setCurrentIndex(std::max(0, material_->findData(remembered)));
}

void LossWindow::FillCores(std::uint8_t coreKind) {
  // Clearing and refilling change the selection; unblocked, that would store a core the user never
  // chose and recompute halfway through.
  const QSignalBlocker quiet(core_);
  coresOfKind_ = coreKind;
  core_->clear();
  // The empty data stands for the design's own dimensions; Settings tests for it.
  core_->addItem(QCoreApplication::translate("LossWindow", "по размерам расчёта"), QString());
  for (const Core* c : catalogue_.CoresOf(static_cast<CoreShape>(coreKind))) {
    // A core that gives no input for the analysis is left out of the list, as choosing it would
    // have no effect.
    if (CoreInputOf(*c))
      core_->addItem(QString::fromStdString(c->name), QString::fromStdString(c->name));
  }
  const QString remembered = ReadPreference(QLatin1String(kCoreKey)).toString();
  // A remembered core of another kind is not in this list, so the first entry is selected. The
  // preference is left as it is, and the core is selected again once a design of its kind comes
  // back.
  core_->setCurrentIndex(std::max(0, core_->findData(remembered)));
}

// Stores the two names and selects them where the lists have them. Nothing is recomputed here: the
// figures take up the choice at the next Recompute, for instance from Calculated.
void LossWindow::Choose(const QString& core, const QString& material) {
  // Written first and whether or not the list has the core: if it belongs to another kind,
  // FillCores finds it here when a design of that kind arrives.
  WritePreference(QLatin1String(kCoreKey), core);
  WritePreference(QLatin1String(kMaterialKey), material);
  const QSignalBlocker quietCore(core_);
  const QSignalBlocker quietMaterial(material_);
  // A name that is not in the list leaves the selection where it was.
  if (const int at = material_->findData(material); at >= 0) material_->setCurrentIndex(at);
  if (const int at = core_->findData(core); at >= 0) core_->setCurrentIndex(at);
}

void LossWindow::Calculated(const CalcState& before, const CalcState& after,
                            const RunRecord& record) {
  // The states are copied, so later choices can be worked out after the caller's own objects have
  // changed.
  run_.emplace(Run{before, after, record});
  // The core list is rebuilt only for another kind and before Recompute, which reads the selected
  // core from it.
  if (record.coreKind != coresOfKind_) FillCores(record.coreKind);
  Recompute();
}

// The window's language, whatever the system's: the translator's, so that a switch of the
// interface's language shows at once, without another run.
Language LossWindow::language() const {
  // The translator supplies the locale's name; anything but Russian counts as English.
  return NumberLocale().language() == QLocale::Russian ? Language::Russian : Language::English;
}

std::string LossWindow::separator() const {
  return language() == Language::English ? "." : ",";
}

// Gathers the choices from the controls as they stand now; a part that is not found keeps the
// default of AnalysisSettings.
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
  // At its lowest value the box means "estimate", and the setting is left unset; above it the core
  // temperature is fixed.
  if (coreTemperature_->value() > kEstimatedCoreC) s.coreTemperatureC = coreTemperature_->value();
  s.choices = ChoicesOf(lossData_, maxCoreTemperature_);
  return s;
}

void LossWindow::Recompute() {
  // A choice can be changed before the first calculation; it is then remembered, but there is
  // nothing to analyse yet.
  if (!run_) return;
  // A run may have ended without a usable design. The reading then holds the reason, which
  // replaces the old figures.
  const DesignReading reading = ReadDesign(run_->after, run_->record);
  if (!reading.design) {
    ShowRefusal(RefusalText(reading, run_->record.language));
    return;
  }
  // Taken once and used for both the analysis and the sweep, so that the table and the chart rest
  // on the same choices.
  const AnalysisSettings s = Settings();
  const AnalysisResult result = Analyse(*reading.design, s.material, s.core, s.wires, s.ambientC,
                                        s.coreTemperatureC, StrandAdvice::Give, s.choices);
  const int turns = static_cast<int>(reading.design->primary.turns);
  const SweepHold hold = holdSwing_->isChecked() ? SweepHold::Swing : SweepHold::Frequency;
  // The sweep starts from the state before the run, as it repeats the calculation with other
  // turns, while the table's figures come from the state after it.
  ShowResult(result,
             SweepTurns(run_->before, FieldsOf(run_->record), turns, s, kSweepPoints, hold));
}

void LossWindow::ShowRefusal(const QString& text) {
  status_->setText(text);
  // Drops the green or red that an earlier verdict left on the label.
  status_->setStyleSheet(QString());
  rows_.clear();
  table_->setRowCount(0);
  // Empties the chart along with the table, so that no curves of an earlier design stay beside the
  // refusal. The series go first, then the axes they were attached to.
  chart_->removeAllSeries();
  // removeAxis hands the axis back: it is freed here.
  for (QAbstractAxis* axis : chart_->axes()) {
    chart_->removeAxis(axis);
    delete axis;
  }
}

void LossWindow::ShowResult(const AnalysisResult& r, const TurnsSweep& sweep) {
  const Language lang = language();
  const std::string sep = separator();
  // Must come before the status line, which looks its figures up in rows_; Rows hands out the same
  // list.
  rows_ = ShownRows(AnalysisRows(r));
  // The loss and the rise as the table says them: "above …" after a runaway, not known without
  // loss data.
  const auto shown = [&](const char* key) {
    // Searches by key, not by position, as the order of the rows may vary; a key that is not there
    // gives an empty text.
    const auto row = std::find_if(rows_.begin(), rows_.end(),
                                  [key](const AnalysisRow& row) { return row.key == key; });
    return row == rows_.end() ? QString() : QString::fromStdString(ShownText(*row, lang, sep));
  };
  // The three texts are put in by one call of arg, so a % sign inside one of them is not taken for
  // a placeholder.
  status_->setText(
      QCoreApplication::translate("LossWindow", "Итог: %1. Потери %2 Вт, перегрев %3 К.")
          .arg(QString::fromStdString(VerdictWords(r.verdict).In(lang)), shown("total_loss_w"),
               shown("temperature_rise_k")));
  status_->setStyleSheet(r.verdict == Verdict::Ok ? QStringLiteral("color: darkgreen")
                                                  : QStringLiteral("color: red"));
  // Sets the count to that of the new result, which also drops rows left over from a longer one.
  table_->setRowCount(static_cast<int>(rows_.size()));
  for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
    const AnalysisRow& row = rows_[static_cast<std::size_t>(i)];
    auto* caption = new QTableWidgetItem(QString::fromStdString(row.caption.In(lang)));
    // What the induction field has to do with the swing, which it holds or half of which.
    if (row.key == kFluxSwingKey) caption->setToolTip(FluxSwingTip());
    // The table takes ownership of the item and deletes the one it replaces, so repeated results
    // do not pile up.
    table_->setItem(i, 0, caption);
    auto* value = new QTableWidgetItem(QString::fromStdString(ShownText(row, lang, sep)));
    value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table_->setItem(i, 1, value);
    table_->setItem(i, 2, new QTableWidgetItem(QString::fromStdString(row.unit.In(lang))));
  }
  // The table as wide as its columns, the chart takes the rest.
  table_->setMinimumWidth(table_->horizontalHeader()->length() +
                          table_->verticalScrollBar()->sizeHint().width() +
                          2 * table_->frameWidth());
  // Uses the locale that the temperature boxes have, so the chart's numbers match theirs.
  FillLossChart(*chart_, sweep, NumberLocale());
}

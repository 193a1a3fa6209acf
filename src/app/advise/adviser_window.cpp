/*
 * Lets the user set limits and tick core kinds and materials, searches the catalogue for cores
 * that suit the main window's design, and shows the candidates in a table and a chart. Starting
 * copies the controls into a request for the run; its signals come back as progress and then as
 * results, which fill the model and reach the table through the filtering proxy. The table's
 * current row is the one selection: the chart's mark, the apply button and applying all follow
 * from it. Candidates are addressed by their row in the source model, not by the table's row.
 */
#include "adviser_window.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>
#include <limits>

#include "advice_run.h"
#include "candidate_chart.h"
#include "candidate_model.h"
#include "catalogue_inputs.h"
#include "core_kinds.h"
#include "count_form.h"
#include "design_limits.h"
#include "loss_choices.h"
#include "preferences.h"

namespace {

// The user's preferences (preferences.h): where the window keeps its choices.
constexpr char kFrequencyKey[] = "AdviserWindow/frequencyHz";
// A value stored earlier is found again by these strings; under a renamed key the control starts
// from its default.
constexpr char kAmbientKey[] = "AdviserWindow/ambientC";
constexpr char kMaxRiseKey[] = "AdviserWindow/maxTemperatureRiseK";
constexpr char kFluxMarginKey[] = "AdviserWindow/minFluxMarginT";
constexpr char kMaxLossKey[] = "AdviserWindow/maxTotalLossW";
constexpr char kRankingKey[] = "AdviserWindow/ranking";
constexpr char kMaxCoreTemperatureKey[] = "AdviserWindow/maxCoreTemperatureC";
constexpr char kLossDataKey[] = "AdviserWindow/lossData";
constexpr char kKindsKey[] = "AdviserWindow/coreKinds";
constexpr char kMaterialsKey[] = "AdviserWindow/materials";

constexpr double kHertzPerKilohertz = 1000;
constexpr double kDefaultFrequencyKHz = 100;
// Both ends come from the adviser's limits in Hz, so a change there moves the box's range with it.
constexpr double kLowestFrequencyKHz = kLowestAdviceFrequencyHz / kHertzPerKilohertz;
constexpr double kHighestFrequencyKHz = kHighestAdviceFrequencyHz / kHertzPerKilohertz;
constexpr double kDefaultAmbientC = 25;
constexpr double kHighestRiseK = 300;  // the box's least value, 0, stands for no limit
constexpr double kHighestFluxMarginT = 1;
constexpr double kHighestLossW = 10000;  // the box's least value, 0, stands for no limit
constexpr int kLossDecimals = 2;
constexpr int kFluxMarginDecimals = 3;
constexpr double kFluxMarginStepT = 0.01;
constexpr int kMaterialRows = 7;
constexpr QSize kInitialSize(1280, 860);
constexpr QSize kChartMinimumSize(420, 300);
constexpr int kRowPadding = 6;

// The orders of the candidates, by the names the preferences keep, in the box's order.
struct RankingChoice {
  // Written to the preferences and kept as the box item's data, so it must not change with the
  // language; a stored key that is no longer listed selects the first entry.
  const char* key;
  Ranking ranking;
  const char* caption;
};
// Retranslate and Request take the box's row as an index into this array, so the box must be
// filled from it in the same order. The first entry is also the default.
constexpr RankingChoice kRankings[] = {
    {"volume", Ranking::Volume, QT_TRANSLATE_NOOP("AdviserWindow", "наименьший сердечник")},
    {"loss", Ranking::TotalLoss, QT_TRANSLATE_NOOP("AdviserWindow", "наименьшие потери")},
    {"knee", Ranking::Knee, QT_TRANSLATE_NOOP("AdviserWindow", "излом фронта Парето")},
};

// The core kinds by the names the preferences keep, in the order of kCoreKinds.
constexpr const char* kKindNames[] = {"ring", "E", "U"};
// Compares the lengths only. The order must be kept by hand, as the same index picks the name here
// and the caption and shape code in kCoreKinds.
static_assert(std::size(kKindNames) == kCoreKinds.size());

// The numbers of the window's language, whatever the system's: a decimal comma in Russian,
// in English a point and no grouping (the C locale's).
QLocale NumberLocale() {
  //: QLocale name of the adviser window's numbers
  return QLocale(QCoreApplication::translate("AdviserWindow", "ru_RU"));
}

// Follows the translated locale name, so captions chosen by language agree with the number format;
// any locale but a Russian one counts as English.
Language WindowLanguage() {
  return NumberLocale().language() == QLocale::Russian ? Language::Russian : Language::English;
}

// A box over [lowest, highest] showing its remembered value; a remembered value the box
// cannot hold (NaN, text, out of range) gives `fallback`.
QDoubleSpinBox* NumberBox(QWidget* parent, const char* name, double lowest, double highest,
                          int decimals, const char* key, double fallback, double scale = 1) {
  auto* box = new QDoubleSpinBox(parent);
  box->setObjectName(QLatin1String(name));
  // Range and decimals come before the value: a new QDoubleSpinBox holds 0 to 99.99 with two
  // decimals and would cut 150 down to 99.99.
  box->setRange(lowest, highest);
  box->setDecimals(decimals);
  bool remembered = false;
  // `scale` is the number of stored units in one shown unit: a frequency stored as 150000 Hz with
  // scale 1000 shows as 150 kHz. The bounds and the fallback are in the shown unit.
  const double value = ReadPreference(QLatin1String(key)).toDouble(&remembered) / scale;
  box->setValue(remembered && value >= lowest && value <= highest ? value : fallback);
  return box;
}

}  // namespace

// The model, the proxy and the run are made first because CreateControls connects to them; the
// steps after it write to the controls it has made. materials_ keeps its order from here on, since
// the material list's rows index it.
AdviserWindow::AdviserWindow(QWidget* parent, const Catalogue& catalogue)
    : QWidget(parent, Qt::Window),
      catalogue_(catalogue),
      wires_(StandardWires(catalogue)),
      materials_(MaterialsWithLossData(catalogue)) {
  setObjectName(QStringLiteral("AdviserWindow"));
  model_ = new CandidateModel(this);
  proxy_ = new CandidateFilter(this);
  proxy_->setSourceModel(model_);
  run_ = new AdviceRun(this);
  CreateControls();
  SetTabOrder();
  Retranslate();
  // SetRunning(false) gives the table the focus when no widget in the window has it, so the start
  // button can take it only afterwards.
  ShowIdle();
  // Enter starts the search once the window opens.
  start_->setFocus();
  resize(kInitialSize);
}

// The run is a child object that QObject's destructor would delete only after this class's members
// are gone; stopping it here ends the search's thread while they still exist.
AdviserWindow::~AdviserWindow() {
  run_->Stop();
}

// Until this is called StartSearch and ApplyCurrent return without effect. `design` is asked anew
// at each start, so a search works on the main window's state at that moment.
void AdviserWindow::Connect(std::function<AdviserDesign()> design,
                            std::function<void(const AdvisedDesign&)> apply) {
  design_ = std::move(design);
  apply_ = std::move(apply);
}

// A repeated suggestion is ignored so that it does not undo the user's own entry: after 100000 Hz
// sets 100 and the user types 150, another 100000 leaves 150, while 120000 sets 120. The negated
// comparison turns away NaN along with zero and negative values.
void AdviserWindow::SuggestFrequency(double frequencyHz) {
  if (!(frequencyHz > 0) || frequencyHz == suggestedHz_) return;
  suggestedHz_ = frequencyHz;
  frequency_->setValue(frequencyHz / kHertzPerKilohertz);
}

// Builds every control with its remembered value first and connects the signals last. Connected
// earlier, the first value set would call Remember, which reads controls that do not exist yet and
// would overwrite the stored choices.
void AdviserWindow::CreateControls() {
  frequency_ = NumberBox(this, "FrequencyBox", kLowestFrequencyKHz, kHighestFrequencyKHz, 3,
                         kFrequencyKey, kDefaultFrequencyKHz, kHertzPerKilohertz);
  ambient_ = NumberBox(this, "AmbientBox", kLowestAmbientC, kHighestAmbientC, 1, kAmbientKey,
                       kDefaultAmbientC);
  maxRise_ = NumberBox(this, "MaxRiseBox", 0, kHighestRiseK, 1, kMaxRiseKey, kDefaultMaxRiseK);
  fluxMargin_ = NumberBox(this, "FluxMarginBox", 0, kHighestFluxMarginT, kFluxMarginDecimals,
                          kFluxMarginKey, 0);
  fluxMargin_->setSingleStep(kFluxMarginStepT);
  maxLoss_ = NumberBox(this, "MaxLossBox", 0, kHighestLossW, kLossDecimals, kMaxLossKey, 0);
  ranking_ = new QComboBox(this);
  ranking_->setObjectName(QStringLiteral("RankingBox"));
  for (const RankingChoice& r : kRankings) {
    ranking_->addItem(QString(), QLatin1String(r.key));
  }
  // findData gives −1 for a missing or unknown key, which the maximum turns into row 0, the
  // smallest core.
  ranking_->setCurrentIndex(
      std::max(0, ranking_->findData(ReadPreference(QLatin1String(kRankingKey)).toString())));
  maxCoreTemperature_ = NewMaxCoreTemperatureBox(this, QLatin1String(kMaxCoreTemperatureKey));
  lossData_ = NewLossDataBox(this, QLatin1String(kLossDataKey));

  kindsBox_ = new QWidget(this);
  auto* kindsLayout = new QHBoxLayout(kindsBox_);
  kindsLayout->setContentsMargins(0, 0, 0, 0);
  const QStringList rememberedKinds =
      ReadPreference(QLatin1String(kKindsKey), QStringList{"ring", "E", "U"}).toStringList();
  for (std::size_t i = 0; i < kCoreKinds.size(); ++i) {
    auto* box = new QCheckBox(kindsBox_);
    box->setObjectName(QStringLiteral("KindBox_") + QLatin1String(kKindNames[i]));
    box->setChecked(rememberedKinds.contains(QLatin1String(kKindNames[i])));
    kindsLayout->addWidget(box);
    kinds_.push_back(box);
  }
  kindsLayout->addStretch();
  kindsBox_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

  materialList_ = new QListWidget(this);
  materialList_->setObjectName(QStringLiteral("MaterialList"));
  // An invalid value means that no choice is stored and ticks everything. Once a list is stored, a
  // material whose name is not in it starts unticked, also one that joins the catalogue later.
  const QVariant rememberedMaterials = ReadPreference(QLatin1String(kMaterialsKey));
  for (const Material* m : materials_) {
    // Rows are added in the order of materials_ and must stay so, unsorted: Request takes row r to
    // mean materials_[r].
    auto* item =
        new QListWidgetItem(QString::fromStdString(m->name + " (" + m->maker + ")"), materialList_);
    item->setData(Qt::UserRole, QString::fromStdString(m->name));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // All with loss data until the user chooses.
    const bool chosen =
        !rememberedMaterials.isValid() ||
        rememberedMaterials.toStringList().contains(QString::fromStdString(m->name));
    item->setCheckState(chosen ? Qt::Checked : Qt::Unchecked);
  }
  // Measured once the items are in, since the first row gives the height: at 18 pixels a row and a
  // frame of 1, 7 · 18 + 2 · 1 = 128.
  materialList_->setFixedHeight(materialList_->sizeHintForRow(0) * kMaterialRows +
                                2 * materialList_->frameWidth());
  materialsBox_ = new QWidget(this);
  auto* materialsLayout = new QVBoxLayout(materialsBox_);
  materialsLayout->setContentsMargins(0, 0, 0, 0);
  materialsLayout->addWidget(materialList_);
  allMaterials_ = new QPushButton(materialsBox_);
  allMaterials_->setObjectName(QStringLiteral("AllMaterialsButton"));
  noMaterials_ = new QPushButton(materialsBox_);
  noMaterials_->setObjectName(QStringLiteral("NoMaterialsButton"));
  auto* allNone = new QHBoxLayout;
  allNone->addWidget(allMaterials_);
  allNone->addWidget(noMaterials_);
  allNone->addStretch();
  materialsLayout->addLayout(allNone);

  // The choices in a column, the chart beside them, the table below at the window's width.
  choicesBox_ = new QWidget(this);
  choices_ = new QFormLayout(choicesBox_);
  choices_->setContentsMargins(0, 0, 0, 0);
  choices_->setRowWrapPolicy(QFormLayout::DontWrapRows);
  // The captions come with Retranslate.
  for (QWidget* field :
       {static_cast<QWidget*>(frequency_), static_cast<QWidget*>(ambient_),
        static_cast<QWidget*>(maxRise_), static_cast<QWidget*>(fluxMargin_),
        static_cast<QWidget*>(maxLoss_), static_cast<QWidget*>(maxCoreTemperature_),
        static_cast<QWidget*>(lossData_), static_cast<QWidget*>(ranking_), kindsBox_,
        materialsBox_}) {
    auto* label = new QLabel(choicesBox_);
    // The two composite fields are plain containers, so their label's shortcut goes to a control
    // inside them: the first kind's box or the material list.
    QWidget* buddy = field == kindsBox_       ? static_cast<QWidget*>(kinds_.front())
                     : field == materialsBox_ ? static_cast<QWidget*>(materialList_)
                                              : field;
    label->setBuddy(buddy);
    choices_->addRow(label, field);
  }

  start_ = new QPushButton(this);
  start_->setObjectName(QStringLiteral("StartButton"));
  cancel_ = new QPushButton(this);
  cancel_->setObjectName(QStringLiteral("CancelButton"));
  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("SearchProgress"));
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("StatusLabel"));
  status_->setWordWrap(true);
  auto* runRow = new QHBoxLayout;
  runRow->addWidget(start_);
  runRow->addWidget(cancel_);
  runRow->addWidget(progress_, 1);

  filterLabel_ = new QLabel(this);
  filter_ = new QLineEdit(this);
  filter_->setObjectName(QStringLiteral("FilterBox"));
  filter_->setClearButtonEnabled(true);
  filterLabel_->setBuddy(filter_);
  paretoOnly_ = new QCheckBox(this);
  paretoOnly_->setObjectName(QStringLiteral("ParetoOnlyBox"));
  auto* filterRow = new QHBoxLayout;
  filterRow->addWidget(filterLabel_);
  filterRow->addWidget(filter_, 1);
  filterRow->addWidget(paretoOnly_);

  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("CandidateTable"));
  table_->setModel(proxy_);
  table_->setSortingEnabled(true);
  // Turning sorting on sorts at once by the header's current section; column −1 returns the proxy
  // to the source model's order, in which the candidates come best first.
  table_->sortByColumn(-1, Qt::AscendingOrder);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPadding);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setStretchLastSection(true);

  chart_ = new QChart;
  chartView_ = new QChartView(chart_, this);
  chartView_->setObjectName(QStringLiteral("CandidateChart"));
  chartView_->setRenderHint(QPainter::Antialiasing);
  chartView_->setMinimumSize(kChartMinimumSize);
  plot_ = new CandidateChart(*chart_, this);
  plot_->Fill({}, NumberLocale());

  applyButton_ = new QPushButton(this);
  applyButton_->setObjectName(QStringLiteral("ApplyButton"));
  close_ = new QPushButton(this);
  close_->setObjectName(QStringLiteral("CloseButton"));
  // Enter on a button that has the focus presses it, as in a dialog.
  for (QPushButton* button : {start_, cancel_, applyButton_, close_}) button->setAutoDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(applyButton_);
  buttons->addWidget(close_);

  auto* top = new QHBoxLayout;
  top->addWidget(choicesBox_);
  top->addWidget(chartView_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(runRow);
  layout->addWidget(status_);
  layout->addLayout(filterRow);
  layout->addWidget(table_, 1);
  layout->addLayout(buttons);

  connect(start_, &QPushButton::clicked, this, &AdviserWindow::StartSearch);
  connect(cancel_, &QPushButton::clicked, this, &AdviserWindow::CancelSearch);
  connect(applyButton_, &QPushButton::clicked, this, &AdviserWindow::ApplyCurrent);
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  // Enter (or a double-click) on a row, or in the filter, takes the row.
  connect(table_, &QAbstractItemView::activated, this, &AdviserWindow::ApplyCurrent);
  connect(filter_, &QLineEdit::returnPressed, this, &AdviserWindow::ApplyCurrent);

  // A fixed string, not a pattern: dots, brackets and plus signs typed as part of a name match
  // themselves.
  connect(filter_, &QLineEdit::textChanged, proxy_, &QSortFilterProxyModel::setFilterFixedString);
  connect(paretoOnly_, &QCheckBox::toggled, proxy_, &CandidateFilter::SetParetoOnly);
  // The selection model comes with setModel above; giving the table another model later would
  // replace it and lose this connection.
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &AdviserWindow::CurrentChanged);
  // A reset clears the current row without currentRowChanged, so the proxy's own signals are
  // followed as well; otherwise the chart's mark and the apply button could keep a state that no
  // longer holds.
  connect(proxy_, &QAbstractItemModel::layoutChanged, this, &AdviserWindow::CurrentChanged);
  connect(proxy_, &QAbstractItemModel::modelReset, this, &AdviserWindow::CurrentChanged);
  connect(plot_, &CandidateChart::Chosen, this, &AdviserWindow::ChooseCandidate);

  // The run is a child living in the window's thread and emits both signals there, from its queued
  // calls, so these slots may touch the widgets directly.
  connect(run_, &AdviceRun::Progress, this, &AdviserWindow::ShowProgress);
  connect(run_, &AdviceRun::Finished, this, &AdviserWindow::ShowResults);

  // A choice the user makes is remembered at once.
  for (QDoubleSpinBox* box : {frequency_, ambient_, maxRise_, fluxMargin_, maxLoss_}) {
    connect(box, &QDoubleSpinBox::valueChanged, this, &AdviserWindow::Remember);
  }
  connect(ranking_, &QComboBox::currentIndexChanged, this, &AdviserWindow::Remember);
  connect(allMaterials_, &QPushButton::clicked, this, [this] { CheckAllMaterials(true); });
  connect(noMaterials_, &QPushButton::clicked, this, [this] { CheckAllMaterials(false); });
  for (QCheckBox* box : kinds_) connect(box, &QCheckBox::toggled, this, &AdviserWindow::Remember);
  connect(materialList_, &QListWidget::itemChanged, this, &AdviserWindow::Remember);
}

// Left alone, Tab follows the order of creation, in which the ranking comes before the core
// temperature and the loss data. Linking each control to the one before it makes Tab follow the
// form from top to bottom, then the run, filter, table and closing buttons.
void AdviserWindow::SetTabOrder() {
  std::vector<QWidget*> order = {frequency_,          ambient_,  maxRise_, fluxMargin_, maxLoss_,
                                 maxCoreTemperature_, lossData_, ranking_};
  order.insert(order.end(), kinds_.begin(), kinds_.end());
  for (QWidget* w :
       std::initializer_list<QWidget*>{materialList_, allMaterials_, noMaterials_, start_, cancel_,
                                       filter_, paretoOnly_, table_, applyButton_, close_}) {
    order.push_back(w);
  }
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// Qt sends LanguageChange when a translator is installed or removed. The texts are replaced in
// place, so the choices, the results and a running search are kept.
void AdviserWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QWidget::changeEvent(event);
}

// Escape closes the window, as a dialog's: none of its controls takes the key for itself.
void AdviserWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Stop blocks until the search's thread has ended, yet its queued Finished still arrives later. A
// window that was only hidden then leaves its running state and lists what was found.
void AdviserWindow::closeEvent(QCloseEvent* event) {
  run_->Stop();
  QWidget::closeEvent(event);
}

// Sets the captions, units and tooltips, first during construction and again on each language
// change, then rewrites the status line for the state the window is in.
void AdviserWindow::Retranslate() {
  const auto tr = [](const char* text) {
    return QCoreApplication::translate("AdviserWindow", text);
  };
  setWindowTitle(tr("Подбор сердечника"));
  // QT_TRANSLATE_NOOP marks each literal for lupdate, which cannot find a text that reaches the
  // translation call through a variable, as these do below.
  const std::pair<QWidget*, const char*> captions[] = {
      {frequency_, QT_TRANSLATE_NOOP("AdviserWindow", "&Частота:")},
      {ambient_, QT_TRANSLATE_NOOP("AdviserWindow", "&Температура среды:")},
      {maxRise_, QT_TRANSLATE_NOOP("AdviserWindow", "Наибольший &перегрев:")},
      {fluxMargin_, QT_TRANSLATE_NOOP("AdviserWindow", "&Запас по индукции не менее:")},
      {maxLoss_, QT_TRANSLATE_NOOP("AdviserWindow", "&Наибольшие потери:")},
      {ranking_, QT_TRANSLATE_NOOP("AdviserWindow", "Пор&ядок:")},
      {maxCoreTemperature_,
       QT_TRANSLATE_NOOP("AdviserWindow", "Наибольшая темп&ература сердечника:")},
      {lossData_, QT_TRANSLATE_NOOP("AdviserWindow", "&Данные о потерях:")},
      {kindsBox_, QT_TRANSLATE_NOOP("AdviserWindow", "&Виды сердечников:")},
      {materialsBox_, QT_TRANSLATE_NOOP("AdviserWindow", "&Материалы:")},
  };
  for (const auto& [field, caption] : captions) {
    // The label is looked up by its field, so the form's rows can change order without touching
    // the captions.
    if (auto* label = qobject_cast<QLabel*>(choices_->labelForField(field))) {
      label->setText(tr(caption));
    }
  }
  const QLocale locale = NumberLocale();
  const Language language = WindowLanguage();
  for (QDoubleSpinBox* box :
       {frequency_, ambient_, maxRise_, fluxMargin_, maxLoss_, maxCoreTemperature_}) {
    box->setLocale(locale);
  }
  for (int i = 0; i < ranking_->count(); ++i) {
    ranking_->setItemText(i, tr(kRankings[i].caption));
  }
  ranking_->setToolTip(
      tr("Наименьший сердечник: по объёму, на каждом — витки с наименьшими потерями; "
         "наименьшие потери: потери в пределах 3 % считаются равными, и тогда первым идёт "
         "меньший сердечник; излом фронта Парето: где шаг к меньшему объёму стоит "
         "столько же потерь, сколько даёт"));
  maxLoss_->setSuffix(tr(" Вт"));
  maxLoss_->setSpecialValueText(tr("без ограничения"));
  fluxMargin_->setToolTip(
      tr("Запас до 0,8 индукции насыщения при температуре сердечника; в однотактном прямоходе "
         "без зазора — за вычетом остаточной индукции, 0,1 Тл"));
  allMaterials_->setText(tr("Все"));
  noMaterials_->setText(tr("Ни одного"));
  RetranslateLossDataBox(lossData_);
  frequency_->setSuffix(tr(" кГц"));
  ambient_->setSuffix(QStringLiteral(" °C"));
  maxRise_->setSuffix(tr(" К"));
  maxRise_->setSpecialValueText(tr("без ограничения"));
  fluxMargin_->setSuffix(tr(" Тл"));
  for (std::size_t i = 0; i < kinds_.size(); ++i) {
    // These captions come from the table of core kinds, which holds its own languages, and not
    // from the translator.
    kinds_[i]->setText(QString::fromUtf8(kCoreKinds[i].caption.In(language)));
  }
  materialList_->setToolTip(tr("Материалы с данными о потерях; пробел отмечает"));
  start_->setText(tr("Подо&брать"));
  cancel_->setText(tr("П&рервать"));
  filterLabel_->setText(tr("&Фильтр:"));
  filter_->setPlaceholderText(tr("часть названия сердечника или материала"));
  paretoOnly_->setText(tr("Только фр&онт Парето"));
  applyButton_->setText(tr("Пр&именить"));
  applyButton_->setToolTip(
      tr("Сердечник, витки, индукция и проницаемость варианта — в главное "
         "окно, затем «Расчет»"));
  close_->setText(tr("За&крыть"));
  model_->SetLocale(locale);
  plot_->Retranslate(locale);
  // The status line may hold counts inside a sentence in the old language, so it is composed again
  // from the kept figures: the last progress while a search runs, the summary after one, the
  // introduction before the first.
  if (run_->Running()) {
    ShowProgress(lastDone_, lastTotal_);
  } else if (searched_) {
    ShowSummary();
  } else {
    ShowIdle();
  }
}

// Any single change writes the whole set. The frequency goes out in Hz, 150 kHz as 150000,
// matching the scale NumberBox divides by; kinds and materials are kept by name, so their tables
// may be reordered. The core temperature limit and the loss data are not written here: their keys
// went to their boxes on creation.
void AdviserWindow::Remember() const {
  WritePreference(QLatin1String(kFrequencyKey), frequency_->value() * kHertzPerKilohertz);
  WritePreference(QLatin1String(kAmbientKey), ambient_->value());
  WritePreference(QLatin1String(kMaxRiseKey), maxRise_->value());
  WritePreference(QLatin1String(kFluxMarginKey), fluxMargin_->value());
  WritePreference(QLatin1String(kMaxLossKey), maxLoss_->value());
  WritePreference(QLatin1String(kRankingKey), ranking_->currentData());
  QStringList kinds;
  for (std::size_t i = 0; i < kinds_.size(); ++i) {
    if (kinds_[i]->isChecked()) kinds << QLatin1String(kKindNames[i]);
  }
  WritePreference(QLatin1String(kKindsKey), kinds);
  QStringList materials;
  for (int row = 0; row < materialList_->count(); ++row) {
    const QListWidgetItem* item = materialList_->item(row);
    if (item->checkState() == Qt::Checked) materials << item->data(Qt::UserRole).toString();
  }
  WritePreference(QLatin1String(kMaterialsKey), materials);
}

// Takes a snapshot of the controls as plain values before the thread starts, so the search itself
// reads no widget.
AdviceRequest AdviserWindow::Request(const DesignFields& design) const {
  AdviceRequest r;
  r.design = design;
  r.frequencyHz = frequency_->value() * kHertzPerKilohertz;
  r.ambientC = ambient_->value();
  for (int row = 0; row < materialList_->count(); ++row) {
    if (materialList_->item(row)->checkState() == Qt::Checked) {
      r.materials.push_back(materials_[static_cast<std::size_t>(row)]);
    }
  }
  for (std::size_t i = 0; i < kinds_.size(); ++i) {
    if (kinds_[i]->isChecked()) r.kinds.push_back(static_cast<CoreShape>(kCoreKinds[i].code));
  }
  // A box at 0 means no limit, and infinity says so without a special case: passed on as 0 it
  // would be the strictest limit. A rise of 40 goes through as 40. The flux margin needs no such
  // step and is passed as shown.
  r.limits.maxTemperatureRiseK =
      maxRise_->value() > 0 ? maxRise_->value() : std::numeric_limits<double>::infinity();
  r.limits.minFluxMarginT = fluxMargin_->value();
  r.limits.maxTotalLossW =
      maxLoss_->value() > 0 ? maxLoss_->value() : std::numeric_limits<double>::infinity();
  // The box reports −1 when no row is current; that counts as the first ranking instead of
  // indexing before the array.
  r.ranking = kRankings[std::max(0, ranking_->currentIndex())].ranking;
  r.choices = ChoicesOf(lossData_, maxCoreTemperature_);
  return r;
}

void AdviserWindow::StartSearch() {
  if (!design_) return;
  const AdviserDesign d = design_();
  AdviceRequest request = Request(d.design);
  // Without a material or a kind there is nothing to search; only the status line changes, and
  // earlier results stay in the table and the chart.
  if (request.materials.empty() || request.kinds.empty()) {
    status_->setText(QCoreApplication::translate(
        "AdviserWindow", "Отметьте хотя бы один материал и хотя бы один вид сердечника."));
    return;
  }
  // Cleared so that a search cancelled before its first report, or a language change in that time,
  // does not show the previous search's counts.
  lastDone_ = 0;
  lastTotal_ = 0;
  SetRunning(true);
  ShowProgress(0, 0);
  // The wires are passed as a copy, since the run moves its argument into the thread and the
  // window needs its own list for the next search.
  run_->Start(catalogue_, wires_, d.state, std::move(request));
}

// Only asks the search to stop. The window stays in its running state until Finished arrives and
// ShowResults resets it; the greyed button shows that the request was taken.
void AdviserWindow::CancelSearch() {
  run_->Cancel();
  cancel_->setEnabled(false);
}

// The choices are locked during a search so that they still describe the results when these
// appear. Cancel button and progress bar are visible only while it runs.
void AdviserWindow::SetRunning(bool running) {
  choicesBox_->setEnabled(!running);
  start_->setEnabled(!running);
  cancel_->setVisible(running);
  cancel_->setEnabled(running);
  progress_->setVisible(running);
  // The start button has just been disabled, so the focus moves to cancelling. At the end the
  // table takes it only if the cancel button still has it or nothing does: a user typing in the
  // filter is not interrupted.
  if (running) {
    cancel_->setFocus();
  } else if (cancel_->hasFocus() || !focusWidget()) {
    table_->setFocus();
  }
}

void AdviserWindow::ShowIdle() {
  SetRunning(false);
  status_->setText(QCoreApplication::translate(
      "AdviserWindow",
      "Подбор перебирает сердечники справочника с отмеченными материалами при электрической "
      "части проекта главного окна. Задайте частоту и нажмите «Подобрать»."));
}

// Keeps the counts as well as showing them, because Retranslate repeats this call with them and
// the summary of a cancelled search quotes them.
void AdviserWindow::ShowProgress(int done, int total) {
  lastDone_ = done;
  lastTotal_ = total;
  // With a range of 0 to 0 QProgressBar shows a moving busy indicator; at least 1 keeps the bar
  // simply empty until the total is known.
  progress_->setRange(0, std::max(total, 1));
  progress_->setValue(done);
  // The count's noun agrees with the count done: "1 сердечник из 571", "2 сердечника из 571".
  static constexpr const char* kForms[] = {
      QT_TRANSLATE_NOOP("AdviserWindow", "Подбор: %1 сердечник из %2…"),
      QT_TRANSLATE_NOOP("AdviserWindow", "Подбор: %1 сердечника из %2…"),
      QT_TRANSLATE_NOOP("AdviserWindow", "Подбор: %1 сердечников из %2…")};
  // CountForm's result indexes kForms, so the order of the forms must match it. A total of 0
  // stands for no report yet and gives a text without counts.
  status_->setText(total > 0 ? QCoreApplication::translate(
                                   "AdviserWindow", kForms[CountForm(done, WindowLanguage())])
                                   .arg(done)
                                   .arg(total)
                             : QCoreApplication::translate("AdviserWindow", "Подбор…"));
}

// Each item that changes sends itemChanged, which calls Remember, so nothing needs storing here.
void AdviserWindow::CheckAllMaterials(bool checked) {
  for (int row = 0; row < materialList_->count(); ++row) {
    materialList_->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  }
}

// Serves finished and cancelled searches alike, the latter with what was found so far. The model
// is filled first because the chart, the table and the summary take the candidates from it.
void AdviserWindow::ShowResults(bool cancelled) {
  searched_ = true;
  cancelled_ = cancelled;
  model_->SetCandidates(run_->Results());
  // The rows in the order asked for, until a header is clicked.
  table_->sortByColumn(-1, Qt::AscendingOrder);
  plot_->Fill(model_->Candidates(), NumberLocale());
  // Counts the rows left by the filter, which may be none even when candidates were found. Making
  // the first row current marks it in the chart through CurrentChanged, so the chart has to be
  // filled before this.
  if (proxy_->rowCount() > 0) {
    table_->setCurrentIndex(proxy_->index(0, 0));
    table_->selectRow(0);
  }
  SetRunning(false);
  ShowSummary();
}

// Composes the text from kept state alone, so Retranslate can repeat it in another language. The
// number found is the model's and does not shrink when the filter hides rows.
void AdviserWindow::ShowSummary() {
  const int found = static_cast<int>(model_->Candidates().size());
  const Language language = WindowLanguage();
  QString text;
  if (cancelled_) {
    static constexpr const char* kForms[] = {
        QT_TRANSLATE_NOOP("AdviserWindow", "Подбор прерван: просмотрен %1 сердечник из %2."),
        QT_TRANSLATE_NOOP("AdviserWindow", "Подбор прерван: просмотрено %1 сердечника из %2."),
        QT_TRANSLATE_NOOP("AdviserWindow", "Подбор прерван: просмотрено %1 сердечников из %2.")};
    text = QCoreApplication::translate("AdviserWindow", kForms[CountForm(lastDone_, language)])
               .arg(lastDone_)
               .arg(lastTotal_) +
           ' ';
  }
  text += found > 0
              ? QCoreApplication::translate(
                    "AdviserWindow",
                    "Вариантов: %1, лучшие вверху. Выберите строку и нажмите Enter или "
                    "«Применить».")
                    .arg(found)
              : QCoreApplication::translate(
                    "AdviserWindow",
                    "Ни один сердечник не подошёл. Проверьте, что «Расчет» главного окна проходит "
                    "с этими данными, или смягчите ограничения.");
  const AdviceTally& t = run_->Tally();
  // With 500 pairs and 120 candidates the reasons for the rest are listed; with as many candidates
  // as pairs the sentence is left out.
  if (t.pairs > static_cast<std::size_t>(found)) {
    // Each arg fills the lowest-numbered marker left, so the four calls must keep the order %1 to
    // %4; a translation may still place the markers in any order.
    text += ' ' + QCoreApplication::translate(
                      "AdviserWindow",
                      "Без варианта (сердечник с материалом): обмотки не помещаются в окно — "
                      "%1, отчёт с предупреждениями, перегрев или насыщение — %2, вне данных о "
                      "потерях — %3, сверх ограничений — %4.")
                      .arg(t.noFit)
                      .arg(t.notOk)
                      .arg(t.outsideData)
                      .arg(t.overLimit);
  }
  status_->setText(text);
}

// Translates the table's current row into an index into the model's candidates. After a sort the
// top row may be source row 7, and 7 is returned; with no current row the result is empty.
std::optional<std::size_t> AdviserWindow::CurrentCandidate() const {
  const QModelIndex current = table_->currentIndex();
  if (!current.isValid()) return std::nullopt;
  const QModelIndex source = proxy_->mapToSource(current);
  if (!source.isValid()) return std::nullopt;
  return static_cast<std::size_t>(source.row());
}

// Reads the table anew instead of taking an argument, so signals with different parameters can
// share it. Without a current row it passes an empty mark and disables applying.
void AdviserWindow::CurrentChanged() {
  const auto index = CurrentCandidate();
  plot_->Mark(index);
  applyButton_->setEnabled(index.has_value());
}

// Takes a candidate's index in the source model, as the chart gives it. The chart is not marked
// here: the new current row brings CurrentChanged, which does that. The chart is not refilled on
// filtering, so a chosen point may have no row.
void AdviserWindow::ChooseCandidate(std::size_t index) {
  const QModelIndex row = proxy_->mapFromSource(model_->index(static_cast<int>(index), 0));
  if (!row.isValid()) return;  // filtered out
  table_->setCurrentIndex(row);
  table_->selectRow(row.row());
  table_->scrollTo(row);
}

// The button, a row's activation and Enter in the filter all end here, so it goes by the current
// row and not by what the signal carries.
void AdviserWindow::ApplyCurrent() {
  const auto index = CurrentCandidate();
  if (!index || !apply_) return;
  // A copy: applying runs the main window's calculation, which may come back here.
  const Candidate& chosen = model_->Candidates()[*index];
  apply_(AdvisedDesign{chosen.core, chosen.material, chosen.fields});
}

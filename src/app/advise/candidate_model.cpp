/*
 * Turns a list of candidates into table cells and narrows the rows that a view shows. The model
 * keeps the candidates and a locale, and data() answers each cell from them on demand: Text()
 * writes what is displayed, SortValue() gives what is compared. The filter sits over the model as
 * a proxy, sorts by the second form and also reads the Pareto flag through it. Replacing the
 * candidates resets the model, while a change of locale only announces that headers and cells must
 * be read again.
 */
#include "candidate_model.h"

#include <QCoreApplication>

#include "analysis_rows.h"

namespace {

// The result holds hertz and the header promises kilohertz, so 65000 is shown as 65.
constexpr double kKilohertz = 1e3;
// The result holds the volume in cubic metres: 0.0000115 m³ is shown as 11.5 cm³.
constexpr double kCubicCentimetresPerCubicMetre = 1e6;

// The column headers with their units, on two lines where they are longer than the figures.
constexpr const char* kHeaders[CandidateModel::kColumnCount] = {
    QT_TRANSLATE_NOOP("CandidateModel", "Сердечник"),
    QT_TRANSLATE_NOOP("CandidateModel", "Материал"),
    QT_TRANSLATE_NOOP("CandidateModel", "Витков"),
    QT_TRANSLATE_NOOP("CandidateModel", "ΔB п-п,\nТл"),
    QT_TRANSLATE_NOOP("CandidateModel", "Частота,\nкГц"),
    QT_TRANSLATE_NOOP("CandidateModel", "Потери\nсерд., Вт"),
    QT_TRANSLATE_NOOP("CandidateModel", "Потери\nмеди, Вт"),
    QT_TRANSLATE_NOOP("CandidateModel", "Потери\nвсего, Вт"),
    QT_TRANSLATE_NOOP("CandidateModel", "Темп.\nсерд., °C"),
    QT_TRANSLATE_NOOP("CandidateModel", "Итог"),
    QT_TRANSLATE_NOOP("CandidateModel", "Объём,\nсм³"),
    QT_TRANSLATE_NOOP("CandidateModel", "Парето"),
    QT_TRANSLATE_NOOP("CandidateModel", "Перегрев,\nК"),
    QT_TRANSLATE_NOOP("CandidateModel", "Зазор,\nмм"),
    QT_TRANSLATE_NOOP("CandidateModel", "Жил\nперв./втор."),
};

// What a header's tip says in full.
constexpr const char* kHeaderTips[CandidateModel::kColumnCount] = {
    QT_TRANSLATE_NOOP("CandidateModel", "Сердечник из справочника"),
    QT_TRANSLATE_NOOP("CandidateModel", "Материал сердечника"),
    QT_TRANSLATE_NOOP("CandidateModel", "Витков первичной обмотки"),
    QT_TRANSLATE_NOOP("CandidateModel",
                      "Размах индукции от пика до пика, Тл. Поле «Индукция dB» получает его же, "
                      "в двухтактных режимах — его половину, амплитуду"),
    QT_TRANSLATE_NOOP("CandidateModel", "Частота преобразования, кГц"),
    QT_TRANSLATE_NOOP("CandidateModel", "Потери в сердечнике, Вт"),
    QT_TRANSLATE_NOOP("CandidateModel", "Потери в меди обеих обмоток, Вт"),
    QT_TRANSLATE_NOOP("CandidateModel", "Потери всего, Вт"),
    QT_TRANSLATE_NOOP("CandidateModel", "Температура сердечника, °C"),
    QT_TRANSLATE_NOOP("CandidateModel", "Итог анализа потерь и нагрева"),
    QT_TRANSLATE_NOOP("CandidateModel", "Эффективный объём сердечника, см³"),
    QT_TRANSLATE_NOOP("CandidateModel",
                      "На фронте Парето: ни у одного другого варианта нет сразу меньшего объёма и "
                      "меньших потерь"),
    QT_TRANSLATE_NOOP("CandidateModel", "Перегрев сердечника над средой, К"),
    QT_TRANSLATE_NOOP("CandidateModel",
                      "Зазор, мм: для обратноходового — наименьший, что требует отчёт, с "
                      "округлением вверх до 0,01 мм, или введённый, если он больше"),
    QT_TRANSLATE_NOOP("CandidateModel",
                      "Жил в первичной и во вторичной обмотке: проекта или предложенные анализом, "
                      "где с ними потери меньше"),
};

// Names only the text columns, so a column added to the enum counts as a number, and is aligned
// right, until it is listed here. The strands column counts as a number although its text is a
// pair such as 10/4.
bool IsNumber(int column) {
  switch (column) {
    case CandidateModel::CoreColumn:
    case CandidateModel::MaterialColumn:
    case CandidateModel::VerdictColumn:
    case CandidateModel::ParetoColumn:
      return false;
    default:
      return true;
  }
}

}  // namespace

CandidateModel::CandidateModel(QObject* parent) : QAbstractTableModel(parent) {}

// A full reset, since the new list may differ in length and order: views and proxies drop the
// indexes they hold, and with them the current row and the selection. The list must be replaced
// between the two calls, never outside them.
void CandidateModel::SetCandidates(std::vector<Candidate> candidates) {
  beginResetModel();
  candidates_ = std::move(candidates);
  endResetModel();
}

void CandidateModel::SetLocale(const QLocale& locale) {
  locale_ = locale;
  emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
  // With no candidates rowCount() - 1 would be -1 and the last index invalid, so an empty table
  // announces only its header. No roles are named, which means that all of them may have changed.
  if (!candidates_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
}

int CandidateModel::rowCount(const QModelIndex& parent) const {
  // A table has no tree below its cells: a valid parent is a cell and has no children, and only
  // the invalid root has rows.
  return parent.isValid() ? 0 : static_cast<int>(candidates_.size());
}

int CandidateModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

// Writes the cell as it is shown, with the unit left to the header. The filter's text search runs
// over these same strings, so a change of wording or rounding here also changes what a search
// finds.
QString CandidateModel::Text(const Candidate& c, int column) const {
  // Taken once for each call; the lambda below holds it by reference and must not outlive this
  // function.
  const std::string separator = locale_.decimalPoint().toStdString();
  const auto number = [&separator](double value) {
    return QString::fromStdString(ShownNumber(value, separator));
  };
  const AnalysisResult& r = c.result;
  switch (column) {
    case CoreColumn:
      // The core and the material are reached through the candidate without a check, so both must
      // be set in every candidate given to SetCandidates and stay alive as long as the rows do.
      return QString::fromStdString(c.core->name);
    case MaterialColumn:
      return QString::fromStdString(c.material->name);
    case TurnsColumn:
      return QString::number(c.turns);
    case SwingColumn:
      // Peak to peak, as the loss window gives it; the field gets half of it where the
      // pulse is doubled (the header's tip says so).
      return number(r.flux.swingT);
    case FrequencyColumn:
      return number(r.frequencyHz / kKilohertz);
    case CoreLossColumn:
      return number(r.coreLossW);
    case CopperLossColumn:
      return number(r.copperLossW);
    case TotalLossColumn:
      return number(r.totalLossW);
    case TemperatureColumn:
      return number(r.coreTemperatureC);
    case VerdictColumn: {
      // There are two languages for the verdict: any locale other than a Russian one gets the
      // English words.
      const Language language =
          locale_.language() == QLocale::Russian ? Language::Russian : Language::English;
      return QString::fromStdString(VerdictWords(r.verdict).In(language));
    }
    case VolumeColumn:
      return number(r.veM3 * kCubicCentimetresPerCubicMetre);
    case ParetoColumn:
      // A candidate off the front has an empty cell, not a "no", so the marked rows stand out.
      return c.pareto ? QCoreApplication::translate("CandidateModel", "да") : QString();
    case RiseColumn:
      return number(r.temperatureRiseK);
    case GapColumn:
      return number(c.gapMm);
    case StrandsColumn:
      return QStringLiteral("%1/%2").arg(c.strandsPrimary).arg(c.strandsSecondary);
    default:
      return {};
  }
}

// Gives the raw figure, unscaled and unrounded, so that 9 sorts before 10, which as texts would go
// the other way, and two values that look alike once rounded still keep their true order. Units
// don't matter here, since a constant factor doesn't change the order.
QVariant CandidateModel::SortValue(const Candidate& c, int column) const {
  const AnalysisResult& r = c.result;
  switch (column) {
    case TurnsColumn:
      return c.turns;
    case SwingColumn:
      return r.flux.swingT;
    case FrequencyColumn:
      return r.frequencyHz;
    case CoreLossColumn:
      return r.coreLossW;
    case CopperLossColumn:
      return r.copperLossW;
    case TotalLossColumn:
      return r.totalLossW;
    case TemperatureColumn:
      return r.coreTemperatureC;
    case VolumeColumn:
      return r.veM3;
    case ParetoColumn:
      // In rising order false comes before true, so the front's rows gather at the end.
      // CandidateFilter reads this value as well and needs it to stay convertible to bool.
      return c.pareto;
    case RiseColumn:
      return r.temperatureRiseK;
    case GapColumn:
      return c.gapMm;
    case StrandsColumn:
      // Sorts by the strands of both windings together: 10/4 counts as 14 and follows 8/5 with 13,
      // while 10/4 and 7/7 are equal.
      return c.strandsPrimary + c.strandsSecondary;
    default:
      // Names and verdicts sort as the words shown, so the order of the verdicts depends on the
      // language.
      return Text(c, column);
  }
}

QVariant CandidateModel::data(const QModelIndex& index, int role) const {
  // The row is checked before it is used as a position in the vector. The column isn't: Text()
  // answers an unknown one with an empty string.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const Candidate& c = candidates_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      return Text(c, index.column());
    case kSortRole:
      return SortValue(c, index.column());
    case Qt::TextAlignmentRole:
      // An empty variant leaves text cells to the view's default alignment.
      return IsNumber(index.column()) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default:
      return {};
  }
}

QVariant CandidateModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // The base class numbers the rows of the vertical header. Sections out of range go there too, as
  // they would read past the two arrays of texts.
  if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  // Translated at each request and not stored, so after a change of language the header needs only
  // to be asked again, which SetLocale brings about.
  if (role == Qt::DisplayRole)
    return QCoreApplication::translate("CandidateModel", kHeaders[section]);
  if (role == Qt::ToolTipRole) {
    return QCoreApplication::translate("CandidateModel", kHeaderTips[section]);
  }
  return {};
}

CandidateFilter::CandidateFilter(QObject* parent) : QSortFilterProxyModel(parent) {
  setSortRole(CandidateModel::kSortRole);
  // -1 makes the text search look in every column and not just the first.
  setFilterKeyColumn(-1);
  setFilterCaseSensitivity(Qt::CaseInsensitive);
}

void CandidateFilter::SetParetoOnly(bool only) {
  paretoOnly_ = only;
  // The proxy keeps its earlier answers, so without this call the new flag would have no effect on
  // rows already judged.
  invalidateFilter();
}

bool CandidateFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  // Asks for the sort value and not the displayed text, because the text is translated and the
  // flag isn't. The cell is read only when the restriction is on.
  if (paretoOnly_ &&
      !sourceModel()
           ->data(sourceModel()->index(sourceRow, CandidateModel::ParetoColumn, sourceParent),
                  CandidateModel::kSortRole)
           .toBool()) {
    return false;
  }
  // A row on the front must still pass the text search, so both conditions hold together.
  return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
}

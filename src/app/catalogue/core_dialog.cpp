/*
 * Shows the catalogue's cores as a table and turns either the current row or the text in the
 * search box into a core. The constructor adds one row per core in catalogue order, and RowFilter,
 * DetailsText and Chosen use a row number directly as an index into the cores, so that order must
 * hold. With no current row, TypedRing reads the search text as a ring, and its one result decides
 * whether the text is accepted, what the details say and what is chosen. The catalogue is held by
 * reference and must outlive the dialog.
 */
#include "catalogue/core_dialog.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QStandardItemModel>
#include <array>
#include <cmath>

#include "core_fields.h"
#include "core_search.h"
#include "window/interface_language.h"

namespace {

// Returns the untranslated source text: QT_TRANSLATE_NOOP only marks it for the translation tools,
// so callers must pass it through translate with the same "CoreDialog" context.
const char* KindCaption(CoreShape shape) {
  switch (shape) {
    case CoreShape::Ring:
      return QT_TRANSLATE_NOOP("CoreDialog", "Кольцо");
    case CoreShape::E:
      return QT_TRANSLATE_NOOP("CoreDialog", "Ш образный");
    case CoreShape::U:
      return QT_TRANSLATE_NOOP("CoreDialog", "П образный");
  }
  return "";
}

// The window's captions of the fields, per kind.
constexpr std::array<const char*, 4> kRingFields{"D1", "D2", "H", ""};
// FieldsLine pairs these captions by index with the texts from FieldsFor, so their order must
// follow the order of the fields there.
constexpr std::array<const char*, 4> kLeggedFields{"H1", "H2", "L1", "L2"};

// A missing value becomes an empty text, so the cell stays blank instead of showing a zero that
// looks like a figure.
QString Optional(const std::optional<double>& value, int decimals = 4) {
  return value ? DecimalText(*value, decimals) : QString();
}

// Only the published case names its source; the None text is worded to stand alone, since
// ParametersLine shows it without figures.
QString ParamsNote(const Core& core) {
  switch (core.params) {
    case ParamsBasis::Computed:
      return QCoreApplication::translate("CoreDialog",
                                         "Ae, le, Ve рассчитаны по размерам (IEC 60205).");
    case ParamsBasis::Approx:
      return QCoreApplication::translate(
          "CoreDialog",
          "Ae, le, Ve рассчитаны по размеру, данному в источнике только как предел: "
          "Ae — верхняя оценка.");
    case ParamsBasis::Read:
      return QCoreApplication::translate("CoreDialog",
                                         "Ae, le, Ve — опубликованные изготовителем (%1).")
          .arg(QString::fromStdString(core.source));
    case ParamsBasis::None:
      return QCoreApplication::translate(
          "CoreDialog", "Действующие параметры Ae, le, Ve в источнике не приведены.");
  }
  return {};
}

// How the window's fields hold a round centre leg (ETD cores).
QString RoundLegNote(const Core& core) {
  // With L1 = 11 mm, L2 = π·11/4 ≈ 8.64 mm, and L1×L2 ≈ 95.0 mm² is the area of the 11 mm circle.
  // The text starts with a space because it is appended straight after another sentence.
  if (core.family != CoreFamily::ETD) return {};
  return QStringLiteral(" ") +
         QCoreApplication::translate(
             "CoreDialog",
             "Круглый средний керн: L1 — его диаметр, L2 = π·L1/4 — толщина, при которой "
             "сечение L1×L2 равно площади керна.");
}

// Lists only as many fields as the shape uses, so a field that the shape leaves alone is not shown
// as if it were filled.
QString FieldsLine(const Core& core) {
  const CoreFields fields = FieldsFor(core);
  const auto& captions = core.shape == CoreShape::Ring ? kRingFields : kLeggedFields;
  QStringList parts;
  for (std::size_t i = 0; i < UsedFields(core.shape); ++i) {
    parts << QStringLiteral("%1 %2").arg(QLatin1String(captions[i]),
                                         FieldTextShown(fields.texts[i]));
  }
  // The multi-argument arg fills all markers in one pass, so a percent sign inside a core's name
  // cannot be taken for a marker.
  return QCoreApplication::translate("CoreDialog", "%1 (%2): %3 мм")
      .arg(QString::fromStdString(core.name),
           QCoreApplication::translate("CoreDialog", KindCaption(core.shape)),
           parts.join(QStringLiteral(", ")));
}

// Ae stands for all three parameters: when it is present, le and Ve are dereferenced too, so the
// catalogue must give them together or not at all.
QString ParametersLine(const Core& core) {
  if (!core.aeMm2) return ParamsNote(core) + RoundLegNote(core);
  return QCoreApplication::translate("CoreDialog", "Ae %1 мм², le %2 мм, Ve %3 мм³. %4")
             .arg(DecimalText(*core.aeMm2, 2), DecimalText(*core.leMm, 2),
                  DecimalText(*core.veMm3, 0), ParamsNote(core)) +
         RoundLegNote(core);
}

// The cells must keep the number and order of the headings that the constructor passes to
// SetTable.
QList<QStandardItem*> CoreRow(const Core& core, int order) {
  const CoreFields fields = FieldsFor(core);
  auto* name = TextItem(QString::fromStdString(core.name));
  name->setData(order, kSortRole);  // the catalogue's order: by kind, then by size
  name->setData(QString::fromStdString(SearchKey(core.name) + " " + SearchKey(core.aliases)),
                kSearchRole);
  QList<QStandardItem*> row{
      name, TextItem(QCoreApplication::translate("CoreDialog", KindCaption(core.shape)))};
  for (std::size_t i = 0; i < fields.texts.size(); ++i) {
    row << NumberItem(FieldTextShown(fields.texts[i]), fields.valuesMm[i]);
  }
  // A missing parameter shows as blank and carries -1 as its number, a value no real area, length
  // or volume can have.
  row << NumberItem(Optional(core.aeMm2, 2), core.aeMm2.value_or(-1))
      << NumberItem(Optional(core.leMm, 2), core.leMm.value_or(-1))
      << NumberItem(Optional(core.veMm3, 0), core.veMm3.value_or(-1))
      << TextItem(QString::fromStdString(core.aliases));
  return row;
}

}  // namespace

CoreDialog::CoreDialog(const Catalogue& catalogue, const QString& lastChosen, QWidget* parent)
    : CatalogueDialog(QCoreApplication::translate("CoreDialog", "Сердечник"),
                      QCoreApplication::translate(
                          "CoreDialog", "Часть имени: 40/24, E 55, ETD 34 или кольцо К28×16×9"),
                      parent),
      catalogue_(catalogue) {
  auto* model = new QStandardItemModel;
  int order = 0;
  // The order number equals the row's index in the cores, which is what the other methods rely on
  // when they look a row up.
  for (const Core& core : catalogue.cores) model->appendRow(CoreRow(core, order++));
  SetTable({QCoreApplication::translate("CoreDialog", "Сердечник"),
            QCoreApplication::translate("CoreDialog", "Вид"),
            QCoreApplication::translate("CoreDialog", "D1 / H1, мм"),
            QCoreApplication::translate("CoreDialog", "D2 / H2, мм"),
            QCoreApplication::translate("CoreDialog", "H / L1, мм"),
            QCoreApplication::translate("CoreDialog", "L2, мм"),
            QCoreApplication::translate("CoreDialog", "Ae, мм²"),
            QCoreApplication::translate("CoreDialog", "le, мм"),
            QCoreApplication::translate("CoreDialog", "Ve, мм³"),
            QCoreApplication::translate("CoreDialog", "Другие обозначения")},
           model);
  // FindCore must point into the catalogue's own vector, because subtracting the start of its data
  // gives the row: the fifth core gives 4.
  if (const Core* last = catalogue.FindCore(lastChosen.toStdString())) {
    SelectRow(static_cast<int>(last - catalogue.cores.data()));
  } else if (!lastChosen.isEmpty() && LooksLikeRingName(lastChosen.toStdString())) {
    // A ring chosen by name may have no row to select, so its name goes back into the search box,
    // selected so that the next typing replaces it.
    SearchBox()->setText(lastChosen);
    SearchBox()->selectAll();
  }
}

// Gives a core, or an error for a ring name that was refused, or neither when the text does not
// name a ring at all; DetailsText tells these three apart.
RingNameResult CoreDialog::TypedRing() const {
  const std::string typed = SearchBox()->text().toStdString();
  // The ring is named, and a refusal told, in the window's language.
  const Language language = InstalledLanguage();
  if (LooksLikeRingName(typed)) return ParseRingName(typed, language);
  // Bare sizes, after a kind word or not, name the ring the Russian way would.
  const CoreQuery query = ReadCoreQuery(typed);
  if (!query.ringSizes) return {};
  // The comparison serves as the offset: 1 drops a leading 'k', 0 keeps the key whole, so that
  // both forms end up with one K in front. The view points into query.key, which lives until the
  // return.
  const std::string_view sizes = std::string_view(query.key).substr(query.key.front() == 'k');
  return ParseRingName("K" + std::string(sizes), language);
}

// The search text is parsed once and kept in the function, not parsed again for each row. The
// cores are captured by reference, so the function must not be used after the catalogue is gone.
std::function<bool(int)> CoreDialog::RowFilter(const QString& text) const {
  return [query = ReadCoreQuery(text.toStdString()), &cores = catalogue_.cores](int row) {
    return CoreMatches(cores[static_cast<std::size_t>(row)], query);
  };
}

bool CoreDialog::AcceptsSearchText() const {
  return TypedRing().core.has_value();
}

QString CoreDialog::DetailsText(int row) const {
  // A negative row means that no row is current, so the text describes the typed ring, else the
  // reason it was refused, else says that nothing matches.
  if (row < 0) {
    const RingNameResult ring = TypedRing();
    if (ring.core) {
      return QCoreApplication::translate("CoreDialog", "Кольцо по обозначению. %1. %2")
          .arg(FieldsLine(*ring.core), ParametersLine(*ring.core));
    }
    if (!ring.error.empty()) return QString::fromStdString(ring.error);
    return QCoreApplication::translate("CoreDialog", "Нет сердечника с таким именем.");
  }
  const Core& core = catalogue_.cores[static_cast<std::size_t>(row)];
  QString text = FieldsLine(core) + QStringLiteral(". ") + ParametersLine(core);
  return text + CorrectionNote(core.correction, core.notes);
}

// A current row wins over the search text. The core is returned as a copy, because a typed ring
// has no place in the catalogue to point to; the result is empty when neither gives a core.
std::optional<Core> CoreDialog::Chosen() const {
  const int row = CurrentRow();
  if (row >= 0) return catalogue_.cores[static_cast<std::size_t>(row)];
  return TypedRing().core;
}

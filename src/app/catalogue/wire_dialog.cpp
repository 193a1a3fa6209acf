/*
 * Lists the catalogue's wires and highlights those whose copper diameter fits a winding range of
 * the last report. The constructor marks each row through MarkFor and picks the row to start on;
 * Mark repeats the same test later from the dialog's own copy of the ranges, so both agree. Rows
 * follow catalogue order, and row numbers index the wires directly. Chosen returns a pointer into
 * the catalogue, which therefore must outlive the dialog and the use of that pointer.
 */
#include "catalogue/wire_dialog.h"

#include <QCoreApplication>
#include <QFont>
#include <QStandardItemModel>

#include "core_search.h"
#include "decimal_text.h"
#include "window/interface_language.h"

namespace {

const QColor kMarkedRow(0xD8, 0xF0, 0xD8);

// Three decimals give steps of 0.001 mm; a missing diameter gives an empty text.
QString Millimetres(const std::optional<double>& mm) {
  return mm ? DecimalText(*mm, 3) : QString();
}

// The bare copper diameter is compared, not the diameter over the insulation. A range that is
// absent matches nothing. With a primary range of 0.45–0.55 mm and a secondary of 0.30–0.50 mm, a
// 0.5 mm wire gets both names.
QString MarkFor(const Wire& wire, const WindingRanges& ranges) {
  const bool primary = ranges.primary && ranges.primary->Contains(wire.copperDiameterMm);
  const bool secondary = ranges.secondary && ranges.secondary->Contains(wire.copperDiameterMm);
  if (primary && secondary) return QCoreApplication::translate("WireDialog", "первичка, вторичка");
  if (primary) return QCoreApplication::translate("WireDialog", "первичка");
  if (secondary) return QCoreApplication::translate("WireDialog", "вторичка");
  return {};
}

QList<QStandardItem*> WireRow(const Wire& wire, int order, const QString& mark) {
  const bool awg = wire.standard == WireStandard::Awg;
  auto* name = TextItem(QString::fromStdString(wire.designation));
  // Sorting uses the catalogue position, because as plain text "AWG 10" would come before "AWG 9".
  name->setData(order, kSortRole);
  name->setData(QString::fromStdString(SearchKey(wire.designation)), kSearchRole);
  // The cells must follow the order of the headings in the constructor. The standard decides which
  // fields fill the first two insulation columns; a diameter the wire lacks is blank and carries
  // -1.
  QList<QStandardItem*> row{
      name,
      TextItem(awg ? QStringLiteral("AWG")
                   : QCoreApplication::translate("WireDialog", "МЭК 60317")),
      NumberItem(Millimetres(wire.copperDiameterMm), wire.copperDiameterMm),
      NumberItem(Millimetres(awg ? wire.singleBuildMm : wire.grade1OverallMm),
                 (awg ? wire.singleBuildMm : wire.grade1OverallMm).value_or(-1)),
      NumberItem(Millimetres(awg ? wire.heavyBuildMm : wire.grade2OverallMm),
                 (awg ? wire.heavyBuildMm : wire.grade2OverallMm).value_or(-1)),
      NumberItem(Millimetres(wire.grade3OverallMm), wire.grade3OverallMm.value_or(-1)),
      NumberItem(DecimalText(wire.sectionMm2, 4), wire.sectionMm2),
      NumberItem(DecimalText(wire.resistance20OhmPerM, 4), wire.resistance20OhmPerM),
      NumberItem(wire.awg ? QString::number(*wire.awg) : QString(), wire.awg.value_or(-1)),
      TextItem(mark)};
  if (!mark.isEmpty()) {
    // Background and font belong to single items, so every cell of the row has to be changed. The
    // font is copied first, so that only its weight differs.
    for (QStandardItem* item : row) {
      item->setBackground(kMarkedRow);
      QFont bold = item->font();
      bold.setBold(true);
      item->setFont(bold);
    }
  }
  return row;
}

// A bound of a range as the report gives it, not rounded to the table's 0.001 mm: a bound
// of 0.4997 mm shown as 0.5 would seem to take in the 0.5 mm wire it leaves out.
QString BoundText(double mm) {
  const char* separator = InstalledLanguage() == Language::English ? "." : ",";
  // Six significant figures keep a bound of 0.49968 mm as it is, where three decimals would turn
  // it into 0.500.
  return QString::fromStdString(::DecimalText(mm, Digits::SignificantFigures(6), separator));
}

// The winding arrives as untranslated text, marked for translation where DetailsText names it, and
// is translated here. An absent range gives an empty text, which DetailsText leaves out.
QString RangeText(const char* winding, const std::optional<DiameterRange>& range) {
  if (!range) return {};
  return QCoreApplication::translate("WireDialog", "%1 %2–%3 мм")
      .arg(QCoreApplication::translate("WireDialog", winding), BoundText(range->fromMm),
           BoundText(range->toMm));
}

}  // namespace

WireDialog::WireDialog(const Catalogue& catalogue, const WindingRanges& ranges,
                       const QString& lastChosen, QWidget* parent)
    : CatalogueDialog(
          QCoreApplication::translate("WireDialog", "Обмоточный провод"),
          QCoreApplication::translate("WireDialog", "Диаметр или обозначение: 0,315, 0.5, AWG 24"),
          parent),
      catalogue_(catalogue),
      ranges_(ranges) {
  auto* model = new QStandardItemModel;
  // Stays -1 while no wire is marked; the choice of the starting row below depends on that.
  int firstMarked = -1;
  for (int i = 0; i < static_cast<int>(catalogue.wires.size()); ++i) {
    const QString mark = MarkFor(catalogue.wires[static_cast<std::size_t>(i)], ranges);
    if (!mark.isEmpty() && firstMarked < 0) firstMarked = i;
    model->appendRow(WireRow(catalogue.wires[static_cast<std::size_t>(i)], i, mark));
  }
  // For AWG sizes the first two outer diameters are NEMA's single and heavy build.
  SetTable({QCoreApplication::translate("WireDialog", "Провод"),
            QCoreApplication::translate("WireDialog", "Стандарт"),
            QCoreApplication::translate("WireDialog", "Медь, мм"),
            QCoreApplication::translate("WireDialog", "Изол. 1, мм"),
            QCoreApplication::translate("WireDialog", "Изол. 2, мм"),
            QCoreApplication::translate("WireDialog", "Изол. 3, мм"),
            QCoreApplication::translate("WireDialog", "Сечение, мм²"),
            QCoreApplication::translate("WireDialog", "R 20 °C, Ом/м"), QStringLiteral("AWG"),
            QCoreApplication::translate("WireDialog", "Диапазон")},
           model);
  // Marked wires come before the last choice: if rows 12 to 15 are marked and row 30 was chosen
  // last, row 12 is selected. The last choice counts only when nothing is marked, and with neither
  // no row is selected here.
  if (const Wire* last = catalogue.FindWire(lastChosen.toStdString()); last && firstMarked < 0) {
    SelectRow(static_cast<int>(last - catalogue.wires.data()));
  } else if (firstMarked >= 0) {
    SelectRow(firstMarked);
  }
}

// The row is used as an index without a check, so it must be a valid catalogue row, not the -1
// that stands for no selection.
QString WireDialog::Mark(int row) const {
  return MarkFor(catalogue_.wires[static_cast<std::size_t>(row)], ranges_);
}

QString WireDialog::DetailsText(int row) const {
  QStringList ranges;
  for (const QString& range :
       {RangeText(QT_TRANSLATE_NOOP("WireDialog", "первичка"), ranges_.primary),
        RangeText(QT_TRANSLATE_NOOP("WireDialog", "вторичка"), ranges_.secondary)}) {
    if (!range.isEmpty()) ranges << range;
  }
  // One range is enough for the sentence about the report; the other text appears only when both
  // windings lack a range.
  QString text =
      ranges.isEmpty()
          ? QCoreApplication::translate("WireDialog",
                                        "В последнем отчёте нет диапазонов диаметров провода.")
          : QCoreApplication::translate("WireDialog",
                                        "Диапазоны последнего отчёта (медь): %1; провода в них "
                                        "выделены.")
                .arg(ranges.join(QStringLiteral(", ")));
  // With no current row the text ends after the ranges. The sentence about the wire begins with a
  // space because it is appended to them.
  if (row >= 0) {
    const Wire& wire = catalogue_.wires[static_cast<std::size_t>(row)];
    text += QCoreApplication::translate(
                "WireDialog",
                " %1: медь %2 мм, сечение %3 мм², R 20 °C ≈ %4 Ом/м (по удельному "
                "сопротивлению чистой меди).")
                .arg(QString::fromStdString(wire.designation), Millimetres(wire.copperDiameterMm),
                     DecimalText(wire.sectionMm2, 4), DecimalText(wire.resistance20OhmPerM, 4));
  }
  return text;
}

// Gives null when no row is current. Otherwise the wire still belongs to the catalogue, and the
// caller must not delete it.
const Wire* WireDialog::Chosen() const {
  const int row = CurrentRow();
  return row >= 0 ? &catalogue_.wires[static_cast<std::size_t>(row)] : nullptr;
}

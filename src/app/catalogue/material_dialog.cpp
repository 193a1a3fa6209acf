/*
 * Lists the catalogue's materials and returns the current one, together with a suggested induction
 * swing if the user ticks the box for it. Rows are added in catalogue order, and row numbers index
 * the materials directly in DetailsText and Chosen. DetailsText does more than return text: it
 * also updates the check box to suit the row it describes. The choice holds a pointer into the
 * catalogue, which must outlive both the dialog and the choice.
 */
#include "catalogue/material_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "core_search.h"
#include "induction_swing.h"

namespace {

constexpr double kMillitesla = 1e3;
// Factors from the catalogue's base units to the displayed ones: 0.39 T becomes 390 mT, and 100000
// Hz becomes 100 kHz.
constexpr double kKilohertz = 1e-3;

// Any kind other than ferrite is described as a powder. The space before the composition belongs
// to the translated word, so translations must keep it.
QString KindText(const Material& material) {
  return (material.kind == MaterialKind::Ferrite
              ? QCoreApplication::translate("MaterialDialog", "феррит ")
              : QCoreApplication::translate("MaterialDialog", "порошок ")) +
         QString::fromStdString(material.composition);
}

QString Millitesla(const std::optional<double>& tesla) {
  return tesla ? DecimalText(*tesla * kMillitesla, 0) : QString();
}

// Both limits are needed, as half a range would mislead. Limits of 25000 and 500000 Hz give
// "25–500"; the unit is left to the heading or the sentence around it.
QString FrequencyRange(const Material& material) {
  if (!material.fMinHz || !material.fMaxHz) return {};
  return QStringLiteral("%1–%2").arg(DecimalText(*material.fMinHz * kKilohertz, 0),
                                     DecimalText(*material.fMaxHz * kKilohertz, 0));
}

QString SwingText(double tesla) {
  return DecimalText(tesla, 2);
}

// Sorted by name, as the arrow on «Материал» says, not in the catalogue's order.
QList<QStandardItem*> MaterialRow(const Material& material) {
  auto* name = TextItem(QString::fromStdString(material.name));
  // Name and maker go into one key, so that a search can find a material by either, as the prompt
  // in the search box offers.
  name->setData(QString::fromStdString(SearchKey(material.name + " " + material.maker)),
                kSearchRole);
  // The cells follow the order of the headings given to SetTable. Missing figures are blank and
  // carry -1, and the frequency range is represented by its upper limit.
  return {name,
          TextItem(QString::fromStdString(material.maker)),
          TextItem(KindText(material)),
          NumberItem(DecimalText(material.initialPermeability, 0), material.initialPermeability),
          NumberItem(Millitesla(material.bsat25T), material.bsat25T.value_or(-1)),
          NumberItem(Millitesla(material.bsat100T), material.bsat100T.value_or(-1)),
          NumberItem(material.curieC ? DecimalText(*material.curieC, 0) : QString(),
                     material.curieC.value_or(-1)),
          NumberItem(FrequencyRange(material), material.fMaxHz.value_or(-1))};
}

}  // namespace

MaterialDialog::MaterialDialog(const Catalogue& catalogue, const QString& lastChosen,
                               QWidget* parent)
    : CatalogueDialog(
          QCoreApplication::translate("MaterialDialog", "Материал сердечника"),
          QCoreApplication::translate("MaterialDialog",
                                      "Часть имени материала или изготовителя: N87, 3C9, MPP"),
          parent),
      catalogue_(catalogue),
      takeSwing_(new QCheckBox(this)) {
  auto* model = new QStandardItemModel;
  for (const Material& material : catalogue.materials) model->appendRow(MaterialRow(material));
  takeSwing_->setObjectName(QStringLiteral("TakeSwing"));
  auto* rule =
      new QLabel(QCoreApplication::translate(
                     "MaterialDialog",
                     "Правило: половина Bsat при 100 °C, вниз до 0,01 Тл — запас на нагрев "
                     "сердечника, остаточную индукцию и потери."),
                 this);
  rule->setWordWrap(true);
  ExtraArea()->addWidget(takeSwing_);
  ExtraArea()->addWidget(rule);
  // The check box has to exist before the table is set and a row selected, because DetailsText
  // writes to it whenever it is asked for a text.
  SetTable({QCoreApplication::translate("MaterialDialog", "Материал"),
            QCoreApplication::translate("MaterialDialog", "Изготовитель"),
            QCoreApplication::translate("MaterialDialog", "Тип"), QStringLiteral("μi"),
            QCoreApplication::translate("MaterialDialog", "Bsat 25 °C, мТл"),
            QCoreApplication::translate("MaterialDialog", "Bsat 100 °C, мТл"),
            QCoreApplication::translate("MaterialDialog", "Кюри, °C"),
            QCoreApplication::translate("MaterialDialog", "Частоты, кГц")},
           model);
  // The pointer's distance from the start of the vector is the row number. A name that is empty or
  // no longer found selects nothing here.
  if (const Material* last = catalogue.FindMaterial(lastChosen.toStdString())) {
    SelectRow(static_cast<int>(last - catalogue.materials.data()));
  }
}

QString MaterialDialog::DetailsText(int row) const {
  const Material* material =
      row >= 0 ? &catalogue_.materials[static_cast<std::size_t>(row)] : nullptr;
  // Without a material or a suggestion the box is disabled and its label loses the figure.
  // Disabling does not clear a tick, so the user's wish survives a pass over such a material.
  const auto swing = material ? SuggestedInductionSwingT(*material) : std::nullopt;
  takeSwing_->setEnabled(swing.has_value());
  // By the rule shown in the dialog, a Bsat of 0.39 T at 100 °C would give 0.195 T, taken down to
  // 0.19 T.
  takeSwing_->setText(
      swing ? QCoreApplication::translate("MaterialDialog", "Взять в поле «Индукция dB»: %1 Тл")
                  .arg(SwingText(*swing))
            : QCoreApplication::translate("MaterialDialog", "Взять в поле «Индукция dB»"));
  if (!material)
    return QCoreApplication::translate("MaterialDialog", "Нет материала с таким именем.");
  QString text =
      QCoreApplication::translate("MaterialDialog",
                                  "%1 (%2, %3): μi %4 в поле «Проницаемость». Bsat %5 мТл при "
                                  "25 °C, %6 мТл при 100 °C.")
          .arg(QString::fromStdString(material->name), QString::fromStdString(material->maker),
               KindText(*material), DecimalText(material->initialPermeability, 0),
               material->bsat25T ? Millitesla(material->bsat25T) : QStringLiteral("—"),
               Millitesla(material->bsat100T));
  // The text is empty as soon as one limit is missing, and the sentence then says that the source
  // gives no range.
  const QString frequencies = FrequencyRange(*material);
  text +=
      frequencies.isEmpty()
          ? QCoreApplication::translate("MaterialDialog", " Диапазон частот источник не приводит.")
          : QCoreApplication::translate("MaterialDialog", " Частоты %1 кГц.").arg(frequencies);
  return text + CorrectionNote(material->correction, material->notes);
}

MaterialChoice MaterialDialog::Chosen() const {
  const int row = CurrentRow();
  // With no current row the choice has a null material, which callers must test before using it.
  if (row < 0) return {};
  MaterialChoice choice{&catalogue_.materials[static_cast<std::size_t>(row)], std::nullopt};
  // The swing is computed again from the material, not read from the label, so the label's
  // rounding and language do not affect it. A tick left on a material without a suggestion still
  // yields no swing.
  if (takeSwing_->isChecked()) choice.swingT = SuggestedInductionSwingT(*choice.material);
  return choice;
}

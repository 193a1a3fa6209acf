/*
 * Builds the two boxes that hold the analysis choices and reads them back as AnalysisChoices. Each
 * box first restores its value from the preferences and only then connects the handler that saves
 * changes, so restoring writes nothing back. The loss-data items keep a language-independent name
 * as their data, which is what gets stored and read, while their texts can be replaced at any
 * time.
 */
#include "loss_choices.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <array>

#include "design_limits.h"
#include "preferences.h"

namespace {

struct ChoiceText {
  LossDataChoice choice;
  const char* text;
};
// An entry's position is also its item index in the box, which RetranslateLossDataBox relies on.
// The first entry is the fallback.
constexpr std::array<ChoiceText, 4> kChoices{{
    {LossDataChoice::Preferred,
     QT_TRANSLATE_NOOP("LossChoices", "измерения → кривые → аппроксимации")},
    {LossDataChoice::Measured, QT_TRANSLATE_NOOP("LossChoices", "только измерения сердечника")},
    {LossDataChoice::Maker, QT_TRANSLATE_NOOP("LossChoices", "только кривые изготовителя")},
    {LossDataChoice::Fit,
     QT_TRANSLATE_NOOP("LossChoices", "только аппроксимации (Штейнмец, iGSE)")},
}};

}  // namespace

QComboBox* NewLossDataBox(QWidget* parent, const QString& preferenceKey) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QStringLiteral("LossDataBox"));
  // As narrow as a short choice: the windows must fit a small screen; the list shows in full.
  constexpr int kShownCharacters = 16;
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  box->setMinimumContentsLength(kShownCharacters);
  for (const ChoiceText& c : kChoices) {
    // The text is left empty here because RetranslateLossDataBox fills it in below.
    box->addItem(QString(), QString::fromLatin1(LossDataChoiceName(c.choice)));
  }
  RetranslateLossDataBox(box);
  const QString remembered = ReadPreference(preferenceKey).toString();
  // findData gives -1 for a missing or unknown name, and max turns that into 0, the first choice.
  box->setCurrentIndex(std::max(0, box->findData(remembered)));
  QObject::connect(box, &QComboBox::currentIndexChanged, box,
                   [box, preferenceKey] { WritePreference(preferenceKey, box->currentData()); });
  return box;
}

void RetranslateLossDataBox(QComboBox* box) {
  for (int i = 0; i < static_cast<int>(kChoices.size()); ++i) {
    box->setItemText(i, QCoreApplication::translate("LossChoices", kChoices[i].text));
  }
}

LossDataChoice LossDataOf(const QComboBox* box) {
  return LossDataChoiceNamed(box->currentData().toString().toStdString())
      .value_or(LossDataChoice::Preferred);
}

QDoubleSpinBox* NewMaxCoreTemperatureBox(QWidget* parent, const QString& preferenceKey) {
  auto* box = new QDoubleSpinBox(parent);
  box->setObjectName(QStringLiteral("MaxCoreTemperatureBox"));
  box->setRange(kLeastMaxCoreC, kMostMaxCoreC);
  box->setDecimals(1);
  box->setSuffix(QStringLiteral(" °C"));
  bool remembered = false;
  const double value = ReadPreference(preferenceKey).toDouble(&remembered);
  // A stored value that is no number or lies outside the limits is replaced by the default;
  // passing it to the box directly would clamp it to the nearest limit.
  box->setValue(remembered && value >= kLeastMaxCoreC && value <= kMostMaxCoreC ? value
                                                                                : kDefaultMaxCoreC);
  QObject::connect(box, &QDoubleSpinBox::valueChanged, box,
                   [preferenceKey](double v) { WritePreference(preferenceKey, v); });
  return box;
}

AnalysisChoices ChoicesOf(const QComboBox* lossData, const QDoubleSpinBox* maxCoreTemperature) {
  return {LossDataOf(lossData), maxCoreTemperature->value()};
}

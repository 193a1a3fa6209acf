/*
 * Turns the figures of one loss analysis into text rows of name, value and unit. FigureRows lists
 * the core and flux figures first, has AddWinding append a block of rows for the primary and then
 * the secondary, and closes with the sums, the thermal figures and the verdict. The analysis holds
 * SI values: they are scaled where the table uses another unit, then rounded by Significant in the
 * caller's locale. Nothing is kept between calls.
 */
#include "loss_figures.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

// Scales from SI to the units the table shows.
constexpr double kCubicCentimetres = 1e6;
// Takes hertz to kilohertz and W/m³ to kW/m³: a frequency of 100000 Hz is shown as 100.
constexpr double kKilo = 1e-3;
// Takes seconds to microseconds: 5e-6 s is shown as 5.
constexpr double kMicro = 1e6;
// Takes metres to millimetres and ohms to milliohms: a wire of 0.0005 m is shown as 0.5.
constexpr double kMilli = 1e3;

QString YesNo(bool value) {
  return value ? QCoreApplication::translate("LossFigures", "да")
               : QCoreApplication::translate("LossFigures", "нет");
}

QString LossModelText(const LossModel& model) {
  // The names are matched exactly, case included; the empty name matches neither and reads as no
  // data.
  QString text = model.name == "igse" ? QStringLiteral("iGSE")
                 : model.name == "steinmetz"
                     ? QCoreApplication::translate("LossFigures", "Штейнмец → iGSE")
                     : QCoreApplication::translate("LossFigures", "нет данных");
  // An empty name means no model was used, so there is no frequency range to be outside of and the
  // remark is left out.
  if (!model.name.empty() && !model.inFrequencyRange)
    text += QCoreApplication::translate("LossFigures", ", вне диапазона частот");
  return text;
}

// The bare diameter in millimetres, followed by a remark when it is not a standard wire or lies
// outside the report's range.
QString WireText(const WindingFigures& w, const QLocale& locale) {
  QString text = Significant(w.diameterM * kMilli, locale);
  // Must come before the range test, which reads through w.wire.
  if (!w.wire) return text + QCoreApplication::translate("LossFigures", " (нестандартный)");
  if (!w.wire->inRange)
    text += QCoreApplication::translate("LossFigures", " (вне диапазона отчёта)");
  return text;
}

QString OverallText(const WindingFigures& w, const QLocale& locale) {
  // The overall diameters belong to a standard wire; without one there is nothing to look up, so a
  // dash stands in the cell.
  if (!w.wire) return QStringLiteral("—");
  return Significant(w.wire->wire.gradeOneM * kMilli, locale) + QStringLiteral(" / ") +
         Significant(w.wire->wire.gradeTwoM * kMilli, locale);
}

QString StrandsText(const WindingFigures& w, const QLocale& locale) {
  // No strand figures means that a bundle is not needed. Otherwise 20 strands of 0.1 mm read "20 ×
  // 0,1" in a locale with a decimal comma.
  if (!w.strands) return QCoreApplication::translate("LossFigures", "не нужен");
  return QStringLiteral("%1 × %2")
      .arg(w.strands->strands)
      .arg(Significant(w.strands->wire.nominalM * kMilli, locale));
}

// The direct- and alternating-current resistances in milliohms, or in ohms from one ohm up,
// so that the value never needs a thousands separator.
FigureRow ResistanceRow(const QString& name, const WindingFigures& w, const QLocale& locale) {
  // The larger of the two picks the unit for both, as they share one cell and one unit: 0.8 and
  // 1.2 ohm stay in ohms, while 0.012 and 0.034 ohm become 12 / 34 milliohms.
  const bool ohms = std::max(w.rdcOhm, w.racOhm) >= 1;
  const double scale = ohms ? 1 : kMilli;
  return {name + QCoreApplication::translate("LossFigures", ": R пост. / перем. тока"),
          Significant(w.rdcOhm * scale, locale) + QStringLiteral(" / ") +
              Significant(w.racOhm * scale, locale),
          ohms ? QCoreApplication::translate("LossFigures", "Ом")
               : QCoreApplication::translate("LossFigures", "мОм")};
}

// Appends the rows of one winding to the caller's list, each name beginning with the winding's, so
// that the two blocks can be told apart in one table.
void AddWinding(QList<FigureRow>& rows, const QString& name, const WindingFigures& w,
                const QLocale& locale) {
  rows << FigureRow{name + QCoreApplication::translate("LossFigures", ": действующий ток"),
                    Significant(w.rmsA, locale), QCoreApplication::translate("LossFigures", "А")}
       << FigureRow{name + QCoreApplication::translate("LossFigures", ": провод"),
                    WireText(w, locale), QCoreApplication::translate("LossFigures", "мм")}
       << FigureRow{name + QCoreApplication::translate("LossFigures", ": в изоляции, класс 1 / 2"),
                    OverallText(w, locale), QCoreApplication::translate("LossFigures", "мм")}
       << FigureRow{name + QCoreApplication::translate("LossFigures", ": слоёв"),
                    locale.toString(w.layers), QString()}
       << ResistanceRow(name, w, locale)
       << FigureRow{name + QCoreApplication::translate("LossFigures", ": потери в меди"),
                    Significant(w.lossW, locale), QCoreApplication::translate("LossFigures", "Вт")}
       << FigureRow{name + QCoreApplication::translate("LossFigures", ": жгут вместо провода"),
                    StrandsText(w, locale), QCoreApplication::translate("LossFigures", "жил × мм")};
}

}  // namespace

// Finds the decimal exponent of the value, derives from it how many decimals give the wanted
// digits, formats in fixed notation and trims the zeros that this leaves at the end.
QString Significant(double value, const QLocale& locale, int digits) {
  // The logarithm of zero is minus infinity, which cannot be cast to int, nor can that of an
  // infinity or NaN; these values are written as 0.
  if (value == 0 || !std::isfinite(value)) return locale.toString(0);
  // The position of the leading digit: 53.2 gives 1, 0.0123456 gives -2. The floor matters below
  // one, where a plain cast would round towards zero and give -1.
  const int exponent = static_cast<int>(std::floor(std::log10(std::abs(value))));
  // With four digits, 53.2 gets 4 - 1 - 1 = 2 decimals and 0.0123456 gets 4 - 1 + 2 = 5, which
  // reads 0.01235. From five integer digits on the count would be negative; it is held at 0, so
  // 12345.6 keeps its whole part and reads 12346.
  const int decimals = std::max(0, digits - 1 - exponent);
  // Rounding may carry into a new digit: 9.9996 gets three decimals and becomes 10.000, which the
  // trimming below cuts to 10.
  QString text = locale.toString(value, 'f', decimals);
  // Trailing zeros after the separator say nothing here.
  if (decimals > 0) {
    while (text.endsWith(locale.zeroDigit())) text.chop(1);
    // The loop above stops at the separator, so the zeros of the whole part survive. Without
    // decimals there is no separator to stop it and 1200 would shrink to 12, hence the test around
    // both steps.
    if (text.endsWith(locale.decimalPoint())) text.chop(locale.decimalPoint().size());
  }
  return text;
}

QString VerdictText(Verdict verdict) {
  // There is no default label, so a compiler can warn when a new verdict is added without its
  // words. Ok leaves the switch for the return below it.
  switch (verdict) {
    case Verdict::Hot:
      return QCoreApplication::translate("LossFigures", "перегрев");
    case Verdict::Saturates:
      return QCoreApplication::translate("LossFigures", "насыщение");
    case Verdict::Ok:
      break;
  }
  return QCoreApplication::translate("LossFigures", "в норме");
}

// The order of the rows here is the order in which the table reads; rows that hold words instead
// of a number have an empty unit.
QList<FigureRow> FigureRows(const AnalysisResult& r, const QLocale& l) {
  // An empty core name means that the design's own dimensions were used. A volume of 5e-6 m³ is
  // scaled to 5 cm³, and 250000 W/m³ to 250 kW/m³.
  QList<FigureRow> rows = {
      {QCoreApplication::translate("LossFigures", "Материал"), QString::fromStdString(r.material),
       QString()},
      {QCoreApplication::translate("LossFigures", "Сердечник"),
       r.core.empty() ? QCoreApplication::translate("LossFigures", "по размерам расчёта")
                      : QString::fromStdString(r.core),
       QString()},
      {QCoreApplication::translate("LossFigures", "Объём Ve"),
       Significant(r.veM3 * kCubicCentimetres, l),
       QCoreApplication::translate("LossFigures", "см³")},
      {QCoreApplication::translate("LossFigures", "Частота"), Significant(r.frequencyHz * kKilo, l),
       QCoreApplication::translate("LossFigures", "кГц")},
      {QCoreApplication::translate("LossFigures", "Размах индукции ΔB"),
       Significant(r.flux.swingT, l), QCoreApplication::translate("LossFigures", "Тл")},
      {QCoreApplication::translate("LossFigures", "Наибольшая индукция"),
       Significant(r.flux.peakT, l), QCoreApplication::translate("LossFigures", "Тл")},
      {QCoreApplication::translate("LossFigures", "Нарастание / спад потока"),
       Significant(r.flux.riseS * kMicro, l) + QStringLiteral(" / ") +
           Significant(r.flux.fallS * kMicro, l),
       QCoreApplication::translate("LossFigures", "мкс")},
      {QCoreApplication::translate("LossFigures", "Модель потерь"), LossModelText(r.lossModel),
       QString()},
      {QCoreApplication::translate("LossFigures", "Удельные потери Pv"),
       Significant(r.pvWm3 * kKilo, l), QCoreApplication::translate("LossFigures", "кВт/м³")},
      {QCoreApplication::translate("LossFigures", "Потери в сердечнике"),
       Significant(r.coreLossW, l), QCoreApplication::translate("LossFigures", "Вт")},
      {QCoreApplication::translate("LossFigures", "Толщина скин-слоя"),
       Significant(r.skinDepthM * kMilli, l), QCoreApplication::translate("LossFigures", "мм")},
  };
  // The windings go between the core's figures and the sums, so that the copper losses of both
  // stand above their total.
  AddWinding(rows, QCoreApplication::translate("LossFigures", "Первичка"), r.primary, l);
  AddWinding(rows, QCoreApplication::translate("LossFigures", "Вторичка"), r.secondary, l);
  // The saturation induction is optional and is read only when present; otherwise its cell says
  // there is no data, with the unit left in place.
  rows << FigureRow{QCoreApplication::translate("LossFigures", "Потери в меди"),
                    Significant(r.copperLossW, l), QCoreApplication::translate("LossFigures", "Вт")}
       << FigureRow{QCoreApplication::translate("LossFigures", "Потери всего"),
                    Significant(r.totalLossW, l), QCoreApplication::translate("LossFigures", "Вт")}
       << FigureRow{QCoreApplication::translate("LossFigures", "Тепловое сопротивление"),
                    Significant(r.thermalResistanceKW, l),
                    QCoreApplication::translate("LossFigures", "К/Вт")}
       << FigureRow{QCoreApplication::translate("LossFigures", "Перегрев"),
                    Significant(r.temperatureRiseK, l),
                    QCoreApplication::translate("LossFigures", "К")}
       << FigureRow{QCoreApplication::translate("LossFigures", "Температура сердечника"),
                    Significant(r.coreTemperatureC, l), QStringLiteral("°C")}
       << FigureRow{QCoreApplication::translate("LossFigures", "Тепловой разгон"),
                    YesNo(r.thermalRunaway), QString()}
       << FigureRow{QCoreApplication::translate("LossFigures",
                                                "Индукция насыщения при этой температуре"),
                    r.saturationT ? Significant(*r.saturationT, l)
                                  : QCoreApplication::translate("LossFigures", "нет данных"),
                    QCoreApplication::translate("LossFigures", "Тл")}
       << FigureRow{QCoreApplication::translate("LossFigures", "Итог"), VerdictText(r.verdict),
                    QString()};
  return rows;
}

#include "loss_figures.h"

#include <cmath>

namespace {

// Scales from SI to the units the table shows.
constexpr double kCubicCentimetres = 1e6;
constexpr double kKilo = 1e-3;
constexpr double kMicro = 1e6;
constexpr double kMilli = 1e3;

QString YesNo(bool value) {
  return value ? QStringLiteral("да") : QStringLiteral("нет");
}

QString LossModelText(const LossModel& model) {
  QString text = model.name == "igse"        ? QStringLiteral("iGSE")
                 : model.name == "steinmetz" ? QStringLiteral("Штейнмец → iGSE")
                                             : QStringLiteral("нет данных");
  if (!model.name.empty() && !model.inFrequencyRange)
    text += QStringLiteral(", вне диапазона частот");
  return text;
}

QString WireText(const WindingFigures& w, const QLocale& locale) {
  QString text = Significant(w.diameterM * kMilli, locale);
  if (!w.wire) return text + QStringLiteral(" (нестандартный)");
  if (!w.wire->inRange) text += QStringLiteral(" (вне диапазона отчёта)");
  return text;
}

QString OverallText(const WindingFigures& w, const QLocale& locale) {
  if (!w.wire) return QStringLiteral("—");
  return Significant(w.wire->wire.gradeOneM * kMilli, locale) + QStringLiteral(" / ") +
         Significant(w.wire->wire.gradeTwoM * kMilli, locale);
}

QString StrandsText(const WindingFigures& w, const QLocale& locale) {
  if (!w.strands) return QStringLiteral("не нужен");
  return QStringLiteral("%1 × %2")
      .arg(w.strands->strands)
      .arg(Significant(w.strands->wire.nominalM * kMilli, locale));
}

void AddWinding(QList<FigureRow>& rows, const QString& name, const WindingFigures& w,
                const QLocale& locale) {
  rows << FigureRow{name + QStringLiteral(": действующий ток"), Significant(w.rmsA, locale),
                    QStringLiteral("А")}
       << FigureRow{name + QStringLiteral(": провод"), WireText(w, locale), QStringLiteral("мм")}
       << FigureRow{name + QStringLiteral(": в изоляции, класс 1 / 2"), OverallText(w, locale),
                    QStringLiteral("мм")}
       << FigureRow{name + QStringLiteral(": слоёв"), locale.toString(w.layers), QString()}
       << FigureRow{name + QStringLiteral(": R пост. / перем. тока"),
                    Significant(w.rdcOhm * kMilli, locale) + QStringLiteral(" / ") +
                        Significant(w.racOhm * kMilli, locale),
                    QStringLiteral("мОм")}
       << FigureRow{name + QStringLiteral(": потери в меди"), Significant(w.lossW, locale),
                    QStringLiteral("Вт")}
       << FigureRow{name + QStringLiteral(": жгут вместо провода"), StrandsText(w, locale),
                    QStringLiteral("жил × мм")};
}

}  // namespace

QString Significant(double value, const QLocale& locale, int digits) {
  if (value == 0 || !std::isfinite(value)) return locale.toString(0);
  const int exponent = static_cast<int>(std::floor(std::log10(std::abs(value))));
  const int decimals = std::max(0, digits - 1 - exponent);
  QString text = locale.toString(value, 'f', decimals);
  // Trailing zeros after the separator say nothing here.
  if (decimals > 0) {
    while (text.endsWith(locale.zeroDigit())) text.chop(1);
    if (text.endsWith(locale.decimalPoint())) text.chop(locale.decimalPoint().size());
  }
  return text;
}

QString VerdictText(Verdict verdict) {
  switch (verdict) {
    case Verdict::Hot:
      return QStringLiteral("перегрев");
    case Verdict::Saturates:
      return QStringLiteral("насыщение");
    case Verdict::Ok:
      break;
  }
  return QStringLiteral("в норме");
}

QList<FigureRow> FigureRows(const AnalysisResult& r, const QLocale& l) {
  QList<FigureRow> rows = {
      {QStringLiteral("Материал"), QString::fromStdString(r.material), QString()},
      {QStringLiteral("Сердечник"),
       r.core.empty() ? QStringLiteral("по размерам расчёта") : QString::fromStdString(r.core),
       QString()},
      {QStringLiteral("Объём Ve"), Significant(r.veM3 * kCubicCentimetres, l),
       QStringLiteral("см³")},
      {QStringLiteral("Частота"), Significant(r.frequencyHz * kKilo, l), QStringLiteral("кГц")},
      {QStringLiteral("Размах индукции ΔB"), Significant(r.flux.swingT, l), QStringLiteral("Тл")},
      {QStringLiteral("Наибольшая индукция"), Significant(r.flux.peakT, l), QStringLiteral("Тл")},
      {QStringLiteral("Нарастание / спад потока"),
       Significant(r.flux.riseS * kMicro, l) + QStringLiteral(" / ") +
           Significant(r.flux.fallS * kMicro, l),
       QStringLiteral("мкс")},
      {QStringLiteral("Модель потерь"), LossModelText(r.lossModel), QString()},
      {QStringLiteral("Удельные потери Pv"), Significant(r.pvWm3 * kKilo, l),
       QStringLiteral("кВт/м³")},
      {QStringLiteral("Потери в сердечнике"), Significant(r.coreLossW, l), QStringLiteral("Вт")},
      {QStringLiteral("Толщина скин-слоя"), Significant(r.skinDepthM * kMilli, l),
       QStringLiteral("мм")},
  };
  AddWinding(rows, QStringLiteral("Первичка"), r.primary, l);
  AddWinding(rows, QStringLiteral("Вторичка"), r.secondary, l);
  rows << FigureRow{QStringLiteral("Потери в меди"), Significant(r.copperLossW, l),
                    QStringLiteral("Вт")}
       << FigureRow{QStringLiteral("Потери всего"), Significant(r.totalLossW, l),
                    QStringLiteral("Вт")}
       << FigureRow{QStringLiteral("Тепловое сопротивление"), Significant(r.thermalResistanceKW, l),
                    QStringLiteral("К/Вт")}
       << FigureRow{QStringLiteral("Перегрев"), Significant(r.temperatureRiseK, l),
                    QStringLiteral("К")}
       << FigureRow{QStringLiteral("Температура сердечника"), Significant(r.coreTemperatureC, l),
                    QStringLiteral("°C")}
       << FigureRow{QStringLiteral("Тепловой разгон"), YesNo(r.thermalRunaway), QString()}
       << FigureRow{QStringLiteral("Индукция насыщения при этой температуре"),
                    r.saturationT ? Significant(*r.saturationT, l) : QStringLiteral("нет данных"),
                    QStringLiteral("Тл")}
       << FigureRow{QStringLiteral("Итог"), VerdictText(r.verdict), QString()};
  return rows;
}

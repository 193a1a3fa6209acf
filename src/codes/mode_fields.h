#pragma once

#include <cstdint>

#include "converter_modes.h"
#include "language.h"

// The input fields whose meaning the converter mode changes, with the caption English gives
// them and the tooltips in both languages; the Russian captions are the same in every mode.

// What the induction field Edit12 holds in a converter mode. The pulse's volt-seconds are
// turns × area × the field; where the pulse is doubled (the double-ended modes, whose core
// swings from −B to +B) the field is the peak flux density and the swing twice as much. In
// the single-ended forward and the flyback the core swings from its remanence upwards, and
// the field is the swing itself. The Russian caption «Индукция dB» is the same in every mode;
// the tooltips say what it holds.
struct ModeFieldWording {
  Wording caption;  // of the field's label
  Wording tooltip;  // of the label and the field
};

constexpr bool FluxFieldIsPeak(std::uint8_t converterMode) {
  return DoublesPulse(converterMode);
}

inline constexpr ModeFieldWording kFluxSwingField{
    {"Индукция dB", "Flux swing ΔB, T"},
    {"Размах индукции ΔB за импульс, Тл: от наименьшей до наибольшей",
     "Flux density swing ΔB during the on-time, peak to peak, in tesla"}};

inline constexpr ModeFieldWording kPeakFluxField{
    {"Индукция dB", "Peak flux Bpk, T"},
    {"Амплитуда индукции Bpk, Тл: сердечник перемагничивается от −Bpk до +Bpk, размах вдвое больше",
     "Peak flux density Bpk in tesla: the core swings from −Bpk to +Bpk, so the swing ΔB peak "
     "to peak is twice this value"}};

constexpr const ModeFieldWording& FluxFieldOf(std::uint8_t converterMode) {
  return FluxFieldIsPeak(converterMode) ? kPeakFluxField : kFluxSwingField;
}

// What the current field Edit14 holds: the most the primary carries in the forward modes;
// in the flyback the converter's average input current, from which the calculation takes
// the peak primary current.
inline constexpr ModeFieldWording kPrimaryCurrentField{
    {"Максим. ток А", "Max. primary current, A"},
    {"Наибольший ток первичной обмотки, А", "Maximum primary current, A"}};

inline constexpr ModeFieldWording kInputCurrentField{
    {"Максим. ток А", "Avg. input current, A"},
    {"Средний ток, потребляемый от источника питания, А: пиковый ток первички расчёт находит "
     "из него",
     "Average current drawn from the supply, A: the calculation finds the peak primary current "
     "from it"}};

constexpr const ModeFieldWording& CurrentFieldOf(std::uint8_t converterMode) {
  return IsFlyback(converterMode) ? kInputCurrentField : kPrimaryCurrentField;
}

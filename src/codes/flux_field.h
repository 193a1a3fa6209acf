#pragma once

#include <cstdint>

#include "converter_modes.h"
#include "language.h"

// What the induction field Edit12 holds in a converter mode. The pulse's volt-seconds are
// turns × area × the field; where the pulse is doubled (the double-ended modes, whose core
// swings from −B to +B) the field is the peak flux density and the swing twice as much. In
// the single-ended forward and the flyback the core swings from its remanence upwards, and
// the field is the swing itself. The Russian caption «Индукция dB» is the same in every mode;
// the tooltips say what it holds.
struct FluxFieldWording {
  Wording caption;  // of Label12
  Wording tooltip;  // of Label12 and Edit12
};

constexpr bool FluxFieldIsPeak(std::uint8_t converterMode) {
  return DoublesPulse(converterMode);
}

inline constexpr FluxFieldWording kFluxSwingField{
    {"Индукция dB", "Flux swing ΔB, T"},
    {"Размах индукции ΔB за импульс, Тл: от наименьшей до наибольшей",
     "Flux density swing ΔB during the on-time, peak to peak, in tesla"}};

inline constexpr FluxFieldWording kPeakFluxField{
    {"Индукция dB", "Peak flux Bpk, T"},
    {"Амплитуда индукции Bpk, Тл: сердечник перемагничивается от −Bpk до +Bpk, размах вдвое больше",
     "Peak flux density Bpk in tesla: the core swings from −Bpk to +Bpk, twice this value "
     "peak to peak"}};

constexpr const FluxFieldWording& FluxFieldOf(std::uint8_t converterMode) {
  return FluxFieldIsPeak(converterMode) ? kPeakFluxField : kFluxSwingField;
}

/*
 * Advances the selection codes by one step and looks up what a converter mode shows, keeping no
 * state between calls.
 */
#include "selection.h"

std::uint8_t StepCoreKind(std::uint8_t coreKind) {
  // The cast wraps 255 to 0, and the next step gives 1.
  std::uint8_t next = static_cast<std::uint8_t>(coreKind + 1);
  if (next == 4) next = kCoreRing;
  return next;
}

std::uint8_t StepConverterMode(std::uint8_t converterMode) {
  std::uint8_t next = static_cast<std::uint8_t>(converterMode + 1);
  // Leaving 1, 24 or 3 lands on 2, 25 or 4, which are replaced here.
  if (next == 2) next = kModeSingleSingle;
  if (next == 25) next = kModeFlyback;
  if (next == 4) next = kModeSingleEnded;
  return next;
}

std::string ModeName(std::uint8_t converterMode, Language language) {
  const ConverterModeRow* mode = FindConverterMode(converterMode);
  return (mode ? mode->name : kModeNotEntered).In(language);
}

bool ShowsSpikeVoltage(std::uint8_t converterMode) {
  const ConverterModeRow* mode = FindConverterMode(converterMode);
  // The null test must come first, before the row is read.
  return mode && mode->spikeFieldShown;
}

#include "selection.h"

std::uint8_t StepCoreKind(std::uint8_t coreKind) {
  std::uint8_t next = static_cast<std::uint8_t>(coreKind + 1);
  if (next == 4) next = 1;
  return next;
}

std::uint8_t StepConverterMode(std::uint8_t converterMode) {
  std::uint8_t next = static_cast<std::uint8_t>(converterMode + 1);
  if (next == 2) next = 21;
  if (next == 25) next = 3;
  if (next == 4) next = 1;
  return next;
}

std::optional<CoreView> CoreViewFor(std::uint8_t coreKind) {
  switch (coreKind) {
    case kCoreRing:
      return CoreView{
          CorePicture::Ring, {"D1 внеш Д.", "D2 внутр Д.", "H Высота ", std::nullopt}, false};
    case kCoreE:
    case kCoreU:
      return CoreView{coreKind == kCoreE ? CorePicture::ECore : CorePicture::UCore,
                      {"H1 Высота", "H2 Длинна", "L1 Ширина", "L2 Толщина"},
                      true};
    default:
      return std::nullopt;
  }
}

std::optional<Schematic> SchematicFor(std::uint8_t converterMode) {
  switch (converterMode) {
    case kModeSingleEnded:
      return Schematic::Mode1;
    case kModeSingleSingle:
      return Schematic::Mode21;
    case kModeSingleTapped:
      return Schematic::Mode22;
    case kModeTappedSingle:
      return Schematic::Mode23;
    case kModeTappedTapped:
      return Schematic::Mode24;
    case kModeFlyback:
      return Schematic::Mode3;
    default:
      return std::nullopt;
  }
}

std::string ModeName(std::uint8_t converterMode) {
  switch (converterMode) {
    case kModeSingleEnded:
      return "прямоход. однотактный";
    case kModeSingleSingle:
      return "1 обмотка выход- 1 обмотка";
    case kModeSingleTapped:
      return "1 обмотка выход-  средняя точка";
    case kModeTappedSingle:
      return "Средняя точка выход - 1 обмотка";
    case kModeTappedTapped:
      return "Средн. точка выход- сред. точка";
    case kModeFlyback:
      return "Обратноходовой";
    default:
      return "не введен";
  }
}

bool ShowsSpikeVoltage(std::uint8_t converterMode) {
  return converterMode == kModeFlyback;
}

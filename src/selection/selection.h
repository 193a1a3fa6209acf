#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// Selection codes and what the window shows for them. Plain functions, no window, so that
// the window's refresh, the report tool and the tests share one table.

// Core kinds as the menu sets them.
inline constexpr std::uint8_t kCoreRing = 1;
inline constexpr std::uint8_t kCoreE = 2;
inline constexpr std::uint8_t kCoreU = 3;

// Converter modes as the menu sets them.
inline constexpr std::uint8_t kModeSingleEnded = 1;
inline constexpr std::uint8_t kModeSingleSingle = 21;  // single primary, single secondary
inline constexpr std::uint8_t kModeSingleTapped = 22;  // single primary, centre-tapped secondary
inline constexpr std::uint8_t kModeTappedSingle = 23;  // centre-tapped primary, single secondary
inline constexpr std::uint8_t kModeTappedTapped = 24;  // both centre-tapped
inline constexpr std::uint8_t kModeFlyback = 3;

// Click on a core picture: 1 -> 2 -> 3 -> 1; any other value grows by one (8-bit).
std::uint8_t StepCoreKind(std::uint8_t coreKind);

// Click on the schematic or the mode name: 1 -> 21 -> 22 -> 23 -> 24 -> 3 -> 1;
// values out of range step by the same rules (8-bit).
std::uint8_t StepConverterMode(std::uint8_t converterMode);

enum class CorePicture { Ring, ECore, UCore };

// What the refresh shows for a core kind in range.
struct CoreView {
  CorePicture picture;
  // Captions of Label1 to Label4; an empty optional leaves that caption unchanged.
  std::array<std::optional<std::string>, 4> captions;
  // Whether Edit4 and Label4 are shown (Edit1 to Edit3 with their labels always are).
  bool showFourthDimension;
};

// The view for a core kind; nothing for a kind out of range, whose view is left as it is.
std::optional<CoreView> CoreViewFor(std::uint8_t coreKind);

enum class Schematic { Mode1, Mode21, Mode22, Mode23, Mode24, Mode3 };

// The schematic for a converter mode; nothing for a mode out of range (all six are then
// left as they are).
std::optional<Schematic> SchematicFor(std::uint8_t converterMode);

// Caption of Label16: the mode's name, or "не введен" for a mode out of range.
std::string ModeName(std::uint8_t converterMode);

// Whether the spike-voltage field Edit13 and its caption Label13 are shown.
bool ShowsSpikeVoltage(std::uint8_t converterMode);

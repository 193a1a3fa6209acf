#pragma once

#include <array>
#include <cstdint>

#include "language.h"
#include "picture.h"

// The converter modes the menu offers. `ConverterMode` is a byte; the settings file can
// bring any value, and the calculation decides other values by the ranges below.
inline constexpr std::uint8_t kModeSingleEnded = 1;
inline constexpr std::uint8_t kModeSingleSingle = 21;  // single primary, single secondary
inline constexpr std::uint8_t kModeSingleTapped = 22;  // single primary, centre-tapped secondary
inline constexpr std::uint8_t kModeTappedSingle = 23;  // centre-tapped primary, single secondary
inline constexpr std::uint8_t kModeTappedTapped = 24;  // both centre-tapped
inline constexpr std::uint8_t kModeFlyback = 3;

// Where a mode's menu item sits.
enum class MenuPlace { MenuBar, ForwardSubmenu };

// One converter mode: its menu item, its name in Label16, its schematic and whether the
// spike-voltage field is shown.
struct ConverterModeRow {
  std::uint8_t code;
  MenuPlace place;
  const char* menuItem;  // object name of the menu item
  Wording menuCaption;   // differs from the name in wording and blanks
  const char* handler;   // the window's slot that the menu item calls
  Wording name;          // caption of Label16, which the report's header repeats
  Picture schematic;
  const char* schematicButton;  // object name of the button that shows the schematic
  bool spikeFieldShown;         // Edit13 and Label13
};

// In the order of the menu, which is also the order a click on the schematic steps through.
inline constexpr std::array<ConverterModeRow, 6> kConverterModes{{
    {kModeSingleEnded,
     MenuPlace::MenuBar,
     "N11",
     {"Прямоход однотакт", "Single-ended forward"},
     "N9Click",
     {"прямоход. однотактный", "Single-ended forward"},
     Picture::Mode1,
     "k_1",
     false},
    {kModeSingleSingle,
     MenuPlace::ForwardSubmenu,
     "N13",
     {"1 обмотка выход- 1 обмотка", "Single primary – single secondary"},
     "N13Click",
     {"1 обмотка выход- 1 обмотка", "Single pri. – single sec."},
     Picture::Mode21,
     "K_21",
     false},
    {kModeSingleTapped,
     MenuPlace::ForwardSubmenu,
     "N6",
     {"1 обмотка  выход - средняя точка", "Single primary – centre-tapped secondary"},
     "N6Click",
     {"1 обмотка выход-  средняя точка", "Single pri. – centre-tap sec."},
     Picture::Mode22,
     "K_22",
     false},
    {kModeTappedSingle,
     MenuPlace::ForwardSubmenu,
     "N14",
     {"Средняя точка выход- 1 обмотка", "Centre-tapped primary – single secondary"},
     "N14Click",
     {"Средняя точка выход - 1 обмотка", "Centre-tap pri. – single sec."},
     Picture::Mode23,
     "K_23",
     false},
    {kModeTappedTapped,
     MenuPlace::ForwardSubmenu,
     "N7",
     {"Срелняя точка выход- средн. точка", "Centre-tapped primary – centre-tapped secondary"},
     "N7Click",
     {"Средн. точка выход- сред. точка", "Centre-tap pri. – centre-tap sec."},
     Picture::Mode24,
     "K_24",
     false},
    {kModeFlyback,
     MenuPlace::MenuBar,
     "N12",
     {"Обратноходовой", "Flyback"},
     "N12Click",
     {"Обратноходовой", "Flyback"},
     Picture::Mode3,
     "K_3",
     true},
}};

// The name Label16 shows for a mode out of range.
inline constexpr Wording kModeNotEntered{"не введен", "not set"};

// The row of a mode; nullptr for a mode out of range.
constexpr const ConverterModeRow* FindConverterMode(std::uint8_t code) {
  for (const ConverterModeRow& row : kConverterModes) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

// What the calculation tests on the mode. Each is an exact test on the byte, and the
// ranges are wider than the codes the menu sets: they decide for the values a settings
// file may bring. The two ranges differ on purpose and must not be made one: codes 11 to
// 20 double the pulse without being sized as double-ended, and code 29 is sized as
// double-ended without doubling the pulse.

// Pulse doubled, pause equal to the pulse and not written: 11 to 28.
constexpr bool DoublesPulse(std::uint8_t mode) {
  return mode > 10 && mode < 29;
}
// Secondary turns from the plain ratio, wires at a current density: 21 to 29.
constexpr bool IsDoubleEnded(std::uint8_t mode) {
  return mode > 20 && mode < 30;
}
// A centre-tapped primary: two windings side by side, twice the wire.
constexpr bool HasTappedPrimary(std::uint8_t mode) {
  return mode == kModeTappedSingle || mode == kModeTappedTapped;
}
// A centre-tapped secondary.
constexpr bool HasTappedSecondary(std::uint8_t mode) {
  return mode == kModeSingleTapped || mode == kModeTappedTapped;
}
constexpr bool IsSingleEnded(std::uint8_t mode) {
  return mode == kModeSingleEnded;
}
constexpr bool IsFlyback(std::uint8_t mode) {
  return mode == kModeFlyback;
}

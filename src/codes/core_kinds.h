#pragma once

#include <array>
#include <cstdint>

#include "language.h"
#include "picture.h"

// The core kinds the menu offers. `CoreKind` is a byte; any other value is out of range.
inline constexpr std::uint8_t kCoreRing = 1;
inline constexpr std::uint8_t kCoreE = 2;
inline constexpr std::uint8_t kCoreU = 3;

// One core kind: its menu item, its picture and the captions of the dimension fields.
struct CoreKindRow {
  std::uint8_t code;
  const char* menuItem;  // object name of the menu item under "Вид магнитопровода"
  Wording caption;       // of the menu item
  const char* handler;   // the window's slot that the menu item calls
  Picture picture;
  const char* pictureButton;  // object name of the button that shows the picture
  // Captions of Label1 to Label4, which the report repeats; a wording not set leaves that
  // caption as it is.
  std::array<Wording, 4> dimensionCaptions;
  bool fourthDimensionShown;  // Edit4 and Label4; Edit1 to Edit3 are always shown
};

// In the order of the menu, which is also the order a click on the picture steps through.
inline constexpr std::array<CoreKindRow, 3> kCoreKinds{{
    {kCoreRing,
     "N2",
     {"Кольцо", "Ring"},
     "N2Click",
     Picture::RingCore,
     "K1",
     {{{"D1 внеш Д.", "D1 outer dia."},
       {"D2 внутр Д.", "D2 inner dia."},
       {"H Высота ", "H height"},
       {}}},
     false},
    {kCoreE,
     "N3",
     {"Ш образный", "E core"},
     "N3Click",
     Picture::ECore,
     "K2",
     {{{"H1 Высота", "H1 height"},
       {"H2 Длинна", "H2 length"},
       {"L1 Ширина", "L1 width"},
       {"L2 Толщина", "L2 thickness"}}},
     true},
    {kCoreU,
     "N4",
     {"П образный", "U core"},
     "N4Click",
     Picture::UCore,
     "K3",
     {{{"H1 Высота", "H1 height"},
       {"H2 Длинна", "H2 length"},
       {"L1 Ширина", "L1 width"},
       {"L2 Толщина", "L2 thickness"}}},
     true},
}};

// The row of a core kind; nullptr for a kind out of range, whose view is left as it is.
constexpr const CoreKindRow* FindCoreKind(std::uint8_t code) {
  for (const CoreKindRow& row : kCoreKinds) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

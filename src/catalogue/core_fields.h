#pragma once

// What choosing a core puts into the window: its kind and the texts of the dimension
// fields Edit1 to Edit4, in millimetres, in the window's meaning of the fields:
//
//   ring:   Edit1 outer diameter D1, Edit2 inner diameter D2, Edit3 height H (Edit4 unused)
//   E, U:   Edit1 height H1, Edit2 length H2, Edit3 width L1 (E: of the middle leg,
//           U: of a leg), Edit4 thickness L2
//
// The E and U drawings show one half, so from the IEC letters of a half:
//
//   field   ring   E, EF     ETD               U
//   Edit1   OD     B         B                 B
//   Edit2   ID     A         A                 A
//   Edit3   H      F         F (diameter)      (A − E) / 2
//   Edit4   —      C         π·F/4             C
//
// The window's cross-section is L1 × L2, a rectangle: for the round centre leg of an ETD
// core L2 is the thickness that gives the round leg's area π·F²/4 with L1 = F.

#include <array>
#include <string>

#include "catalogue.h"

struct CoreFields {
  CoreShape shape = CoreShape::Ring;
  std::array<double, 4> valuesMm{};  // Edit1 to Edit4; the fourth is 0 for a ring
  std::array<std::string, 4> texts;  // as the window shows them; the fourth empty for a ring
};

CoreFields FieldsFor(const Core& core);

// How many of Edit1 to Edit4 a core of this shape fills: 3 for a ring, 4 otherwise.
inline std::size_t UsedFields(CoreShape shape) {
  return shape == CoreShape::Ring ? 3 : 4;
}

// A dimension in millimetres as the field will hold it: rounded to 0.001 mm.
double RoundToFieldStep(double mm);

// A dimension in millimetres as a field text: rounded to 0.001 mm, decimal comma, no
// trailing zeros ("40", "27,5", "8,482").
std::string FieldText(double mm);

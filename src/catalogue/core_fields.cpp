#include "core_fields.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace {

constexpr double kFieldStepsPerMm = 1000;  // field texts carry micrometres at most

std::array<double, 4> FieldValues(const Core& core) {
  switch (core.shape) {
    case CoreShape::Ring:
      return {core.outerDiameterMm, core.innerDiameterMm, core.heightMm, 0};
    case CoreShape::E: {
      const double thickness =
          core.family == CoreFamily::ETD ? std::numbers::pi * core.fMm / 4 : core.cMm;
      return {core.bMm, core.aMm, core.fMm, thickness};
    }
    case CoreShape::U:
      return {core.bMm, core.aMm, (core.aMm - core.eMm) / 2, core.cMm};
  }
  return {};
}

}  // namespace

std::string FieldText(double mm) {
  char text[64];
  const double rounded = std::round(mm * kFieldStepsPerMm) / kFieldStepsPerMm;
  // to_chars, not printf: the program runs under the user's locale.
  const auto end = std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, 3);
  std::string out(text, end.ptr);
  while (!out.empty() && out.back() == '0') out.pop_back();
  if (!out.empty() && out.back() == '.') out.pop_back();
  for (char& c : out) {
    if (c == '.') c = ',';
  }
  return out == "-0" ? "0" : out;
}

CoreFields FieldsFor(const Core& core) {
  CoreFields fields;
  fields.shape = core.shape;
  fields.valuesMm = FieldValues(core);
  for (std::size_t i = 0; i < UsedFields(core.shape); ++i)
    fields.texts[i] = FieldText(fields.valuesMm[i]);
  return fields;
}

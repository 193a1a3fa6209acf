#include "core_fields.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace {

constexpr double kFieldStepsPerMm = 1000;  // field texts carry micrometres at most
constexpr int kFieldDecimals = 3;

// The longest fixed text of a double with kFieldDecimals decimals: sign, the 309 digits of
// the largest double, point, decimals. Every double fits, so the text is never cut.
constexpr std::size_t kLongestFieldText =
    1 + (std::numeric_limits<double>::max_exponent10 + 1) + 1 + kFieldDecimals;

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

double RoundToFieldStep(double mm) {
  // From 2^53 on every double is whole, and scaling it up could overflow to infinity.
  constexpr double kWholeFrom = 9007199254740992.0;
  if (!(std::abs(mm) < kWholeFrom)) return mm;
  return std::round(mm * kFieldStepsPerMm) / kFieldStepsPerMm;
}

std::string FieldText(double mm) {
  char text[kLongestFieldText];
  const double rounded = RoundToFieldStep(mm);
  // to_chars, not printf: the program runs under the user's locale.
  const auto [end, error] =
      std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, kFieldDecimals);
  if (error != std::errc()) throw std::length_error("a dimension too long to write");
  std::string out(text, end);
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

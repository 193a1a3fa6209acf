#include "field_captions.h"

#include "converter_modes.h"
#include "mode_fields.h"

namespace {

constexpr int kFirstField = 1;
constexpr int kInductionField = 12;
constexpr int kCurrentField = 14;
constexpr int kLastField = 14;

struct FieldTexts {
  Wording caption;  // as the window's label gives it; unset: the core kind's caption
  Wording unit;     // unset: none
};

constexpr Wording kMillimetres{"мм", "mm"};
constexpr Wording kVolts{"В", "V"};
constexpr Wording kTesla{"Тл", "T"};
constexpr Wording kAmperes{"А", "A"};

// Fields 1 to 14: the window's labels Label5 to Label14 for the fields after the dimensions.
constexpr FieldTexts kFieldTexts[kLastField] = {
    {{}, kMillimetres},
    {{}, kMillimetres},
    {{}, kMillimetres},
    {{}, kMillimetres},
    {{"Напряжение первички", "Primary voltage"}, kVolts},
    {{"Напряжение вторички", "Secondary voltage"}, kVolts},
    {{"Витков первички", "Primary turns"}, {"витков", "turns"}},
    // The caption counts the strands already.
    {{"Число жил в перв. обмотке", "Primary strands"}, {}},
    {{"Число жил во втор. обмотке", "Secondary strands"}, {}},
    {{"Зазор", "Air gap"}, kMillimetres},
    {{"Проницаемость", "Material permeability"}, {}},
    {{"Индукция dB", "Flux density swing ΔB"}, kTesla},
    {{"Напр. выброса", "Spike voltage"}, kVolts},
    {{"Максим. ток А", "Maximum primary current"}, kAmperes},
};

// The induction field where it holds the peak flux density, and the current field where it
// holds the flyback's average input current: the Russian captions stay the window's.
constexpr Wording kPeakFluxCaption{"Индукция dB", "Peak flux density Bpk"};
constexpr Wording kInputCurrentCaption{"Максим. ток А", "Average input current"};

const FieldTexts* TextsOf(int field) {
  if (field < kFirstField || field > kLastField) return nullptr;
  return &kFieldTexts[field - kFirstField];
}

std::string_view In(const Wording& wording, Language language) {
  return wording.IsSet() ? wording.In(language) : std::string_view();
}

}  // namespace

std::string_view FieldCaption(int field, Language language) {
  const FieldTexts* texts = TextsOf(field);
  return texts ? In(texts->caption, language) : std::string_view();
}

std::string_view FieldCaption(int field, std::uint8_t converterMode, Language language) {
  if (field == kInductionField && FluxFieldIsPeak(converterMode)) {
    return In(kPeakFluxCaption, language);
  }
  if (field == kCurrentField && IsFlyback(converterMode)) {
    return In(kInputCurrentCaption, language);
  }
  return FieldCaption(field, language);
}

std::string_view FieldUnit(int field, Language language) {
  const FieldTexts* texts = TextsOf(field);
  return texts ? In(texts->unit, language) : std::string_view();
}

/*
 * Picks the source that supplies a material's loss figures and converts the source and choice
 * enums to their text keys. Selection walks one fixed list, skips the kinds the choice excludes
 * and takes the first source with data for the material. The sources are shared objects handed out
 * by pointer, so callers own nothing.
 */
#include <array>

#include "igse.h"
#include "loss_source_kinds.h"

namespace {

// The sources in order of preference: a new source is one file and one line here.
const std::array<const LossSource*, 4>& SourcesInPreference() {
  // Built on the first call, so it does not depend on the order in which static objects of
  // different files are initialised.
  static const std::array<const LossSource*, 4> kSources{&MeasuredLoss(), &MakerCurvesLoss(),
                                                         &SteinmetzRangesLoss(), &IgseFitLoss()};
  return kSources;
}

bool Allows(LossDataChoice choice, LossSourceKind kind) {
  switch (choice) {
    case LossDataChoice::Measured:
      return kind == LossSourceKind::Measured;
    case LossDataChoice::Maker:
      return kind == LossSourceKind::MakerCurves;
    case LossDataChoice::Fit:
      return kind == LossSourceKind::SteinmetzRanges || kind == LossSourceKind::IgseFit;
    case LossDataChoice::Preferred:
      break;
  }
  return true;
}

// Indexed by the enum's value in both directions, so the order must follow LossDataChoice.
constexpr std::array<const char*, 4> kChoiceNames{"preferred", "measured", "maker", "fit"};

}  // namespace

const char* LossDataChoiceName(LossDataChoice choice) {
  return kChoiceNames[static_cast<std::size_t>(choice)];
}

std::optional<LossDataChoice> LossDataChoiceNamed(std::string_view name) {
  for (std::size_t i = 0; i < kChoiceNames.size(); ++i) {
    if (name == kChoiceNames[i]) return static_cast<LossDataChoice>(i);
  }
  return std::nullopt;
}

const char* LossSourceKey(LossSourceKind kind) {
  static constexpr std::array<const char*, 4> kKeys{"measured", "curves", "steinmetz", "igse"};
  return kKeys[static_cast<std::size_t>(kind)];
}

// Drops the model's `inRange`: a point outside the data still yields an extrapolated density, and
// a caller that must know asks ModelAt.
double LossSource::Density(const Material& material, const LossPoint& point,
                           const FluxWaveform& flux) const {
  const LossModel model = ModelAt(material, point);
  return IgseLossDensity(model.ki, model.alpha, model.beta, flux);
}

const LossSource* ChooseLossSource(const Material& material, LossDataChoice choice) {
  for (const LossSource* source : SourcesInPreference()) {
    if (Allows(choice, source->Kind()) && source->Has(material)) return source;
  }
  return nullptr;
}

// When `chosen` is one of the fits, `other` stays null and so does the result.
const LossSource* SecondLossSource(const Material& material, const LossSource* chosen) {
  if (!chosen) return nullptr;
  const LossSource* other = nullptr;
  if (chosen->Kind() == LossSourceKind::Measured) other = &MakerCurvesLoss();
  if (chosen->Kind() == LossSourceKind::MakerCurves) other = &MeasuredLoss();
  return other && other->Has(material) ? other : nullptr;
}

// A material without a Curie point passes at any temperature; with one at 200 °C, 200 itself
// already fails.
bool BelowCurie(const Material& material, double temperatureC) {
  return !material.curieC || temperatureC < *material.curieC;
}

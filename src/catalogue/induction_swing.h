#pragma once

// The induction swing the material dialog suggests for the window's "Индукция dB" field:
// half the saturation induction at 100 °C, rounded down to 0.01 T. The other half is the
// margin for a core that runs warm, for the remanence a single-ended converter starts from,
// and for the loss, which grows with the swing to the power of about 2.5.

#include <optional>

#include "catalogue.h"

inline constexpr double kSwingShareOfSaturation = 0.5;
inline constexpr double kSwingStepT = 0.01;

// Nothing when the material's saturation at 100 °C is not known.
std::optional<double> SuggestedInductionSwingT(const Material& material);

#include "induction_swing.h"

#include <cmath>

std::optional<double> SuggestedInductionSwingT(const Material& material) {
  if (!material.bsat100T) return std::nullopt;
  // A hair above the step, so that 0.39 T / 2 … stays 0.19 and an exact 0.20 stays 0.20.
  constexpr double kGuard = 1e-9;
  const double steps =
      std::floor(*material.bsat100T * kSwingShareOfSaturation / kSwingStepT + kGuard);
  return steps * kSwingStepT;
}

#pragma once

#include <optional>

#include "catalogue.h"

// Thermal resistance from the hot spot of a ferrite transformer to still air, natural
// convection and radiation, from the core's effective volume: the empirical rule
//   Rth ≈ 53 · Ve^(−0.54) K/W, Ve in cm³,
// published for Philips / Ferroxcube power ferrite cores (S. A. Mulder, "Loss formulas for
// power ferrites and their use in transformer design", Philips Components, 1994), fitted
// on wound E, ETD, RM and ring cores with their windings.
double ThermalResistance(double veM3);

// Saturation flux density at a core temperature, from the material's values at 25 °C and
// 100 °C without extrapolating them: linear between the two; below 25 °C the 25 °C value (a
// ferrite's Bsat rises as it cools, so this errs low); above 100 °C linear down to zero at the
// Curie point, where the magnetisation vanishes (the true curve is concave, so this too errs
// low), or the 100 °C value for a material without one. The one value where only one is given.
std::optional<double> SaturationAt(const Material& material, double temperatureC);

#pragma once

#include <optional>

#include "material.h"

// Thermal resistance from the hot spot of a ferrite transformer to still air, natural
// convection and radiation, from the core's effective volume: the empirical rule
//   Rth ≈ 53 · Ve^(−0.54) K/W, Ve in cm³,
// published for Philips / Ferroxcube power ferrite cores (S. A. Mulder, "Loss formulas for
// power ferrites and their use in transformer design", Philips Components, 1994), fitted
// on wound E, ETD, RM and ring cores with their windings.
double ThermalResistance(double veM3);

// Saturation flux density at a core temperature: linear between the material's values at
// 25 °C and 100 °C (and continued beyond them), the one value where only one is given.
std::optional<double> SaturationAt(const LossMaterial& material, double temperatureC);

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis.h"
#include "catalogue.h"

// The catalogue's entries as the loss analysis takes them, in SI units.

// nullopt for a core without an effective volume and cross-section.
std::optional<CoreInput> CoreInputOf(const Core& core);

// The IEC 60317 sizes, the standard the wire choice draws from.
std::vector<WireSize> StandardWires(const Catalogue& catalogue);

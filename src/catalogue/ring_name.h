#pragma once

// Rings named the Russian way: «К28×16×9» is outer diameter × inner diameter × height in
// millimetres. Also understood: a Latin K, either case, x or the Cyrillic х for ×, blanks
// anywhere, a decimal comma or point («К31×18,5×7», «k 28 x 16 x 9»).

#include <optional>
#include <string>
#include <string_view>

#include "catalogue.h"
#include "language.h"

struct RingNameResult {
  std::optional<Core> core;  // a ring core named «К…» with its effective parameters
  std::string error;         // why the name is not understood; empty on success
};

// The refusal and the ring's name in `language`: English names the ring «K28×16×9», with
// the Latin K and decimal points.
RingNameResult ParseRingName(std::string_view name, Language language = Language::Russian);

// Whether a text starts like a Russian ring name (К or K, then a digit after any blanks), so
// that an error about it is worth showing.
bool LooksLikeRingName(std::string_view name);

// Effective parameters of a ring of rectangular section (IEC 60205), from its dimensions:
// fills aeMm2, leMm, veMm3 and aminMm2 of a ring core.
void ComputeRingParameters(Core& ring);

// A core from its name: the catalogue's name or alias first, then a Russian ring name.
struct CoreLookup {
  std::optional<Core> core;
  std::string error;
};
CoreLookup LookUpCore(const Catalogue& catalogue, std::string_view name,
                      Language language = Language::Russian);

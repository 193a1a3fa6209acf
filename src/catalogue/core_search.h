#pragma once

// Finding cores as a person types in a search box, on a Russian or a Latin keyboard:
//   - letters that look alike in Cyrillic and Latin are one letter («Е 55» is «E 55»,
//     «Т 40/24/16» is «T 40/24/16»);
//   - a word that names a kind (кольцо, К, Ш, П, ring, E, U) keeps the cores of that kind;
//   - a bare triple of sizes («40х24х16», «40x24x16», «40*24*16», with commas or points,
//     with or without the К) finds the ring cores of those sizes;
//   - the rest is a part of the core's name or of one of its other designations; sizes
//     after a kind word begin the sizes of the name («Ш 55», «E 55»: E 55/28/21, not
//     E 120/55/31).

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue.h"

// NameKey with the Cyrillic letters that look like Latin ones written as those.
std::string SearchKey(std::string_view text);

struct CoreQuery {
  std::optional<CoreShape> shape;                  // from a kind word
  std::optional<std::array<double, 3>> ringSizes;  // outer, inner diameter, height in mm
  std::string key;                                 // the rest, as SearchKey writes it
  bool sizesAfterKind = false;  // a kind word, then sizes: they begin a name's sizes
};

CoreQuery ReadCoreQuery(std::string_view text);

bool CoreMatches(const Core& core, const CoreQuery& query);

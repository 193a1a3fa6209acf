/*
 * Maps each kind of catalogue choice to its own preference key, and reads and writes the name
 * under it.
 */
#include "catalogue/catalogue_memory.h"

#include <array>

#include "preferences.h"

namespace {

// In the order of CatalogueChoice, whose value is the index.
constexpr std::array<const char*, 3> kKeys{"catalogue/core", "catalogue/material",
                                           "catalogue/wire"};

QString Key(CatalogueChoice choice) {
  return QLatin1String(kKeys[static_cast<std::size_t>(choice)]);
}

}  // namespace

QString RememberedChoice(CatalogueChoice choice) {
  return ReadPreference(Key(choice)).toString();
}

void RememberChoice(CatalogueChoice choice, const QString& name) {
  WritePreference(Key(choice), name);
}

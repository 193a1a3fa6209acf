#pragma once

// The last core, material and wire chosen from the catalogue, kept between runs in the
// user's preferences (preferences.h), never in the settings file of the working directory.

#include <QString>

enum class CatalogueChoice { Core, Material, Wire };

QString RememberedChoice(CatalogueChoice choice);
void RememberChoice(CatalogueChoice choice, const QString& name);

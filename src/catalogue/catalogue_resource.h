#pragma once

// The catalogue built into the program. It is read from the program's resources on the
// first call, not before, and kept for the rest of the run.

#include <QString>

#include "catalogue.h"

// Throws CatalogueError when a table cannot be read.
const Catalogue& BuiltInCatalogue();

// Whether BuiltInCatalogue has read the tables yet.
bool BuiltInCatalogueLoaded();

// The attribution of the catalogue's sources with their licences (Markdown), for the
// program's "Источники данных" box.
QString CatalogueSourcesText();
QString CatalogueLicenceTexts();

#pragma once

// Reading the catalogue's tab-separated tables: a header line naming the columns, then one
// row a line, UTF-8. Columns are found by name, so added columns do no harm; a missing
// column or a cell that is not a number where one is needed is an error naming the table,
// the line and the column.

#include <stdexcept>
#include <string_view>
#include <vector>

#include "catalogue.h"

class CatalogueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::vector<Core> ReadCores(std::string_view table);
std::vector<Material> ReadMaterials(std::string_view table);
std::vector<Wire> ReadWires(std::string_view table);

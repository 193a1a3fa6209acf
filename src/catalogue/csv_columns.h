#pragma once

// Comma-separated tables of numbers, as the loss data come: a header naming the columns, then
// one point a line.

#include <span>
#include <string_view>
#include <vector>

// The numbers of the named columns, one row a non-empty line, in the order of `columns`. A
// missing column, a line of another number of cells or a cell that is not a finite number is a
// CatalogueError naming `name` and the line. `lines`, if given, receives each row's line number.
std::vector<std::vector<double>> ReadCsvColumns(std::string_view name, std::string_view text,
                                                std::span<const std::string_view> columns,
                                                std::vector<std::size_t>* lines = nullptr);

/*
 * Cuts text into lines and each line into cells with the same splitter, then turns the wanted
 * cells into doubles. The header is resolved once into cell positions, which pick the numbers from
 * each later line. The pieces are views into the caller's text, while the returned rows hold only
 * parsed numbers.
 */
#include "csv_columns.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "catalogue_table.h"

namespace {

std::vector<std::string_view> Split(std::string_view line, char separator) {
  std::vector<std::string_view> cells;
  for (std::size_t start = 0;;) {
    const std::size_t end = line.find(separator, start);
    // A separator at the end yields a last empty piece, so "a,b," gives three cells; empty text
    // gives one, so all.front() below has an element.
    cells.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return cells;
    start = end + 1;
  }
}

double Number(std::string_view cell, const std::string& where) {
  double value = 0;
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  // from_chars stops at the first character it cannot use: "12x" yields 12 and only the end check
  // refuses it. "inf" and "nan" parse without error, hence isfinite.
  if (error != std::errc() || end != cell.data() + cell.size() || !std::isfinite(value)) {
    throw CatalogueError(where + ": not a number");
  }
  return value;
}

}  // namespace

std::vector<std::vector<double>> ReadCsvColumns(std::string_view name, std::string_view text,
                                                std::span<const std::string_view> columns,
                                                std::vector<std::size_t>* lines) {
  const std::vector<std::string_view> all = Split(text, '\n');
  const std::vector<std::string_view> header = Split(all.front(), ',');
  std::vector<std::size_t> at;
  for (const std::string_view column : columns) {
    const auto found = std::find(header.begin(), header.end(), column);
    if (found == header.end()) {
      throw CatalogueError(std::string(name) + ": no column " + std::string(column));
    }
    at.push_back(static_cast<std::size_t>(found - header.begin()));
  }
  std::vector<std::vector<double>> rows;
  for (std::size_t i = 1; i < all.size(); ++i) {
    if (all[i].empty()) continue;
    const std::string where = std::string(name) + ", line " + std::to_string(i + 1);
    const std::vector<std::string_view> cells = Split(all[i], ',');
    if (cells.size() != header.size()) throw CatalogueError(where + ": wrong number of cells");
    std::vector<double>& row = rows.emplace_back();
    for (const std::size_t column : at) row.push_back(Number(cells[column], where));
    if (lines) lines->push_back(i + 1);
  }
  return rows;
}

#include "loss_curves.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <string>

#include "catalogue_table.h"

namespace {

constexpr std::array<std::string_view, 4> kColumns{"frequency_hz", "flux_density_peak_t",
                                                   "temperature_c", "loss_w_m3"};
enum Column { kFrequency, kPeak, kTemperature, kLoss };
constexpr std::size_t kMinimumPoints = 2;

std::vector<std::string_view> Split(std::string_view line, char separator) {
  std::vector<std::string_view> cells;
  for (std::size_t start = 0;;) {
    const std::size_t end = line.find(separator, start);
    cells.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return cells;
    start = end + 1;
  }
}

double Number(std::string_view cell, const std::string& where) {
  double value = 0;
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  if (error != std::errc() || end != cell.data() + cell.size() || !std::isfinite(value)) {
    throw CatalogueError(where + ": not a number");
  }
  return value;
}

}  // namespace

std::vector<LossCurvesAt> ReadLossCurves(std::string_view name, std::string_view text) {
  const std::vector<std::string_view> lines = Split(text, '\n');
  const std::vector<std::string_view> header = Split(lines.front(), ',');
  std::array<std::size_t, kColumns.size()> at{};
  for (std::size_t c = 0; c < kColumns.size(); ++c) {
    const auto found = std::find(header.begin(), header.end(), kColumns[c]);
    if (found == header.end()) {
      throw CatalogueError(std::string(name) + ": no column " + std::string(kColumns[c]));
    }
    at[c] = static_cast<std::size_t>(found - header.begin());
  }
  // temperature → frequency → flux → loss
  std::map<double, std::map<double, std::map<double, double>>> points;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const std::string where = std::string(name) + ", line " + std::to_string(i + 1);
    const std::vector<std::string_view> cells = Split(lines[i], ',');
    if (cells.size() != header.size()) throw CatalogueError(where + ": wrong number of cells");
    const double f = Number(cells[at[kFrequency]], where);
    const double b = Number(cells[at[kPeak]], where);
    const double loss = Number(cells[at[kLoss]], where);
    if (f <= 0 || b <= 0 || loss <= 0) throw CatalogueError(where + ": not a positive number");
    points[Number(cells[at[kTemperature]], where)][f][b] = loss;
  }
  std::vector<LossCurvesAt> out;
  for (const auto& [temperature, curves] : points) {
    LossCurvesAt& at_t = out.emplace_back(LossCurvesAt{temperature, {}});
    for (const auto& [f, flux] : curves) {
      if (flux.size() < kMinimumPoints) {
        throw CatalogueError(std::string(name) + ": a curve of one point at " + std::to_string(f) +
                             " Hz");
      }
      LossCurve& curve = at_t.curves.emplace_back(LossCurve{std::log(f), {}, {}});
      for (const auto& [b, loss] : flux) {
        curve.lnPeakT.push_back(std::log(b));
        curve.lnLossWm3.push_back(std::log(loss));
      }
    }
  }
  return out;
}

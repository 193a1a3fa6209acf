/*
 * Gathers loss points into nested ordered maps, then walks the maps to emit each curve as natural
 * logarithms of flux and loss. The maps do the sorting, so temperatures, frequencies and fluxes
 * come out rising.
 */
#include "loss_curves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

#include "catalogue_table.h"
#include "csv_columns.h"

namespace {

// Column indexes the row cells by position in this list, so both must keep the same order.
constexpr std::array<std::string_view, 4> kColumns{"frequency_hz", "flux_density_peak_t",
                                                   "temperature_c", "loss_w_m3"};
enum Column { kFrequency, kPeak, kTemperature, kLoss };
constexpr std::size_t kMinimumPoints = 2;

}  // namespace

std::vector<LossCurvesAt> ReadLossCurves(std::string_view name, std::string_view text) {
  std::vector<std::size_t> lines;
  const auto rows = ReadCsvColumns(name, text, kColumns, &lines);
  // temperature → frequency → flux → loss
  std::map<double, std::map<double, std::map<double, double>>> points;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    // The logarithms below need values above zero; temperature is used as it stands and may be
    // negative.
    if (row[kFrequency] <= 0 || row[kPeak] <= 0 || row[kLoss] <= 0) {
      throw CatalogueError(std::string(name) + ", line " + std::to_string(lines[i]) +
                           ": not a positive number");
    }
    // A repeated temperature, frequency and flux overwrites the earlier loss, so the two rows
    // count as one point towards kMinimumPoints.
    points[row[kTemperature]][row[kFrequency]][row[kPeak]] = row[kLoss];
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

#pragma once

// Reading a material's data-sheet loss curves: comma-separated, a header naming the columns
// frequency_hz, flux_density_peak_t, temperature_c and loss_w_m3 (SI units, peak flux, loss
// under sinusoidal flux), then one point a line in any order.

#include <string_view>
#include <vector>

#include "catalogue.h"

// The points grouped by temperature and frequency, each curve sorted by flux. A missing
// column, a cell that is not a positive number, or a curve of fewer than two points is a
// CatalogueError naming `name` and the line.
std::vector<LossCurvesAt> ReadLossCurves(std::string_view name, std::string_view text);

#pragma once

// Measured core losses under sinusoidal flux: comma-separated, a header naming the columns
// frequency_hz, flux_density_peak_t, dc_bias_a_m, temperature_c and loss_w_m3 (SI units, peak
// flux), then one measured point a line. The points lie scattered, not on a grid, with a noise of
// a few per cent; they are smoothed into curves read like the makers' (LossCurvesAt).

#include <string_view>
#include <vector>

#include "catalogue.h"

// The rows of a file. A missing column, a cell that is not a number, or a frequency, flux or loss
// that is not positive is a CatalogueError naming `name` and the line.
std::vector<MeasuredRow> ReadMeasuredRows(std::string_view name, std::string_view text);

// The rows as curves. Rows are grouped by temperature, by bias field (fields within a few A/m of
// each other are one, as the measurement rounds them; the sign does not matter) and by frequency
// (frequencies within 2 % are one). At each frequency a curve runs over the fluxes measured there,
// its points from a locally weighted quadratic regression of ln Pv on ln f and ln B̂ over the
// group's rows (W. S. Cleveland, S. J. Devlin, "Locally weighted regression", J. Amer. Statist.
// Assoc. 83, 1988), Gaussian weights of a width of about one step of the measured frequencies and
// a quarter of a decade of flux: the noise is averaged out, the loss surface's bend kept. A curve
// never falls as the flux rises. Groups too small for a curve of two points are left out.
std::vector<MeasuredLossAt> SmoothMeasuredRows(const std::vector<MeasuredRow>& rows);

#include "measured_loss.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

#include "catalogue_table.h"
#include "csv_columns.h"

namespace {

constexpr std::array<std::string_view, 5> kColumns{"frequency_hz", "flux_density_peak_t",
                                                   "dc_bias_a_m", "temperature_c", "loss_w_m3"};
enum Column { kFrequency, kPeak, kBias, kTemperature, kLoss };

// Bias fields this close (A/m) are one field: the source rounds them, and ±1 A/m is noise
// about zero.
constexpr double kSameBiasAm = 3;
// Frequencies within this share of each other are one (the source's 158 and 159 kHz).
constexpr double kSameFrequency = 0.02;
// Widths of the Gaussian weights: in ln f about one step of the measured frequencies (×1.26),
// in ln B̂ a quarter of a decade.
constexpr double kWidthLnF = 0.3;
constexpr double kWidthLnB = 0.25;
// Rows beyond this many widths weigh nothing.
constexpr double kReachWidths = 3;
// A curve's points no further apart than this in ln B̂.
constexpr double kStepLnB = 0.1;
// Fewer rows than this near a point: a straight line, not a quadratic, is fitted.
constexpr std::size_t kRowsForQuadratic = 12;
constexpr std::size_t kLeastRows = 3;

struct Sample {
  double x = 0;       // ln f
  double y = 0;       // ln B̂
  double z = 0;       // ln Pv
  double curveX = 0;  // ln f of the curve the row belongs to
};

// Solves a·c = b by Gaussian elimination with partial pivoting; false if singular.
template <std::size_t N>
bool Solve(std::array<std::array<double, N>, N> a, std::array<double, N> b,
           std::array<double, N>& c) {
  for (std::size_t col = 0; col < N; ++col) {
    std::size_t pivot = col;
    for (std::size_t r = col + 1; r < N; ++r) {
      if (std::abs(a[r][col]) > std::abs(a[pivot][col])) pivot = r;
    }
    if (!(std::abs(a[pivot][col]) > 1e-12)) return false;
    std::swap(a[col], a[pivot]);
    std::swap(b[col], b[pivot]);
    for (std::size_t r = col + 1; r < N; ++r) {
      const double m = a[r][col] / a[col][col];
      for (std::size_t k = col; k < N; ++k) a[r][k] -= m * a[col][k];
      b[r] -= m * b[col];
    }
  }
  for (std::size_t i = N; i-- > 0;) {
    double sum = b[i];
    for (std::size_t k = i + 1; k < N; ++k) sum -= a[i][k] * c[k];
    c[i] = sum / a[i][i];
  }
  return true;
}

// The weighted least-squares value at (x, y) of z ≈ c₀ + terms(dx, dy), N terms with the
// constant first.
template <std::size_t N, typename Terms>
bool FitAt(const std::vector<const Sample*>& near, double x, double y, Terms terms, double& value) {
  std::array<std::array<double, N>, N> a{};
  std::array<double, N> b{};
  for (const Sample* s : near) {
    const double dx = (s->x - x) / kWidthLnF;
    const double dy = (s->y - y) / kWidthLnB;
    const double w = std::exp(-0.5 * (dx * dx + dy * dy));
    const std::array<double, N> t = terms(dx, dy);
    for (std::size_t i = 0; i < N; ++i) {
      for (std::size_t k = 0; k < N; ++k) a[i][k] += w * t[i] * t[k];
      b[i] += w * t[i] * s->z;
    }
  }
  std::array<double, N> c{};
  if (!Solve(a, b, c)) return false;
  value = c[0];
  return std::isfinite(value);
}

// ln Pv smoothed at (x, y) from `samples` (sorted by x).
bool SmoothedAt(const std::vector<Sample>& samples, double x, double y, double& value) {
  std::vector<const Sample*> near;
  for (const Sample& s : samples) {
    if (std::abs(s.x - x) <= kReachWidths * kWidthLnF &&
        std::abs(s.y - y) <= kReachWidths * kWidthLnB) {
      near.push_back(&s);
    }
  }
  if (near.size() < kLeastRows) return false;
  if (near.size() >= kRowsForQuadratic && FitAt<6>(
                                              near, x, y,
                                              [](double dx, double dy) {
                                                return std::array<double, 6>{
                                                    1, dx, dy, dx * dx, dy * dy, dx * dy};
                                              },
                                              value)) {
    return true;
  }
  return FitAt<3>(
      near, x, y,
      [](double dx, double dy) {
        return std::array<double, 3>{1, dx, dy};
      },
      value);
}

// Groups values that lie within `same` of their neighbour (after sorting) and gives each value
// its group's mean.
template <typename Same>
std::map<double, double> Cluster(std::vector<double> values, Same same) {
  std::sort(values.begin(), values.end());
  std::map<double, double> meanOf;
  std::size_t first = 0;
  for (std::size_t i = 1; i <= values.size(); ++i) {
    if (i < values.size() && same(values[i - 1], values[i])) continue;
    double sum = 0;
    for (std::size_t k = first; k < i; ++k) sum += values[k];
    for (std::size_t k = first; k < i; ++k)
      meanOf[values[k]] = sum / static_cast<double>(i - first);
    first = i;
  }
  return meanOf;
}

// One curve a frequency of the group, over the fluxes measured at it.
LossCurvesAt CurvesOf(double temperatureC, std::vector<Sample> samples) {
  std::sort(samples.begin(), samples.end(),
            [](const Sample& a, const Sample& b) { return a.x < b.x; });
  // ln f of each frequency → the fluxes measured there
  std::map<double, std::pair<double, double>> spans;
  for (const Sample& s : samples) {
    auto [it, fresh] = spans.try_emplace(s.curveX, s.y, s.y);
    it->second.first = std::min(it->second.first, s.y);
    it->second.second = std::max(it->second.second, s.y);
  }
  LossCurvesAt at{temperatureC, {}};
  for (const auto& [x, span] : spans) {
    const auto [low, high] = span;
    const int steps = std::max(1, static_cast<int>(std::ceil((high - low) / kStepLnB)));
    if (!(high > low)) continue;
    LossCurve curve{x, {}, {}};
    for (int i = 0; i <= steps; ++i) {
      const double y = low + (high - low) * i / steps;
      double z = 0;
      if (!SmoothedAt(samples, x, y, z)) continue;
      // Never falling as the flux rises.
      if (!curve.lnLossWm3.empty()) z = std::max(z, curve.lnLossWm3.back());
      curve.lnPeakT.push_back(y);
      curve.lnLossWm3.push_back(z);
    }
    if (curve.lnPeakT.size() >= 2) at.curves.push_back(std::move(curve));
  }
  return at;
}

}  // namespace

std::vector<MeasuredRow> ReadMeasuredRows(std::string_view name, std::string_view text) {
  std::vector<std::size_t> lines;
  const auto cells = ReadCsvColumns(name, text, kColumns, &lines);
  std::vector<MeasuredRow> rows;
  rows.reserve(cells.size());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const auto& c = cells[i];
    if (c[kFrequency] <= 0 || c[kPeak] <= 0 || c[kLoss] <= 0) {
      throw CatalogueError(std::string(name) + ", line " + std::to_string(lines[i]) +
                           ": not a positive number");
    }
    rows.push_back({c[kFrequency], c[kPeak], c[kBias], c[kTemperature], c[kLoss]});
  }
  return rows;
}

std::vector<MeasuredLossAt> SmoothMeasuredRows(const std::vector<MeasuredRow>& rows) {
  std::vector<double> biases;
  std::vector<double> frequencies;
  for (const MeasuredRow& r : rows) {
    biases.push_back(std::abs(r.biasAm));
    frequencies.push_back(r.frequencyHz);
  }
  auto biasOf = Cluster(biases, [](double a, double b) { return b - a <= kSameBiasAm; });
  // The field without bias is zero, not the mean of its noise.
  if (!biasOf.empty() && biasOf.begin()->second <= kSameBiasAm) {
    const double noise = biasOf.begin()->second;
    for (auto& [value, mean] : biasOf) {
      if (mean == noise) mean = 0;
    }
  }
  const auto frequencyOf =
      Cluster(frequencies, [](double a, double b) { return b <= a * (1 + kSameFrequency); });
  // bias → temperature → samples
  std::map<double, std::map<double, std::vector<Sample>>> groups;
  for (const MeasuredRow& r : rows) {
    groups[biasOf.at(std::abs(r.biasAm))][r.temperatureC].push_back(
        {std::log(r.frequencyHz), std::log(r.peakT), std::log(r.lossWm3),
         std::log(frequencyOf.at(r.frequencyHz))});
  }
  std::vector<MeasuredLossAt> out;
  for (const auto& [bias, temperatures] : groups) {
    MeasuredLossAt at{bias, {}};
    for (const auto& [temperature, samples] : temperatures) {
      LossCurvesAt curves = CurvesOf(temperature, samples);
      if (!curves.curves.empty()) at.temperatures.push_back(std::move(curves));
    }
    if (!at.temperatures.empty()) out.push_back(std::move(at));
  }
  return out;
}

const std::vector<MeasuredLossAt>& MeasuredLossData::Levels() const {
  std::call_once(smoothed_, [this] { levels_ = SmoothMeasuredRows(rows_); });
  return levels_;
}

#include "curve_loss.h"

#include <algorithm>
#include <cmath>

#include "steinmetz_ranges.h"

namespace {

// The step of the central differences for the local exponents: ±5 % in f and in B̂.
const double kSlopeStep = std::log(1.05);

// The exponents a power ferrite's loss takes in its Steinmetz law, 1 < α < 3 and 2 < β < 3
// (C. P. Steinmetz 1892; the makers' fits of the catalogue all lie inside). Far outside the
// curves the edge slopes of neighbouring curves drift apart and their difference is no
// exponent: an extrapolated point keeps its exponents within these bounds, so that its loss
// stays a loss (the iGSE's coefficient is positive only for α > 0).
constexpr double kLeastAlpha = 1;
constexpr double kMostAlpha = 3;
constexpr double kLeastBeta = 2;
constexpr double kMostBeta = 3;

// Where x falls among n sorted positions: between lo and lo + 1 at the share w (below 0 or
// above 1 beyond the ends, so that the edge pair's slope carries on).
struct Bracket {
  std::size_t lo = 0;
  double w = 0;
  bool inside = false;
};

template <typename Position>
Bracket Locate(std::size_t n, double x, Position position) {
  if (n == 1) return {0, 0, x == position(0)};
  std::size_t hi = 1;
  while (hi + 1 < n && position(hi) < x) ++hi;
  const double a = position(hi - 1);
  const double b = position(hi);
  return {hi - 1, (x - a) / (b - a), x >= position(0) && x <= position(n - 1)};
}

double Lerp(double a, double b, double w) {
  return a + w * (b - a);
}

double OnCurve(const LossCurve& c, double lnB, bool& inRange) {
  const Bracket k = Locate(c.lnPeakT.size(), lnB, [&](std::size_t i) { return c.lnPeakT[i]; });
  inRange = inRange && k.inside;
  if (c.lnPeakT.size() == 1) return c.lnLossWm3[0];
  return Lerp(c.lnLossWm3[k.lo], c.lnLossWm3[k.lo + 1], k.w);
}

// The slope in ln f between two neighbouring curves at the middle of the fluxes both hold (or
// of the two curves' spans, where they share none), held within the Steinmetz bounds: one
// exponent for every flux, so that a loss carried beyond the curves' frequencies still rises with
// the flux as the edge curve does.
double EdgeAlpha(const LossCurve& a, const LossCurve& b) {
  const double low = std::max(a.lnPeakT.front(), b.lnPeakT.front());
  const double high = std::min(a.lnPeakT.back(), b.lnPeakT.back());
  const double lnB =
      low <= high
          ? (low + high) / 2
          : (a.lnPeakT.front() + a.lnPeakT.back() + b.lnPeakT.front() + b.lnPeakT.back()) / 4;
  bool ignored = true;
  const double slope =
      (OnCurve(b, lnB, ignored) - OnCurve(a, lnB, ignored)) / (b.lnFrequencyHz - a.lnFrequencyHz);
  return std::clamp(slope, kLeastAlpha, kMostAlpha);
}

double AtTemperature(const LossCurvesAt& t, double lnF, double lnB, bool& inRange) {
  const auto& curves = t.curves;
  const Bracket k =
      Locate(curves.size(), lnF, [&](std::size_t i) { return curves[i].lnFrequencyHz; });
  inRange = inRange && k.inside;
  if (curves.size() == 1) return OnCurve(curves[0], lnB, inRange);
  if (k.w < 0 || k.w > 1) {
    // Beyond the curves' frequencies: the edge curve carried on in frequency with one exponent
    // (two curves' edge slopes, extrapolated apart, could make the loss fall as the flux rises).
    const LossCurve& a = curves[k.lo];
    const LossCurve& b = curves[k.lo + 1];
    const LossCurve& edge = k.w < 0 ? a : b;
    return OnCurve(edge, lnB, inRange) + EdgeAlpha(a, b) * (lnF - edge.lnFrequencyHz);
  }
  return Lerp(OnCurve(curves[k.lo], lnB, inRange), OnCurve(curves[k.lo + 1], lnB, inRange), k.w);
}

// The readings AtTemperature gave while a CurveReadingsKept lives, per point of the data read
// (frequency and flux): at each temperature of the data, its value and whether the point lay
// within those curves.
struct Reading {
  bool known = false;
  bool inside = false;
  double lnLoss = 0;
};
struct ReadPoint {
  const LossCurvesAt* data;
  double lnF;
  double lnB;
  std::vector<Reading> atTemperature;
};
thread_local int keptScopes = 0;
thread_local std::vector<ReadPoint> kept;

// AtTemperature at the `index`th temperature of `data` (of `size`), read again where kept.
double KeptAtTemperature(const LossCurvesAt* data, std::size_t size, std::size_t index, double lnF,
                         double lnB, bool& inRange) {
  if (keptScopes == 0) return AtTemperature(data[index], lnF, lnB, inRange);
  auto point = std::find_if(kept.begin(), kept.end(), [&](const ReadPoint& p) {
    return p.data == data && p.lnF == lnF && p.lnB == lnB;
  });
  if (point == kept.end()) {
    kept.push_back({data, lnF, lnB, std::vector<Reading>(size)});
    point = kept.end() - 1;
  }
  Reading& r = point->atTemperature[index];
  if (!r.known) {
    r.inside = true;
    r.lnLoss = AtTemperature(data[index], lnF, lnB, r.inside);
    r.known = true;
  }
  inRange = inRange && r.inside;
  return r.lnLoss;
}

// ln Pv at (ln f, ln B̂) and T; temperatures outside the data are taken at the nearest one
// and moved by the Steinmetz temperature shape.
double LnLoss(const std::vector<LossCurvesAt>& data, const std::vector<SteinmetzRange>& steinmetz,
              double lnF, double lnB, double t, bool& inRange) {
  const Bracket k = Locate(data.size(), t, [&](std::size_t i) { return data[i].temperatureC; });
  inRange = inRange && k.inside;
  if (k.inside && data.size() > 1) {
    return Lerp(KeptAtTemperature(data.data(), data.size(), k.lo, lnF, lnB, inRange),
                KeptAtTemperature(data.data(), data.size(), k.lo + 1, lnF, lnB, inRange), k.w);
  }
  const std::size_t nearestIndex = t <= data.front().temperatureC ? 0 : data.size() - 1;
  const LossCurvesAt& nearest = data[nearestIndex];
  const double base = KeptAtTemperature(data.data(), data.size(), nearestIndex, lnF, lnB, inRange);
  const double f = std::exp(lnF);
  const double there = SteinmetzTemperatureFactor(steinmetz, f, nearest.temperatureC);
  const double here = SteinmetzTemperatureFactor(steinmetz, f, t);
  return there > 0 && here > 0 ? base + std::log(here / there) : base;
}

// The local exponents around the point of `out`, from ln Pv at the point moved by (d ln f,
// d ln B̂).
template <typename LnLossNear>
void TakeSlopes(SineLoss& out, LnLossNear near) {
  bool ignored = true;
  const auto at = [&](double df, double db) { return near(df, db, ignored); };
  out.alpha = (at(kSlopeStep, 0) - at(-kSlopeStep, 0)) / (2 * kSlopeStep);
  out.beta = (at(0, kSlopeStep) - at(0, -kSlopeStep)) / (2 * kSlopeStep);
}

}  // namespace

SineLoss SineLossFromCurves(const std::vector<LossCurvesAt>& curves,
                            const std::vector<SteinmetzRange>& steinmetz, double frequencyHz,
                            double peakT, double temperatureC) {
  const double lnF = std::log(frequencyHz);
  const double lnB = std::log(peakT);
  SineLoss out;
  out.inRange = true;
  out.lnLossWm3 = LnLoss(curves, steinmetz, lnF, lnB, temperatureC, out.inRange);
  TakeSlopes(out, [&](double df, double db, bool& ignored) {
    return LnLoss(curves, steinmetz, lnF + df, lnB + db, temperatureC, ignored);
  });
  if (!out.inRange) {
    out.alpha = std::clamp(out.alpha, kLeastAlpha, kMostAlpha);
    out.beta = std::clamp(out.beta, kLeastBeta, kMostBeta);
  }
  return out;
}

SineLoss SineLossAtCurvesOf(const LossCurvesAt& at, double frequencyHz, double peakT) {
  const double lnF = std::log(frequencyHz);
  const double lnB = std::log(peakT);
  SineLoss out;
  out.inRange = true;
  out.lnLossWm3 = AtTemperature(at, lnF, lnB, out.inRange);
  TakeSlopes(out, [&](double df, double db, bool& ignored) {
    return AtTemperature(at, lnF + df, lnB + db, ignored);
  });
  return out;
}

CurveReadingsKept::CurveReadingsKept() {
  ++keptScopes;
}

CurveReadingsKept::~CurveReadingsKept() {
  if (--keptScopes == 0) kept.clear();
}

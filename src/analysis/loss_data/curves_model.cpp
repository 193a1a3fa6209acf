#include "curves_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "igse.h"

namespace {

// Relative margins: a frequency or flux this close to an edge counts as maybe inside.
constexpr double kFrequencyMargin = 1e-3;
constexpr double kLnFluxMargin = 1e-6;

// The spans of ln B̂, to the margins, that the curves of one temperature hold at a frequency
// within the margin of ln f: for each pair of curves such a frequency may fall between (the
// curves' interpolation takes the curve below and the one above it), the fluxes both hold;
// `held(lowLnB, highLnB)` is told each span that is not empty.
template <typename Held>
void ForEachHeldSpan(const LossCurvesAt& at, double lnF, Held held) {
  const auto& curves = at.curves;
  if (curves.empty()) return;
  const double lowF = lnF + std::log1p(-kFrequencyMargin);
  const double highF = lnF + std::log1p(kFrequencyMargin);
  if (highF < curves.front().lnFrequencyHz || lowF > curves.back().lnFrequencyHz) return;
  const auto both = [&](const LossCurve& a, const LossCurve& b) {
    if (a.lnPeakT.empty() || b.lnPeakT.empty()) return;
    const double low = std::max(a.lnPeakT.front(), b.lnPeakT.front()) - kLnFluxMargin;
    const double high = std::min(a.lnPeakT.back(), b.lnPeakT.back()) + kLnFluxMargin;
    if (low <= high) held(low, high);
  };
  if (curves.size() == 1) return both(curves.front(), curves.front());
  std::size_t hi = 1;
  while (hi + 1 < curves.size() && curves[hi].lnFrequencyHz < lowF) ++hi;
  for (; hi < curves.size(); ++hi) {
    both(curves[hi - 1], curves[hi]);
    if (curves[hi].lnFrequencyHz >= highF) break;
  }
}

// Whether the curves of one temperature may hold a point.
bool CurvesMayHold(const LossCurvesAt& at, double lnF, double lnB) {
  bool holds = false;
  ForEachHeldSpan(at, lnF,
                  [&](double low, double high) { holds = holds || (lnB >= low && lnB <= high); });
  return holds;
}

// A loss density and the α of the model that gives it.
struct DensityPoint {
  double wm3 = 0;
  double alpha = 0;
};

DensityPoint DensityOf(const LossModel& model, const FluxWaveform& flux) {
  return {IgseLossDensity(model.ki, model.alpha, model.beta, flux), model.alpha};
}

// How far the iGSE's loss of `flux`, against the sine's of the same swing, may bend below its
// chord as α moves. With the rise t₁ = D·T and the fall t₂ = (1 − D)·T,
//   ln G(α) = ln(D^(1−α) + (1−D)^(1−α)) − α·ln π − ln⟨|cos θ|^α⟩   (β and f drop out).
// The first term's second derivative is the variance of ln D and ln(1 − D) under weights
// that sum to one, at most (ln(t₂/t₁))² / 4; the last one's, −(ψ′((α+1)/2) − ψ′(α/2 + 1))/4
// with ψ′ the trigamma function, is never positive. So d²ln G/dα² ≤ (ln(t₂/t₁))² / 4 at every
// α: 0 for a symmetric flux, whose ln G bends only upward.
double MostBend(const FluxWaveform& flux) {
  const double lnRatio = std::log(flux.fallS / flux.riseS);
  return lnRatio * lnRatio / 4;
}

// The least of a density along a piece of temperature over which ln Pv,sin and α move linearly
// (between two temperatures of the curves), from its two ends: ln Pv lies no lower than its
// chord less (most bend) · Δα² / 8.
double LeastAlong(const DensityPoint& a, const DensityPoint& b, double mostBend) {
  const double dAlpha = b.alpha - a.alpha;
  return std::min(a.wm3, b.wm3) * std::exp(-mostBend * dAlpha * dAlpha / 8);
}

}  // namespace

LossModel ModelOfSine(const SineLoss& sine, double frequencyHz, double peakT, LossSourceKind kind) {
  const double k =
      std::exp(sine.lnLossWm3 - sine.alpha * std::log(frequencyHz) - sine.beta * std::log(peakT));
  return {IgseKiFromSteinmetz(k, sine.alpha, sine.beta), sine.alpha, sine.beta, LossSourceKey(kind),
          sine.inRange};
}

LossModel CurvesModelAt(const std::vector<LossCurvesAt>& curves,
                        const std::vector<SteinmetzRange>& steinmetz, double frequencyHz,
                        double peakT, double temperatureC, LossSourceKind kind) {
  return ModelOfSine(SineLossFromCurves(curves, steinmetz, frequencyHz, peakT, temperatureC),
                     frequencyHz, peakT, kind);
}

bool CurvesMayCover(const std::vector<LossCurvesAt>& curves, double frequencyHz, double peakT) {
  if (curves.empty()) return false;
  const double lnF = std::log(frequencyHz);
  const double lnB = std::log(peakT);
  bool previous = CurvesMayHold(curves.front(), lnF, lnB);
  if (curves.size() == 1) return previous;
  for (std::size_t i = 1; i < curves.size(); ++i) {
    const bool here = CurvesMayHold(curves[i], lnF, lnB);
    if (previous && here) return true;
    previous = here;
  }
  return false;
}

FluxSpan CurvesFluxSpan(const std::vector<LossCurvesAt>& curves, double frequencyHz) {
  FluxSpan span;
  const double lnF = std::log(frequencyHz);
  for (const LossCurvesAt& at : curves) {
    ForEachHeldSpan(at, lnF, [&](double low, double high) {
      span.leastT = std::min(span.leastT, std::exp(low));
      span.mostT = std::max(span.mostT, std::exp(high));
    });
  }
  return span;
}

double CurvesDensityFloor(const std::vector<LossCurvesAt>& curves,
                          const std::vector<SteinmetzRange>& steinmetz, double frequencyHz,
                          const FluxWaveform& flux, double fromC, double toC, LossSourceKind kind) {
  const double peakT = flux.swingT / 2;
  const double lnF = std::log(frequencyHz);
  const double lnB = std::log(peakT);
  // At a temperature of the curves, their own figures (a point beyond the neighbouring
  // temperature's curves has its exponents held there, which is no end of the piece above).
  const auto at = [&](double t) {
    const auto node = std::find_if(curves.begin(), curves.end(),
                                   [t](const LossCurvesAt& c) { return c.temperatureC == t; });
    const LossModel model =
        node == curves.end()
            ? CurvesModelAt(curves, steinmetz, frequencyHz, peakT, t, kind)
            : ModelOfSine(SineLossAtCurvesOf(*node, frequencyHz, peakT), frequencyHz, peakT, kind);
    return DensityOf(model, flux);
  };
  const double bend = MostBend(flux);
  double least = std::numeric_limits<double>::infinity();
  if (curves.empty()) return least;
  if (curves.size() == 1) {
    const double t = curves.front().temperatureC;
    if (t >= fromC && t <= toC && CurvesMayHold(curves.front(), lnF, lnB)) least = at(t).wm3;
    return least;
  }
  // Piece by piece between the temperatures of the curves: only where the curves of both
  // ends may hold the point can it lie within the data.
  // The upper end of the last piece taken, which is the lower end of the next where they meet.
  double carriedC = std::numeric_limits<double>::quiet_NaN();
  DensityPoint carried;
  bool lowerHolds = CurvesMayHold(curves.front(), lnF, lnB);
  for (std::size_t k = 0; k + 1 < curves.size(); ++k) {
    const bool upperHolds = CurvesMayHold(curves[k + 1], lnF, lnB);
    const double lo = std::max(fromC, curves[k].temperatureC);
    const double hi = std::min(toC, curves[k + 1].temperatureC);
    if (lowerHolds && upperHolds && lo <= hi) {
      const DensityPoint low = lo == carriedC ? carried : at(lo);
      carried = at(hi);
      carriedC = hi;
      least = std::min(least, LeastAlong(low, carried, bend));
    }
    lowerHolds = upperHolds;
  }
  return least;
}

// The catalogue's loss data as the analysis reads it: the makers' curves between their nodes,
// the points the issue's data-sheet comparison names, and the Steinmetz ranges across every
// boundary.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "catalogue_resource.h"
#include "core_loss.h"
#include "curve_loss.h"
#include "flux_waveform.h"
#include "steinmetz_ranges.h"

namespace {

constexpr double kCurveTolerance = 0.05;  // interpolation between nodes, against the curve
const char* const kCurveMaterials[] = {"3C90", "3C94", "3F4", "77", "78", "N27", "N49", "N87"};

double SineLossWm3(const Material& m, double f, double b, double t) {
  return std::exp(SineLossFromCurves(m.lossCurves, m.steinmetz, f, b, t).lnLossWm3);
}

TEST(LossData, EveryMaterialWithCurvesHasThem) {
  for (const char* name : kCurveMaterials) {
    const Material* m = BuiltInCatalogue().FindMaterial(name);
    ASSERT_TRUE(m) << name;
    EXPECT_FALSE(m->lossCurves.empty()) << name;
    EXPECT_EQ(LossDataSource(*m, LossDataChoice::Maker), kLossCurvesSource) << name;
    EXPECT_EQ(ChooseLossModel(*m, 100e3, 0.1, 100, LossDataChoice::Maker).name, "curves") << name;
  }
}

// Between the nodes, by leaving one out: a curve taken away, the interpolation between its
// neighbours (twice as far apart as in the data) is compared with the node. Linear
// interpolation errs by the curvature times the square of the spacing, so between the nodes
// of the full grid the error is a quarter of this one; that must stay within 5 % of the curve.
// At 25 °C and 100 °C, every interior frequency and every flux of it, where the neighbours
// come from the same data-sheet chart as the node (the same flux range; across two charts the
// digitised curves need not join).
TEST(LossData, BetweenTheNodesWithinFivePercentOfTheCurves) {
  int checked = 0;
  double worst = 0;
  for (const char* name : kCurveMaterials) {
    const Material& m = *BuiltInCatalogue().FindMaterial(name);
    for (const LossCurvesAt& at : m.lossCurves) {
      if (at.temperatureC != 25 && at.temperatureC != 100) continue;
      for (std::size_t i = 1; i + 1 < at.curves.size(); ++i) {
        const LossCurve& node = at.curves[i];
        for (std::size_t j = 0; j < node.lnPeakT.size(); ++j) {
          const double lnB = node.lnPeakT[j];
          const auto sameChart = [&node](const LossCurve& c) {
            return c.lnPeakT.front() == node.lnPeakT.front() &&
                   c.lnPeakT.back() == node.lnPeakT.back();
          };
          if (!sameChart(at.curves[i - 1]) || !sameChart(at.curves[i + 1])) continue;
          LossCurvesAt without = at;
          without.curves.erase(without.curves.begin() + static_cast<std::ptrdiff_t>(i));
          const double f = std::exp(node.lnFrequencyHz);
          const double b = std::exp(lnB);
          const SineLoss s = SineLossFromCurves({without}, {}, f, b, at.temperatureC);
          const double expected = std::exp(node.lnLossWm3[j]);
          constexpr double kHalfTheSpacingSquared = 0.25;
          const double error =
              kHalfTheSpacingSquared * std::abs(std::exp(s.lnLossWm3) / expected - 1);
          worst = std::max(worst, error);
          ++checked;
          EXPECT_LT(error, kCurveTolerance)
              << name << " at " << at.temperatureC << " °C, " << f << " Hz, " << b << " T";
        }
      }
    }
  }
  EXPECT_GT(checked, 500);
  RecordProperty("worst_percent", std::to_string(worst * 100));
}

// Points read off the makers' curves between the grid's nodes (N87: 100 kHz, 200 mT; the
// curve falls from 619 to 375 kW/m³ between 25 and 100 °C).
TEST(LossData, DataSheetPointsBetweenTheNodes) {
  struct Case {
    const char* material;
    double frequencyHz, peakT, temperatureC, lossWm3;
  };
  const Case cases[] = {
      {"N87", 100e3, 0.2, 25, 619e3},
      {"N87", 100e3, 0.2, 100, 375e3},
  };
  for (const Case& c : cases) {
    const Material& m = *BuiltInCatalogue().FindMaterial(c.material);
    EXPECT_NEAR(SineLossWm3(m, c.frequencyHz, c.peakT, c.temperatureC), c.lossWm3,
                kCurveTolerance * c.lossWm3)
        << c.material << " " << c.frequencyHz << " Hz " << c.peakT << " T " << c.temperatureC;
  }
}

// No step larger than 1.2× within 1 % of frequency anywhere near a boundary between two
// Steinmetz ranges, for every material of the catalogue, cold and warm; and the curves' loss
// is as continuous across their own nodes in frequency and temperature.
TEST(LossData, ContinuousAcrossEveryRangeBoundary) {
  constexpr double kStep = 1.01;
  constexpr double kLargestStep = 1.2;
  constexpr double kScan = 1.3;  // the scan runs from boundary / 1.3 to boundary · 1.3
  constexpr double kPeakT = 0.1;
  int boundaries = 0;
  for (const Material& m : BuiltInCatalogue().materials) {
    for (std::size_t i = 0; i + 1 < m.steinmetz.size(); ++i) {
      ++boundaries;
      const double boundary = std::sqrt(m.steinmetz[i].fMaxHz * m.steinmetz[i + 1].fMinHz);
      for (const double t : {25.0, 100.0}) {
        const auto loss = [&](double f) {
          const SteinmetzPoint p = SteinmetzAt(m.steinmetz, f, t);
          return std::exp(p.lnK + p.alpha * std::log(f) + p.beta * std::log(kPeakT));
        };
        for (double f = boundary / kScan; f < boundary * kScan; f *= 1.001) {
          const double ratio = loss(f * kStep) / loss(f);
          EXPECT_LT(std::max(ratio, 1 / ratio), kLargestStep)
              << m.name << " at " << f << " Hz, " << t << " °C";
        }
      }
    }
  }
  EXPECT_GT(boundaries, 20);
  const Material& n87 = *BuiltInCatalogue().FindMaterial("N87");
  for (double f = 40e3; f < 600e3; f *= 1.001) {
    const double ratio = SineLossWm3(n87, f * kStep, kPeakT, 60) / SineLossWm3(n87, f, kPeakT, 60);
    EXPECT_LT(std::max(ratio, 1 / ratio), kLargestStep) << f;
  }
  for (double t = 0; t < 200; t += 0.5) {
    const double ratio =
        SineLossWm3(n87, 100e3, kPeakT, t + 1) / SineLossWm3(n87, 100e3, kPeakT, t);
    EXPECT_LT(std::max(ratio, 1 / ratio), kLargestStep) << t;
  }
}

}  // namespace

namespace {

// Far outside the curves (a large core run at a few millitesla, a frequency past the data)
// the extrapolated exponents stay those of a ferrite's loss, and the loss stays positive:
// the drifting edge slopes of neighbouring curves once gave α = −7.9 and a negative loss.
TEST(LossData, FarOutsideTheCurvesStillALoss) {
  struct Case {
    double frequencyHz, peakT, temperatureC;
  };
  const Case cases[] = {
      {100e3, 0.0046, 25}, {100e3, 0.0046, 60}, {20e3, 0.3, 100},
      {2e6, 0.002, 25},    {1e3, 0.0005, 25},
  };
  for (const char* name : kCurveMaterials) {
    const Material& m = *BuiltInCatalogue().FindMaterial(name);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << name << " " << c.frequencyHz << " Hz " << c.peakT << " T");
      const SineLoss s =
          SineLossFromCurves(m.lossCurves, m.steinmetz, c.frequencyHz, c.peakT, c.temperatureC);
      EXPECT_FALSE(s.inRange);
      EXPECT_GE(s.alpha, 1);
      EXPECT_LE(s.alpha, 3);
      EXPECT_GE(s.beta, 2);
      EXPECT_LE(s.beta, 3);
      const LossModel model = ChooseLossModel(m, c.frequencyHz, c.peakT, c.temperatureC);
      EXPECT_GT(model.ki, 0);
    }
  }
}

// Readings kept over a scope give what reading afresh gives, to the bit, inside and outside
// the data: two materials' curves and several points read in turn at temperatures below,
// between and above the curves' (a reading kept for one material, point or temperature must
// not answer for another), in a nested scope and again after the scopes end.
TEST(LossData, KeptReadingsAreTheCurvesOwn) {
  struct Point {
    double frequencyHz, peakT;
  };
  const Point points[] = {{100e3, 0.1}, {100e3, 0.1001}, {300e3, 0.05}, {20e3, 0.3}};
  const double temperatures[] = {-20, 25, 61.5, 100, 140};
  const Material* materials[] = {BuiltInCatalogue().FindMaterial("N87"),
                                 BuiltInCatalogue().FindMaterial("3C90")};
  const auto sweep = [&] {
    std::vector<SineLoss> out;
    for (const double t : temperatures) {
      for (const Point& p : points) {
        for (const Material* m : materials) {
          out.push_back(SineLossFromCurves(m->lossCurves, m->steinmetz, p.frequencyHz, p.peakT, t));
        }
      }
    }
    return out;
  };
  const std::vector<SineLoss> fresh = sweep();
  const auto expectSame = [&](const std::vector<SineLoss>& read, const char* how) {
    ASSERT_EQ(read.size(), fresh.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
      EXPECT_EQ(read[i].lnLossWm3, fresh[i].lnLossWm3) << how << " #" << i;
      EXPECT_EQ(read[i].alpha, fresh[i].alpha) << how << " #" << i;
      EXPECT_EQ(read[i].beta, fresh[i].beta) << how << " #" << i;
      EXPECT_EQ(read[i].inRange, fresh[i].inRange) << how << " #" << i;
    }
  };
  {
    const CurveReadingsKept outer;
    expectSame(sweep(), "kept");
    {
      const CurveReadingsKept inner;
      expectSame(sweep(), "nested");
    }
    expectSame(sweep(), "after the nested scope");
  }
  expectSame(sweep(), "after the scopes");
  const auto inRange =
      std::count_if(fresh.begin(), fresh.end(), [](const SineLoss& s) { return s.inRange; });
  EXPECT_GT(inRange, 0);  // both kinds of point were read
  EXPECT_LT(static_cast<std::size_t>(inRange), fresh.size());
}

// What the adviser prunes by, against the loss itself taken every quarter kelvin: the floor
// over a span of core temperatures lies under the loss at every temperature of the span where
// the data hold the point, yet close to the least of them; and wherever the data hold a point
// at some temperature, LossDataMayCover says they may. Frequencies between and at the curves,
// fluxes inside and at the edges of their spans (which move with the temperature), the
// forward converter's short and long pulses and the symmetric flux; the makers' curves and the
// measured losses, the latter also under a DC bias field between two measured fields (its floor
// is looser there).
TEST(LossData, FloorOverTemperatureLiesUnderTheLossWithinTheData) {
  const double frequencies[] = {60e3, 100e3, 105245, 250e3};
  const double peaks[] = {0.02, 0.035, 0.06, 0.15, 0.2};
  const double duties[] = {0.1, 0.45, 0.8};
  struct Span {
    double fromC, toC;
  };
  const Span spans[] = {{25, 60}, {18, 100}, {44.5, 46}, {70, 140}, {100, 100}};
  // The floor against the least loss sampled: the measured curves' exponents move more between
  // their temperatures than the makers' smooth ones, and a biased point mixes two fields.
  struct Source {
    LossDataChoice choice;
    double biasAm;
    double closeShare;
  };
  const Source sources[] = {{LossDataChoice::Maker, 0, 0.9},
                            {LossDataChoice::Measured, 0, 0.8},
                            {LossDataChoice::Measured, 20, 0}};
  constexpr double kStepK = 0.25;
  constexpr double kLeastC = 0;
  constexpr double kMostC = 150;
  for (const char* name : kCurveMaterials) {
    const Material& m = *BuiltInCatalogue().FindMaterial(name);
    for (const Source& source : sources) {
      if (!ChooseLossSource(m, source.choice)) continue;
      const auto model = [&](double f, double peak, double t) {
        return ChooseLossModel(m, f, peak, t, source.choice, source.biasAm);
      };
      for (double f : frequencies) {
        for (double peak : peaks) {
          bool anywhere = false;
          for (double t = kLeastC; t <= kMostC; t += kStepK) {
            anywhere = anywhere || model(f, peak, t).inRange;
          }
          if (anywhere) {
            EXPECT_TRUE(LossDataMayCover(m, f, peak, source.choice))
                << name << " " << f << " " << peak;
          }
          for (double duty : duties) {
            const FluxWaveform flux =
                FluxFor(Topology::SingleEndedForward, duty / f, (1 - duty) / f, 2 * peak);
            for (const Span& span : spans) {
              SCOPED_TRACE(testing::Message()
                           << name << " "
                           << LossSourceKey(ChooseLossSource(m, source.choice)->Kind()) << " bias "
                           << source.biasAm << " A/m " << f << " Hz " << peak << " T duty " << duty
                           << " " << span.fromC << "–" << span.toC);
              const double floor =
                  LossDensityFloor(m, f, flux, span.fromC, span.toC, source.choice, source.biasAm);
              double least = HUGE_VAL;
              for (double t = span.fromC; t <= span.toC; t += kStepK) {
                const LossModel here = model(f, peak, t);
                if (!here.inRange) continue;
                least = std::min(least, IgseLossDensity(here.ki, here.alpha, here.beta, flux));
              }
              EXPECT_LE(floor, least);
              if (least < HUGE_VAL) {
                EXPECT_GE(floor, source.closeShare * least);
              }
            }
          }
        }
      }
    }
  }
}

}  // namespace

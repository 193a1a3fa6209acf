#include "analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "run_support.h"
#include "shown_rows.h"
#include "thermal.h"
#include "winding_current.h"

namespace {

constexpr double kMm = 1e-3;

// IEC 60317 sizes with their grade-1 and grade-2 maximum overall diameters, in mm.
std::vector<WireSize> Wires() {
  const double rows[][3] = {{0.1, 0.117, 0.125},  {0.16, 0.182, 0.194}, {0.2, 0.226, 0.239},
                            {0.25, 0.281, 0.297}, {0.28, 0.312, 0.329}, {0.315, 0.349, 0.367},
                            {0.4, 0.439, 0.459},  {0.45, 0.491, 0.513}, {0.5, 0.544, 0.566},
                            {0.56, 0.606, 0.63},  {0.71, 0.762, 0.789}, {0.9, 0.959, 0.989},
                            {1.0, 1.062, 1.094},  {1.12, 1.184, 1.217}, {1.25, 1.316, 1.349}};
  std::vector<WireSize> wires;
  for (const auto& r : rows) wires.push_back({"", r[0] * kMm, r[1] * kMm, r[2] * kMm});
  return wires;
}

Material N87() {
  Material m;
  m.name = "N87";
  m.bsat25T = 0.4952;
  m.bsat100T = 0.3898;
  m.igse = IgseCoefficients{0.79822, 1.3453, 2.5752};
  m.fMinHz = 25000;
  m.fMaxHz = 500000;
  return m;
}

DesignInput Design(std::uint8_t mode, const std::array<std::string, 14>& fields) {
  const DesignReading reading = RunDesign(kECore, mode, fields).Read();
  EXPECT_TRUE(reading.design) << reading.refusal;
  return reading.design.value_or(DesignInput{});
}

// The figures hang together: Ve of the calculation's core, the core loss Ve · Pv by hand
// (201 113 W/m³ on 8 cm³), total = core + copper, the rise the thermal rule gives for it
// and copper loss from the RMS current in the AC resistance.
TEST(Analysis, ForwardDesignFiguresHangTogether) {
  const AnalysisResult r = Analyse(Design(1, kForwardFields), N87(), std::nullopt, Wires(), 25);
  EXPECT_NEAR(r.veM3, 8e-6, 1e-15);
  EXPECT_NEAR(r.frequencyHz, 112500, 1e-6);
  EXPECT_NEAR(r.coreLossW, 201113.105 * 8e-6, 1e-6);
  EXPECT_NEAR(r.totalLossW, r.coreLossW + r.copperLossW, 1e-12);
  EXPECT_NEAR(r.thermalResistanceKW, 53 * std::pow(8.0, -0.54), 1e-9);
  EXPECT_NEAR(r.temperatureRiseK, r.thermalResistanceKW * r.totalLossW, 0.02);
  EXPECT_NEAR(r.coreTemperatureC, 25 + r.temperatureRiseK, 0.01);  // settled to 0.01 K
  // 1.5 A flat during 9/20 of the period; 20 : 6 turns.
  EXPECT_NEAR(r.primary.rmsA, 1.5 * std::sqrt(0.45), 1e-9);
  EXPECT_NEAR(r.secondary.rmsA, 1.5 * 20 / 6 * std::sqrt(0.45), 1e-9);
  EXPECT_NEAR(r.primary.lossW, r.primary.rmsA * r.primary.rmsA * r.primary.racOhm, 1e-12);
  EXPECT_GE(r.primary.racOhm, r.primary.rdcOhm);
  // Required 0.52 mm and 0.67 mm, the windings do not fit: the next sizes up, out of range.
  ASSERT_TRUE(r.primary.wire && r.secondary.wire);
  EXPECT_DOUBLE_EQ(r.primary.wire->wire.nominalM, 0.56 * kMm);
  EXPECT_DOUBLE_EQ(r.secondary.wire->wire.nominalM, 0.71 * kMm);
  EXPECT_FALSE(r.primary.wire->inRange);
}

// A winding breadth no core has puts more layers on it than an int counts, or no number of
// them: the count is held within an int, and the estimate goes on without a smaller loss.
TEST(Analysis, LayersPastAnIntAreHeld) {
  DesignInput d = Design(1, kForwardFields);
  const AnalysisResult normal = Analyse(d, N87(), std::nullopt, Wires(), 25);
  for (const double breadth : {1e-300, std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<double>::quiet_NaN()}) {
    d.windingBreadthM = breadth;
    const AnalysisResult r = Analyse(d, N87(), std::nullopt, Wires(), 25);
    EXPECT_FALSE(r.copperLossW < normal.copperLossW) << breadth;
  }
}

// RMS currents per waveform: flat-topped forward and double-ended (a centre-tapped half
// conducts every other half period), triangular flyback with Ipk = 2I/D.
TEST(Analysis, RmsCurrentsPerTopology) {
  struct Case {
    const char* name;
    CurrentInputs in;
    double primary, secondary;
  };
  const double d = 2.0 / 3;
  const Case cases[] = {
      {"forward",
       {Topology::SingleEndedForward, 2, 4, 0.45, false, false},
       2 * std::sqrt(0.45),
       8 * std::sqrt(0.45)},
      {"bridge", {Topology::DoubleEnded, 2, 4, 0.5, false, false}, 2, 8},
      {"push-pull, tapped secondary",
       {Topology::DoubleEnded, 2, 4, 0.5, true, true},
       2 / std::sqrt(2.0),
       8 / std::sqrt(2.0)},
      {"bridge, tapped secondary",
       {Topology::DoubleEnded, 2, 4, 0.5, false, true},
       2,
       8 / std::sqrt(2.0)},
      {"flyback",
       {Topology::Flyback, 2, 4, d, false, false},
       6 * std::sqrt(d / 3),
       24 * std::sqrt((1 - d) / 3)},
  };
  for (const Case& c : cases) {
    const WindingCurrents w = CurrentsFor(c.in);
    EXPECT_NEAR(w.primaryRmsA, c.primary, 1e-12) << c.name;
    EXPECT_NEAR(w.secondaryRmsA, c.secondary, 1e-12) << c.name;
  }
}

// A double-ended core swings from −dB to +dB; a chosen catalogue core replaces the volume
// and, for the same volt-seconds, scales the swing by the cross-sections.
TEST(Analysis, DoubleEndedSwingAndACatalogueCore) {
  const DesignInput d = Design(24, kTappedFields);
  const AnalysisResult own = Analyse(d, N87(), std::nullopt, Wires(), 25);
  EXPECT_NEAR(own.flux.swingT, 0.3, 1e-12);
  EXPECT_NEAR(own.flux.peakT, 0.15, 1e-12);
  EXPECT_NEAR(own.flux.riseS, own.flux.fallS, 1e-18);

  const CoreInput core{"E 42/21/15", 17300e-9, 178e-6};
  const AnalysisResult catalogue = Analyse(d, N87(), core, Wires(), 25);
  EXPECT_EQ(catalogue.core, "E 42/21/15");
  EXPECT_DOUBLE_EQ(catalogue.veM3, 17300e-9);
  EXPECT_NEAR(catalogue.flux.swingT, 0.3 * 100 / 178, 1e-12);
  EXPECT_NEAR(catalogue.coreLossW, catalogue.pvWm3 * 17300e-9, 1e-12);
}

// The flyback's secondary, a single wire several skin depths thick carrying a triangular
// current: strands of a thinner wire carry the same current with less AC loss, harmonics and
// all. A primary below two skin depths gets no suggestion.
TEST(Analysis, StrandsForAThickWire) {
  const AnalysisResult r = Analyse(Design(3, kFlybackFields), N87(), std::nullopt, Wires(), 25);
  ASSERT_TRUE(r.secondary.strands);
  EXPECT_LE(r.secondary.strands->wire.nominalM, 2 * r.skinDepthM);
  EXPECT_LT(r.secondary.strands->racOhm, r.secondary.racOhm);
  const double copper = std::pow(r.secondary.diameterM, 2);
  // About the same copper: not less, and not so much more that the bunch wins by copper.
  const double bunch =
      r.secondary.strands->strands * std::pow(r.secondary.strands->wire.nominalM, 2);
  EXPECT_GE(bunch, copper * (1 - 1e-9));
  EXPECT_LE(bunch, copper * 1.25);
  if (r.primary.diameterM <= 2 * r.skinDepthM) {
    EXPECT_FALSE(r.primary.strands);
  }
}

// A reader is not shown "strands 0, strand wire 0 mm" for a winding that gets no litz, nor the
// other loss data's rows where none hold the point; the winding that gets one keeps its rows,
// every other row stays, and the duty cycle follows the flux's fall.
TEST(Analysis, ShownRowsLeaveOutALitzNotSuggested) {
  AnalysisResult r = Analyse(Design(3, kFlybackFields), N87(), std::nullopt, Wires(), 25);
  ASSERT_TRUE(r.secondary.strands);
  r.primary.strands.reset();
  const std::vector<AnalysisRow> all = AnalysisRows(r);
  const std::vector<AnalysisRow> shown = ShownRows(all);
  const auto has = [&shown](const std::string& key) {
    return std::any_of(shown.begin(), shown.end(),
                       [&key](const AnalysisRow& row) { return row.key == key; });
  };
  EXPECT_FALSE(has("primary_strands_suggested"));
  EXPECT_FALSE(has("primary_strand_wire_mm"));
  EXPECT_TRUE(has("secondary_strands_suggested"));
  EXPECT_TRUE(has("secondary_strand_wire_mm"));
  EXPECT_FALSE(has("loss_model_other"));
  EXPECT_FALSE(has("pv_other_w_m3"));
  EXPECT_FALSE(has("core_loss_other_w"));
  EXPECT_EQ(shown.size() + 2 + 3, all.size() + 1);
  const auto fall = std::find_if(shown.begin(), shown.end(),
                                 [](const AnalysisRow& row) { return row.key == "fall_s"; });
  ASSERT_NE(fall, shown.end());
  ASSERT_NE(fall + 1, shown.end());
  EXPECT_EQ((fall + 1)->key, "duty_cycle");
  EXPECT_NEAR(*(fall + 1)->value.number, r.flux.riseS / (r.flux.riseS + r.flux.fallS), 5e-4);
  r.secondLoss = SecondLossFigure{"curves", "MAGNET-DS", 2e5, 1.5};
  EXPECT_EQ(ShownRows(AnalysisRows(r)).size(), shown.size() + 3);
}

// Loss that grows faster with temperature than the core sheds it.
Material Runaway() {
  Material m;
  m.name = "runaway";
  m.curieC = 210;
  m.bsat25T = 0.5;
  m.steinmetz = {{1, 1e7, 1, 1.3, 2.5, 1, 0, 0.01}};
  return m;
}

// Each rule of the verdict, in its order: the first that holds decides.
TEST(Analysis, VerdictTable) {
  const DesignInput flyback = Design(3, kFlybackFields);  // peak flux 0.1 T, fits
  const DesignInput forward = Design(1, kForwardFields);  // windings that do not fit
  Material noData = N87();
  noData.igse.reset();
  Material weak = N87();  // saturates at the swing: 0.8 · 0.12 T < 0.1 T
  weak.bsat25T = 0.12;
  weak.bsat100T = 0.08;
  Material marginal = N87();  // 0.1 T below Bsat, but above 0.8 · Bsat
  marginal.bsat25T = marginal.bsat100T = 0.11;
  Material hotAndWeak = Runaway();
  hotAndWeak.bsat25T = 0.05;
  struct Case {
    const char* name;
    const DesignInput& design;
    Material material;
    std::optional<double> coreC;
    Verdict verdict;
  };
  const Case cases[] = {
      {"fits, cool", flyback, N87(), std::nullopt, Verdict::Ok},
      {"windings do not fit", forward, N87(), std::nullopt, Verdict::DoesNotFit},
      {"do not fit and no data", forward, noData, std::nullopt, Verdict::DoesNotFit},
      {"no loss data", flyback, noData, std::nullopt, Verdict::Unknown},
      {"no loss data, saturating", flyback,
       [&] {
         Material m = weak;
         m.igse.reset();
         return m;
       }(),
       std::nullopt, Verdict::Unknown},
      {"thermal runaway", flyback, Runaway(), std::nullopt, Verdict::Overheats},
      {"runaway and saturating", flyback, hotAndWeak, std::nullopt, Verdict::Overheats},
      {"fixed above the Curie point", flyback,
       [] {
         Material m = N87();
         m.curieC = 210;
         return m;
       }(),
       220.0, Verdict::Overheats},
      {"saturates", flyback, weak, std::nullopt, Verdict::Saturates},
      {"within Bsat but not its margin", flyback, marginal, std::nullopt, Verdict::Saturates},
      {"a warm enclosure is no verdict by itself", flyback, N87(), std::nullopt, Verdict::Ok},
  };
  for (const Case& c : cases) {
    const AnalysisResult r = Analyse(c.design, c.material, std::nullopt, Wires(), 25, c.coreC);
    EXPECT_EQ(r.verdict, c.verdict) << c.name << ": " << VerdictKey(r.verdict);
  }
  // Above 100 °C with the maximum core temperature raised: the margin on Bsat there.
  const AnalysisChoices hot{LossDataChoice::Preferred, 150};
  const AnalysisResult ok =
      Analyse(flyback, N87(), std::nullopt, Wires(), 90, std::nullopt, StrandAdvice::Give, hot);
  EXPECT_GT(ok.coreTemperatureC, 100);
  EXPECT_EQ(ok.verdict, Verdict::Ok);
  EXPECT_EQ(Analyse(flyback, N87(), std::nullopt, Wires(), 90).verdict, Verdict::Overheats);
  ASSERT_TRUE(ok.fluxMarginT);
  EXPECT_NEAR(*ok.fluxMarginT, kSaturationShare * *SaturationAt(N87(), ok.coreTemperatureC) - 0.1,
              1e-9);
}

// The verdict against the temperature the core reaches: the maximum core temperature (the
// user's, 100 °C unless given), and a fixed core temperature against the ambient plus the rise
// its losses cause; a report with red warnings never passes, whatever its windings.
TEST(Analysis, VerdictOfTheTemperatureReached) {
  DesignInput flyback = Design(3, kFlybackFields);
  const AnalysisResult cool = Analyse(flyback, N87(), std::nullopt, Wires(), 25);
  ASSERT_EQ(cool.verdict, Verdict::Ok);
  const double rise = cool.temperatureRiseK;
  ASSERT_GT(rise, 2);
  struct Case {
    const char* name;
    double ambientC;
    std::optional<double> coreC;
    double maxCoreC;
    Verdict verdict;
  };
  const Case cases[] = {
      {"settles below the maximum", 25, std::nullopt, 100, Verdict::Ok},
      {"settles above the maximum", 100 - rise / 2, std::nullopt, 100, Verdict::Overheats},
      {"a lower maximum", 25, std::nullopt, 25 + rise / 2, Verdict::Overheats},
      {"fixed, and the rise stays below it", 25, 25 + 2 * rise, 25 + 3 * rise, Verdict::Ok},
      {"fixed, but the rise takes it past", 25, 25 + rise / 2, 25 + 3 * rise,
       Verdict::AboveGivenTemperature},
      {"fixed, and the rise takes it past the maximum", 25, 25 + rise / 2, 25 + rise / 2,
       Verdict::Overheats},
  };
  for (const Case& c : cases) {
    const AnalysisResult r = Analyse(flyback, N87(), std::nullopt, Wires(), c.ambientC, c.coreC,
                                     StrandAdvice::Skip, {LossDataChoice::Preferred, c.maxCoreC});
    EXPECT_EQ(r.verdict, c.verdict) << c.name << ": " << VerdictKey(r.verdict);
  }
  flyback.reportWarns = true;
  EXPECT_EQ(Analyse(flyback, N87(), std::nullopt, Wires(), 25).verdict, Verdict::DoesNotFit);
}

// After a runaway the figures are those of one state: the losses at the limit temperature,
// which would drive the core beyond it.
TEST(Analysis, RunawayShowsTheLossesOfTheLimit) {
  const DesignInput flyback = Design(3, kFlybackFields);
  const AnalysisResult r = Analyse(flyback, Runaway(), std::nullopt, Wires(), 25);
  ASSERT_TRUE(r.thermalRunaway);
  EXPECT_EQ(r.temperatureLimitC, 210);
  EXPECT_EQ(r.coreTemperatureC, 210);
  const AnalysisResult atLimit = Analyse(flyback, Runaway(), std::nullopt, Wires(), 25, 210.0);
  EXPECT_DOUBLE_EQ(r.totalLossW, atLimit.totalLossW);
  EXPECT_DOUBLE_EQ(r.temperatureRiseK, r.thermalResistanceKW * r.totalLossW);
  EXPECT_GT(25 + r.temperatureRiseK, r.temperatureLimitC);
}

// A core temperature the user fixes: the losses there, no iteration, the rise still given.
TEST(Analysis, FixedCoreTemperature) {
  const DesignInput flyback = Design(3, kFlybackFields);
  Material m = N87();
  m.igse.reset();
  m.steinmetz = {
      {1, 1e7, 13824.104, 1.1889503, 2.6264456, 0.0098084971, 0.00014772944, 7.1492095e-07}};
  const AnalysisResult estimated = Analyse(flyback, m, std::nullopt, Wires(), 25);
  const AnalysisResult fixed = Analyse(flyback, m, std::nullopt, Wires(), 25, 100.0);
  EXPECT_FALSE(estimated.fixedTemperature);
  EXPECT_TRUE(fixed.fixedTemperature);
  EXPECT_EQ(fixed.coreTemperatureC, 100);
  EXPECT_LT(fixed.coreLossW, estimated.coreLossW);  // this ferrite loses least near 100 °C
  EXPECT_DOUBLE_EQ(fixed.temperatureRiseK, fixed.thermalResistanceKW * fixed.totalLossW);
}

TEST(Analysis, SaturationAtTemperature) {
  const Material m = N87();
  EXPECT_NEAR(*SaturationAt(m, 25), 0.4952, 1e-12);
  EXPECT_NEAR(*SaturationAt(m, 62.5), (0.4952 + 0.3898) / 2, 1e-12);
  Material only100;
  only100.bsat100T = 0.35;
  EXPECT_NEAR(*SaturationAt(only100, 25), 0.35, 1e-12);
  EXPECT_FALSE(SaturationAt(Material{}, 25));
  // No extrapolation of the two values: the 25 °C one below, down to zero at the Curie
  // point above 100 °C, the 100 °C value held without a Curie point.
  EXPECT_NEAR(*SaturationAt(m, -20), 0.4952, 1e-12);
  Material withCurie = m;
  withCurie.curieC = 210;
  EXPECT_NEAR(*SaturationAt(withCurie, 155), 0.3898 / 2, 1e-12);
  EXPECT_NEAR(*SaturationAt(withCurie, 250), 0, 1e-12);
  EXPECT_NEAR(*SaturationAt(m, 150), 0.3898, 1e-12);
}

// What the adviser skips designs by: the copper loss floor over a span of temperatures lies
// under the copper loss the analysis finds at every core temperature of the span, for a
// forward converter, a centre-tapped double-ended one and a flyback; and its AC part counts,
// so that it is more than the DC loss where the AC resistance is well above the DC one.
TEST(Analysis, CopperLossFloorUnderTheCopperLossOfTheSpan) {
  struct Case {
    std::uint8_t mode;
    const std::array<std::string, 14>& fields;
  };
  const Case cases[] = {{1, kForwardFields}, {24, kTappedFields}, {3, kFlybackFields}};
  constexpr double kAmbientC = 25;
  for (const Case& c : cases) {
    const DesignInput d = Design(c.mode, c.fields);
    for (double hottest : {25.0, 60.0, 140.0}) {
      SCOPED_TRACE(testing::Message() << "mode " << int{c.mode} << " up to " << hottest);
      const double floor = CopperLossFloorW(d, Wires(), kAmbientC, hottest);
      for (double t = kAmbientC; t <= hottest; t += 5) {
        EXPECT_LE(floor, Analyse(d, N87(), std::nullopt, Wires(), kAmbientC, t).copperLossW) << t;
      }
    }
    const AnalysisResult cold = Analyse(d, N87(), std::nullopt, Wires(), kAmbientC, kAmbientC);
    const auto dc = [](const WindingFigures& w, bool tapped) {
      return w.rmsA * w.rmsA * w.rdcOhm * (tapped ? 2 : 1);
    };
    const double dcLoss =
        dc(cold.primary, d.primary.tapped) + dc(cold.secondary, d.secondary.tapped);
    if (cold.copperLossW > 1.2 * dcLoss) {
      EXPECT_GT(CopperLossFloorW(d, Wires(), kAmbientC, kAmbientC), dcLoss);
    }
  }
}

}  // namespace

// Windings prepared once and kept over many analyses of the same design (other materials, other
// ambients, a fixed core temperature, with and without strands) give the figures of an analysis
// that prepares them afresh, to the last bit: what one analysis keeps in them (the AC factors at
// its ambient) must not leak into one at another ambient.
TEST(Analysis, PreparedWindingsGiveTheFiguresOfAFreshAnalysis) {
  Material lossy = N87();
  lossy.name = "lossy";
  lossy.igse = IgseCoefficients{4.0, 1.3453, 2.5752};
  struct Step {
    const Material* material;
    double ambientC;
    std::optional<double> coreTemperatureC;
    StrandAdvice strands;
  };
  const Material n87 = N87();
  const Step steps[] = {{&n87, 25, std::nullopt, StrandAdvice::Skip},
                        {&lossy, 25, std::nullopt, StrandAdvice::Skip},
                        {&n87, 60, std::nullopt, StrandAdvice::Give},
                        {&lossy, 60, 90.0, StrandAdvice::Give},
                        {&n87, 25, std::nullopt, StrandAdvice::Give}};
  const auto wires = Wires();
  for (const auto& [mode, fields] :
       {std::pair{std::uint8_t{1}, kForwardFields}, std::pair{std::uint8_t{3}, kFlybackFields},
        std::pair{std::uint8_t{21}, kTappedFields}}) {
    const DesignInput design = Design(mode, fields);
    PreparedWindings kept = PrepareWindings(design, wires);
    for (const Step& s : steps) {
      const AnalysisResult fresh = Analyse(design, *s.material, std::nullopt, wires, s.ambientC,
                                           s.coreTemperatureC, s.strands);
      const AnalysisResult again = Analyse(design, kept, *s.material, std::nullopt, wires,
                                           s.ambientC, s.coreTemperatureC, s.strands);
      const std::string where = std::to_string(mode) + ", " + s.material->name + " at " +
                                std::to_string(s.ambientC) + " °C";
      EXPECT_EQ(again.totalLossW, fresh.totalLossW) << where;
      EXPECT_EQ(again.coreLossW, fresh.coreLossW) << where;
      EXPECT_EQ(again.primary.racOhm, fresh.primary.racOhm) << where;
      EXPECT_EQ(again.secondary.racOhm, fresh.secondary.racOhm) << where;
      EXPECT_EQ(again.coreTemperatureC, fresh.coreTemperatureC) << where;
      EXPECT_EQ(again.primary.strands.has_value(), fresh.primary.strands.has_value()) << where;
      EXPECT_EQ(again.verdict, fresh.verdict) << where;
    }
  }
}

// The strand suggestions added to an analysis without them give what an analysis with them
// gives: the same strands and wire for each winding, at a settled and at a given temperature.
TEST(Analysis, StrandSuggestionsAddedLaterAreThoseOfAnAnalysisWithThem) {
  const Material n87 = N87();
  const auto wires = Wires();
  const auto same = [](const WindingFigures& a, const WindingFigures& b) {
    if (a.strands.has_value() != b.strands.has_value()) return false;
    return !a.strands || (a.strands->strands == b.strands->strands &&
                          a.strands->wire.nominalM == b.strands->wire.nominalM &&
                          a.strands->racOhm == b.strands->racOhm);
  };
  int suggested = 0;
  for (const auto& [mode, fields] :
       {std::pair{std::uint8_t{1}, kForwardFields}, std::pair{std::uint8_t{3}, kFlybackFields},
        std::pair{std::uint8_t{21}, kTappedFields}}) {
    const DesignInput design = Design(mode, fields);
    for (const std::optional<double> coreC : {std::optional<double>{}, std::optional{90.0}}) {
      SCOPED_TRACE(testing::Message() << "mode " << int{mode} << (coreC ? " at 90 °C" : ""));
      PreparedWindings windings = PrepareWindings(design, wires);
      AnalysisResult later =
          Analyse(design, windings, n87, std::nullopt, wires, 25, coreC, StrandAdvice::Skip);
      AddStrandSuggestions(design, windings, wires, later);
      const AnalysisResult given =
          Analyse(design, n87, std::nullopt, wires, 25, coreC, StrandAdvice::Give);
      EXPECT_TRUE(same(later.primary, given.primary));
      EXPECT_TRUE(same(later.secondary, given.secondary));
      suggested += given.primary.strands.has_value() + given.secondary.strands.has_value();
    }
  }
  EXPECT_GT(suggested, 0);  // the comparison saw some suggestions
}

namespace {

// The closer floor of the prepared windings: under the copper loss at every core temperature
// of its span, equal to it (to the rounding) at the span's hottest, never under the simpler
// floor.
TEST(Analysis, CopperFloorOfPreparedWindings) {
  struct Case {
    std::uint8_t mode;
    const std::array<std::string, 14>& fields;
  };
  const Case cases[] = {{1, kForwardFields}, {24, kTappedFields}, {3, kFlybackFields}};
  constexpr double kAmbientC = 25;
  const auto wires = Wires();
  for (const Case& c : cases) {
    const DesignInput d = Design(c.mode, c.fields);
    const PreparedWindings windings = PrepareWindings(d, wires);
    for (double hottest : {25.0, 60.0, 140.0}) {
      SCOPED_TRACE(testing::Message() << "mode " << int{c.mode} << " up to " << hottest);
      const CopperFloor floor(d, windings, hottest);
      for (double coolest : {kAmbientC, 40.0}) {
        if (coolest > hottest) continue;
        EXPECT_GE(floor.AtLeastW(coolest), CopperLossFloorW(d, wires, coolest, hottest));
        for (double t = coolest; t <= hottest; t += 5) {
          const double copper = Analyse(d, N87(), std::nullopt, wires, kAmbientC, t).copperLossW;
          EXPECT_LE(floor.AtLeastW(coolest), copper) << t;
        }
      }
      const double atHottest =
          Analyse(d, N87(), std::nullopt, wires, kAmbientC, hottest).copperLossW;
      EXPECT_NEAR(floor.AtLeastW(hottest), atHottest, 1e-8 * atHottest);
    }
  }
}

}  // namespace

#include "analysis.h"

#include <gtest/gtest.h>

#include <cmath>

#include "run_support.h"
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

LossMaterial N87() {
  LossMaterial m;
  m.name = "N87";
  m.bsat25T = 0.4952;
  m.bsat100T = 0.3898;
  m.igse = IgseFit{0.79822, 1.3453, 2.5752, 25000, 500000};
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
  EXPECT_NEAR(r.coreTemperatureC, 25 + r.temperatureRiseK, 1e-9);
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

// A 1.13 mm secondary at 172 kHz is over six skin depths thick: strands of a thinner wire
// carry the same current with less AC loss. A 0.44 mm primary gets no suggestion when it
// is below two skin depths.
TEST(Analysis, StrandsForAThickWire) {
  const AnalysisResult r = Analyse(Design(24, kTappedFields), N87(), std::nullopt, Wires(), 25);
  ASSERT_TRUE(r.secondary.strands);
  EXPECT_LE(r.secondary.strands->wire.nominalM, 2 * r.skinDepthM);
  EXPECT_LT(r.secondary.strands->racOhm, r.secondary.racOhm);
  const double copper = 3 * std::pow(r.secondary.diameterM, 2);
  // About the same copper: not less, and not so much more that the bunch wins by copper.
  const double bunch =
      r.secondary.strands->strands * std::pow(r.secondary.strands->wire.nominalM, 2);
  EXPECT_GE(bunch, copper * (1 - 1e-9));
  EXPECT_LE(bunch, copper * 1.25);
  if (r.primary.diameterM <= 2 * r.skinDepthM) {
    EXPECT_FALSE(r.primary.strands);
  }
}

TEST(Analysis, Verdicts) {
  const DesignInput flyback = Design(3, kFlybackFields);
  EXPECT_EQ(Analyse(flyback, N87(), std::nullopt, Wires(), 25).verdict, Verdict::Ok);

  // The same design too hot: a warm enclosure pushes the core past 100 °C.
  const AnalysisResult warm = Analyse(flyback, N87(), std::nullopt, Wires(), 90);
  EXPECT_GT(warm.coreTemperatureC, kHotCoreC);
  EXPECT_EQ(warm.verdict, Verdict::Hot);

  // A material that saturates at the swing, once warm (Bsat falls with temperature).
  LossMaterial weak = N87();
  weak.bsat25T = 0.12;
  weak.bsat100T = 0.08;
  EXPECT_EQ(Analyse(flyback, weak, std::nullopt, Wires(), 25).verdict, Verdict::Saturates);

  // Loss that grows faster with temperature than the core sheds it: a runaway, hot.
  LossMaterial runaway;
  runaway.name = "runaway";
  runaway.steinmetz = {{1, 1e7, 1, 1.3, 2.5, 1, 0, 0.01}};
  const AnalysisResult r = Analyse(flyback, runaway, std::nullopt, Wires(), 25);
  EXPECT_TRUE(r.thermalRunaway);
  EXPECT_EQ(r.verdict, Verdict::Hot);
}

TEST(Analysis, SaturationAtTemperature) {
  const LossMaterial m = N87();
  EXPECT_NEAR(*SaturationAt(m, 25), 0.4952, 1e-12);
  EXPECT_NEAR(*SaturationAt(m, 62.5), (0.4952 + 0.3898) / 2, 1e-12);
  LossMaterial only100;
  only100.bsat100T = 0.35;
  EXPECT_NEAR(*SaturationAt(only100, 25), 0.35, 1e-12);
  EXPECT_FALSE(SaturationAt(LossMaterial{}, 25));
}

}  // namespace

#include "core_loss.h"

#include <gtest/gtest.h>

#include <cmath>

#include "run_support.h"

namespace {

// TDK N87 as MagNet fits it (iGSE, ΔB peak to peak, SI units).
constexpr double kKi = 0.79822;
constexpr double kAlpha = 1.3453;
constexpr double kBeta = 2.5752;

Material N87() {
  Material m;
  m.name = "N87";
  m.igse = IgseCoefficients{kKi, kAlpha, kBeta};
  m.fMinHz = 25000;
  m.fMaxHz = 500000;
  return m;
}

// For equal rise and fall (t₁ = t₂ = T/2) the iGSE has the closed form
// Pv = kᵢ · 2^α · f^α · ΔB^β.
TEST(CoreLoss, EqualRiseAndFallGiveTheClosedForm) {
  struct Case {
    double ki, alpha, beta, frequencyHz, swingT;
  };
  const Case cases[] = {
      {kKi, kAlpha, kBeta, 100e3, 0.2},
      {0.42941, 1.3697, 2.4634, 25e3, 0.05},
      {2.0, 1.8, 2.9, 500e3, 0.4},
  };
  for (const Case& c : cases) {
    const double half = 0.5 / c.frequencyHz;
    const FluxWaveform flux{c.swingT, half, half, c.swingT};
    const double closed =
        c.ki * std::pow(2, c.alpha) * std::pow(c.frequencyHz, c.alpha) * std::pow(c.swingT, c.beta);
    EXPECT_NEAR(IgseLossDensity(c.ki, c.alpha, c.beta, flux), closed, closed * 1e-12)
        << c.frequencyHz << " Hz, " << c.swingT << " T";
  }
}

// Hand calculations with N87 from the report tests' designs, through the run and the
// flux the timing implies:
//  forward: t₁ = 4 µs, t₂ = 11/9 · 4 µs, ΔB = 0.2 T, Ve = 1 cm² · 8 cm = 8 cm³:
//    Pv = 0.79822 · 0.2^1.2299 · ((0.2/4e-6)^1.3453 · 4e-6 + (0.2/4.8889e-6)^1.3453 ·
//    4.8889e-6) / 8.8889e-6 = 201 113 W/m³, 1.6089 W;
//  flyback: t₁ = 4/3 µs, t₂ = t₁ · 300/(482.5 − 300) = 2.19178 µs, ΔB = 0.1 T:
//    Pv = 118 513 W/m³.
TEST(CoreLoss, HandCalculationForAForwardAndAFlybackDesign) {
  struct Case {
    const char* name;
    std::uint8_t mode;
    const std::array<std::string, 14>& fields;
    double pv;
  };
  const Case cases[] = {{"forward", 1, kForwardFields, 201113.105},
                        {"flyback", 3, kFlybackFields, 118513.327}};
  for (const Case& c : cases) {
    const DesignReading reading = RunDesign(kECore, c.mode, c.fields).Read();
    ASSERT_TRUE(reading.design) << c.name << ": " << reading.refusal;
    const DesignInput& d = *reading.design;
    const Topology topology = c.mode == 3 ? Topology::Flyback : Topology::SingleEndedForward;
    const FluxWaveform flux = FluxFor(topology, d.pulseS, d.pauseS, d.inductionSwingT);
    EXPECT_NEAR(IgseLossDensity(kKi, kAlpha, kBeta, flux), c.pv, c.pv * 1e-8) << c.name;
  }
}

// The catalogue lists, for every material with an iGSE fit, the Steinmetz k that gives the
// same sine loss (its column steinmetz_k_from_igse_derived); the conversion must invert it.
TEST(CoreLoss, IgseKiFromSteinmetzInvertsTheCatalogueConversion) {
  struct Case {
    const char* material;
    double ki, alpha, beta, k;
  };
  const Case cases[] = {
      {"N27", 0.42941, 1.3697, 2.4634, 6.5257},
      {"N87", 0.79822, 1.3453, 2.5752, 12.826},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(IgseKiFromSteinmetz(c.k, c.alpha, c.beta), c.ki, c.ki * 2e-4) << c.material;
  }
}

// For a sine the Steinmetz form and the iGSE with the derived kᵢ must agree; a sine is not
// piecewise linear, so compare the exact integral for α = 2, where ⟨|cos|²⟩ = 1/2.
TEST(CoreLoss, DerivedKiGivesTheSteinmetzLossOfASineForAlphaTwo) {
  const double k = 3, alpha = 2, beta = 2.5, f = 50e3, peak = 0.1;
  const double ki = IgseKiFromSteinmetz(k, alpha, beta);
  // (1/T)∫ kᵢ |dB/dt|² ΔB^(β−2) dt with B = B̂ sin ωt: |dB/dt|² averages ω²B̂²/2.
  const double omega = 2 * M_PI * f;
  const double igse = ki * omega * omega * peak * peak / 2 * std::pow(2 * peak, beta - alpha);
  const double steinmetz = k * std::pow(f, alpha) * std::pow(peak, beta);
  EXPECT_NEAR(igse, steinmetz, steinmetz * 1e-12);
}

TEST(CoreLoss, ModelChoice) {
  Material m = N87();
  EXPECT_EQ(ChooseLossModel(m, 100e3, 0.1, 25).name, "igse");
  EXPECT_TRUE(ChooseLossModel(m, 100e3, 0.1, 25).inRange);
  EXPECT_FALSE(ChooseLossModel(m, 1e6, 0.1, 25).inRange);

  // Steinmetz ranges come before the iGSE fit (they carry the temperature): the range that
  // holds the frequency, its temperature factor applied, the nearest range outside them all.
  m.steinmetz = {{1, 100e3, 10, 1.2, 2.6, 0.01, 1e-4, 1e-6},
                 {100e3, 300e3, 8, 1.8, 2.6, 0.02, 2e-4, 1e-6}};
  const LossModel low = ChooseLossModel(m, 50e3, 0.1, 100);
  EXPECT_EQ(low.name, "steinmetz");
  EXPECT_DOUBLE_EQ(low.alpha, 1.2);
  const double factor = 0.01 - 1e-4 * 100 + 1e-6 * 100 * 100;
  EXPECT_NEAR(low.ki, IgseKiFromSteinmetz(10 * factor, 1.2, 2.6), 1e-12);
  EXPECT_TRUE(low.inRange);
  const LossModel high = ChooseLossModel(m, 1e6, 0.1, 25);
  EXPECT_DOUBLE_EQ(high.alpha, 1.8);
  EXPECT_FALSE(high.inRange);

  // The makers' curves come first; a sine at a node gives the node's loss back through kᵢ.
  const double lossAtNode = 2e5;
  m.lossCurves = {
      {25,
       {{std::log(50e3), {std::log(0.05), std::log(0.2)}, {std::log(2e4), std::log(6e5)}},
        {std::log(200e3),
         {std::log(0.05), std::log(0.2)},
         {std::log(1e5), std::log(lossAtNode)}}}}};
  const LossModel curves = ChooseLossModel(m, 200e3, 0.2, 25);
  EXPECT_EQ(curves.name, "curves");
  const double k = curves.ki * std::pow(2 * M_PI, curves.alpha) *
                   std::pow(2.0, curves.beta - curves.alpha) * std::tgamma((curves.alpha + 1) / 2) /
                   (std::sqrt(M_PI) * std::tgamma(curves.alpha / 2 + 1));
  EXPECT_NEAR(k * std::pow(200e3, curves.alpha) * std::pow(0.2, curves.beta), lossAtNode,
              lossAtNode * 1e-9);
  EXPECT_FALSE(ChooseLossModel(m, 400e3, 0.1, 25).inRange);  // beyond the frequencies
  EXPECT_FALSE(ChooseLossModel(m, 100e3, 0.3, 25).inRange);  // beyond the flux
  EXPECT_FALSE(ChooseLossModel(m, 100e3, 0.1, 60).inRange);  // beyond the temperatures
  EXPECT_TRUE(ChooseLossModel(m, 100e3, 0.1, 25).inRange);

  m.lossCurves.clear();
  m.steinmetz.clear();
  m.igse.reset();
  EXPECT_FALSE(ChooseLossModel(m, 100e3, 0.1, 25).Known());
  EXPECT_TRUE(LossDataSource(m).empty());
}

}  // namespace

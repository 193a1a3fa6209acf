#include "copper.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// δ = √(ρ/(π f μ0)): 1.7241e-8 Ω·m at 20 °C and 100 kHz give 0.209 mm, the textbook
// "about 0.21 mm"; it goes as 1/√f and grows with the resistivity when the copper warms.
TEST(Copper, SkinDepth) {
  EXPECT_NEAR(SkinDepth(100e3, 20) * 1e3, 0.2090, 0.0005);
  EXPECT_NEAR(SkinDepth(25e3, 20), 2 * SkinDepth(100e3, 20), 1e-12);
  EXPECT_NEAR(SkinDepth(100e3, 100) / SkinDepth(100e3, 20), std::sqrt(1 + 0.00393 * 80), 1e-12);
}

TEST(Copper, DcResistanceOfStrandsAndTemperature) {
  // 1 m of 1 mm copper at 20 °C: ρ / (π/4 · 1 mm²) = 21.95 mΩ; two strands halve it.
  EXPECT_NEAR(DcResistance(1, 1e-3, 1, 20), 0.021952, 1e-6);
  EXPECT_NEAR(DcResistance(1, 1e-3, 2, 20), 0.021952 / 2, 1e-6);
  EXPECT_NEAR(DcResistance(1, 1e-3, 1, 100) / DcResistance(1, 1e-3, 1, 20), 1.3144, 1e-4);
}

// Dowell's factor: 1 at low frequency for any number of layers, the hand value at Δ = 1,
// the growth with the layers, and no step where the closed form takes over from its series.
TEST(Copper, DowellFactor) {
  for (const int layers : {1, 3, 10}) {
    for (const double delta : {1e-4, 1e-3, 1e-2}) {
      EXPECT_NEAR(DowellFactor(delta, layers), 1, 1e-6) << layers << " layers, Δ " << delta;
    }
  }
  // m = 1, Δ = 1: (sinh 2 + sin 2)/(cosh 2 − cos 2) = 4.536157/4.178343 = 1.085636.
  EXPECT_NEAR(DowellFactor(1, 1), 1.085636, 1e-6);
  // m = 2 adds 2 · (sinh 1 − sin 1)/(cosh 1 + cos 1) = 2 · 0.333730/2.083383 = 0.320373.
  EXPECT_NEAR(DowellFactor(1, 2), 1.085636 + 0.320373, 1e-6);
  // Thick conductors: Fr → Δ · (1 + 2(m²−1)/3).
  EXPECT_NEAR(DowellFactor(30, 3), 30 * (1 + 16.0 / 3), 1e-9);
  for (const int layers : {1, 5}) {
    EXPECT_NEAR(DowellFactor(0.0499999, layers), DowellFactor(0.0500001, layers), 1e-9);
  }
}

// A round wire at its own diameter as pitch is the square of equal area, fully packed:
// Δ = (π/4)^(3/4) · d/δ.
TEST(Copper, RoundWireDelta) {
  EXPECT_NEAR(RoundWireDelta(1e-3, 1e-3, 0.5e-3), 2 * std::pow(M_PI / 4, 0.75), 1e-12);
  EXPECT_NEAR(RoundWireDelta(1e-3, 4e-3, 0.5e-3), std::pow(M_PI / 4, 0.75), 1e-12);
}

}  // namespace

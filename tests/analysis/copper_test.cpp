#include "copper.h"

#include <gtest/gtest.h>

#include <cmath>

#include "harmonics.h"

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

namespace {

constexpr double kPeriod = 10e-6;

// A sine of RMS value `rms` drawn as many straight pieces.
CurrentWaveform Sine(double rms, int pieces) {
  CurrentWaveform w{kPeriod, {}};
  const double peak = rms * std::sqrt(2.0);
  for (int k = 0; k < pieces; ++k) {
    const double t0 = kPeriod * k / pieces;
    const double t1 = kPeriod * (k + 1) / pieces;
    w.pieces.push_back({t0, t1, peak * std::sin(2 * M_PI * t0 / kPeriod),
                        peak * std::sin(2 * M_PI * t1 / kPeriod)});
  }
  return w;
}

// Fourier series of the waveforms the topologies make, against their textbook series:
// a pulse of height I and duty D has Iₙ = √2 · I · |sin(nπD)| / (nπ); a square wave ±I has
// 2√2 · I / (nπ) at odd n and nothing at even n; a sawtooth rising 0 → I over the period has
// Iₙ = I / (√2 · nπ). Parseval: DC² + ΣIₙ² tends to the RMS value squared.
TEST(Harmonics, SeriesOfTheTopologiesWaveforms) {
  const double i = 2;
  struct Case {
    const char* name;
    CurrentWaveform waveform;
    double (*harmonic)(double i, int n);
  };
  const Case cases[] = {
      {"pulse D = 0.3",
       {kPeriod, {{0, 0.3 * kPeriod, i, i}}},
       [](double i, int n) {
         return std::sqrt(2.0) * i * std::abs(std::sin(n * M_PI * 0.3)) / (n * M_PI);
       }},
      {"square wave",
       {kPeriod, {{0, kPeriod / 2, i, i}, {kPeriod / 2, kPeriod, -i, -i}}},
       [](double i, int n) { return n % 2 ? 2 * std::sqrt(2.0) * i / (n * M_PI) : 0.0; }},
      {"sawtooth",
       {kPeriod, {{0, kPeriod, 0, i}}},
       [](double i, int n) { return i / (std::sqrt(2.0) * n * M_PI); }},
  };
  constexpr int kCount = 256;
  for (const Case& c : cases) {
    const std::vector<double> squares = HarmonicSquares(c.waveform, kCount);
    for (const int n : {1, 2, 3, 7, 64, 255}) {
      const double expected = c.harmonic(i, n);
      EXPECT_NEAR(std::sqrt(squares[n - 1]), expected, 1e-9 * i) << c.name << ", n = " << n;
      EXPECT_NEAR(HarmonicRmsA(c.waveform, n), expected, 1e-9 * i) << c.name << ", n = " << n;
    }
    double parseval = std::pow(c.waveform.MeanA(), 2);
    for (const double s : squares) parseval += s;
    EXPECT_NEAR(parseval, std::pow(c.waveform.RmsA(), 2), 0.01 * std::pow(c.waveform.RmsA(), 2))
        << c.name;
  }
}

// A sine is one harmonic: its factor is Dowell's at the switching frequency, whether given as
// one harmonic or drawn as a waveform of many pieces. A square wave of the same RMS value
// loses more than its fundamental alone would (its harmonics see a larger Δ), and a pulse's DC
// part loses at Rdc only.
TEST(Harmonics, AcFactorOfASineASquareWaveAndAPulse) {
  for (const int layers : {1, 2, 5}) {
    for (const double delta : {0.3, 1.0, 2.5, 8.0}) {
      const double dowell = DowellFactor(delta, layers);
      // One harmonic: Dowell itself, to 0.1 % where the linear form takes over (Δ ≥ 8).
      EXPECT_NEAR(HarmonicAcFactor(HarmonicSeries{1, {1.0}, {1.0}, {1.0}}, delta, layers), dowell,
                  1e-3 * dowell);
      const CurrentWaveform sine = Sine(1, 512);
      EXPECT_NEAR(HarmonicAcFactor(SeriesOf(sine, 256), delta, layers), dowell, 1e-3 * dowell)
          << layers << " layers, Δ " << delta;
      const CurrentWaveform square{kPeriod,
                                   {{0, kPeriod / 2, 1, 1}, {kPeriod / 2, kPeriod, -1, -1}}};
      EXPECT_GT(HarmonicAcFactor(SeriesOf(square, 256), delta, layers), dowell)
          << layers << " layers, Δ " << delta;
    }
  }
  // Thin wire: the harmonics barely add, and the DC part of a pulse of duty 0.8 adds nothing.
  const CurrentWaveform pulse{kPeriod, {{0, 0.8 * kPeriod, 1, 1}}};
  EXPECT_NEAR(HarmonicAcFactor(SeriesOf(pulse, 256), 1e-3, 1), 1, 1e-6);
}

}  // namespace

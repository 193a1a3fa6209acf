#include "harmonics.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

double CurrentWaveform::MeanA() const {
  double area = 0;
  for (const CurrentPiece& p : pieces) area += (p.fromA + p.toA) / 2 * (p.endS - p.startS);
  return area / periodS;
}

double CurrentWaveform::RmsA() const {
  // ∫ i² over a straight piece: (t₁ − t₀) · (i₀² + i₀·i₁ + i₁²) / 3.
  double square = 0;
  for (const CurrentPiece& p : pieces) {
    square += (p.endS - p.startS) * (p.fromA * p.fromA + p.fromA * p.toA + p.toA * p.toA) / 3;
  }
  return std::sqrt(square / periodS);
}

double HarmonicRmsA(const CurrentWaveform& waveform, int n) {
  using namespace std::complex_literals;
  const double omega = 2 * std::numbers::pi * n / waveform.periodS;
  std::complex<double> integral = 0;
  for (const CurrentPiece& p : waveform.pieces) {
    const double length = p.endS - p.startS;
    if (length <= 0) continue;
    const double slope = (p.toA - p.fromA) / length;
    const std::complex<double> f0 = std::polar(1.0, -omega * p.startS);
    const std::complex<double> f1 = std::polar(1.0, -omega * p.endS);
    integral += p.fromA * (f1 - f0) * (1i / omega) +
                slope * (length * f1 * (1i / omega) + (f1 - f0) / (omega * omega));
  }
  return std::abs(2 / waveform.periodS * integral) / std::numbers::sqrt2;
}

std::vector<double> HarmonicSquares(const CurrentWaveform& waveform, int count) {
  using namespace std::complex_literals;
  const double omega = 2 * std::numbers::pi / waveform.periodS;
  struct Step {
    std::complex<double> f0, f1, step0, step1;  // e^(−jnωt) at n and their factors for n + 1
    double from, slope, length;
  };
  std::vector<Step> steps;
  for (const CurrentPiece& p : waveform.pieces) {
    const double length = p.endS - p.startS;
    if (length <= 0) continue;
    const auto e0 = std::polar(1.0, -omega * p.startS);
    const auto e1 = std::polar(1.0, -omega * p.endS);
    steps.push_back({e0, e1, e0, e1, p.fromA, (p.toA - p.fromA) / length, length});
  }
  std::vector<double> squares(static_cast<std::size_t>(std::max(count, 0)));
  for (int n = 1; n <= count; ++n) {
    const double w = omega * n;
    std::complex<double> integral = 0;
    for (Step& s : steps) {
      integral += s.from * (s.f1 - s.f0) * (1i / w) +
                  s.slope * (s.length * s.f1 * (1i / w) + (s.f1 - s.f0) / (w * w));
      s.f0 *= s.step0;
      s.f1 *= s.step1;
    }
    squares[static_cast<std::size_t>(n - 1)] = std::norm(2 / waveform.periodS * integral) / 2;
  }
  return squares;
}

HarmonicSeries SeriesOf(const CurrentWaveform& waveform, int count) {
  HarmonicSeries s;
  s.rmsA = waveform.RmsA();
  s.squares = HarmonicSquares(waveform, count);
  const std::size_t size = s.squares.size();
  s.fromOn.assign(size, 0);
  s.fromOnRoot.assign(size, 0);
  if (size == 0) return s;
  double c = 0;
  for (std::size_t i = size / 2; i < size; ++i) {
    const double n = static_cast<double>(i + 1);
    c += n * n * s.squares[i];
  }
  c /= static_cast<double>(size - size / 2);
  const double beyond = static_cast<double>(size) + 0.5;
  double sum = c / beyond;
  double rootSum = 2 * c / std::sqrt(beyond);
  for (std::size_t i = size; i-- > 0;) {
    sum += s.squares[i];
    rootSum += s.squares[i] * std::sqrt(static_cast<double>(i + 1));
    s.fromOn[i] = sum;
    s.fromOnRoot[i] = rootSum;
  }
  return s;
}

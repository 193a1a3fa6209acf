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
  const double omega = 2 * std::numbers::pi / waveform.periodS;
  // The phasors e^(−jnωt) at a piece's ends as real and imaginary parts, each with its factor
  // for n + 1; the complex products written out as std::complex forms them, so the figures are
  // the same to the bit, without its checks for infinities on every product.
  struct Step {
    double re0, im0, re1, im1;                  // e^(−jnωt₀), e^(−jnωt₁) at n
    double stepRe0, stepIm0, stepRe1, stepIm1;  // their factors for n + 1
    double from, slope, length;
  };
  constexpr std::size_t kFewPieces = 8;  // the topologies' waveforms have one or two
  Step few[kFewPieces];
  std::vector<Step> many;
  Step* steps = few;
  std::size_t pieces = 0;
  if (waveform.pieces.size() > kFewPieces) {
    many.resize(waveform.pieces.size());
    steps = many.data();
  }
  for (const CurrentPiece& p : waveform.pieces) {
    const double length = p.endS - p.startS;
    if (length <= 0) continue;
    const auto e0 = std::polar(1.0, -omega * p.startS);
    const auto e1 = std::polar(1.0, -omega * p.endS);
    steps[pieces++] = {e0.real(), e0.imag(), e1.real(), e1.imag(), e0.real(),
                       e0.imag(), e1.real(), e1.imag(), p.fromA,   (p.toA - p.fromA) / length,
                       length};
  }
  std::vector<double> squares(static_cast<std::size_t>(std::max(count, 0)));
  const double scale = 2 / waveform.periodS;
  for (int n = 1; n <= count; ++n) {
    const double w = omega * n;
    // 1i / w is (0/w, 1/w); z · (0 + j·b) = (x·0 − y·b, x·b + y·0) = (−y·b, x·b).
    const double b = 1 / w;
    const double ww = w * w;
    double re = 0;
    double im = 0;
    for (std::size_t k = 0; k < pieces; ++k) {
      Step& s = steps[k];
      const double dRe = s.re1 - s.re0;
      const double dIm = s.im1 - s.im0;
      // from · (f₁ − f₀) · (j/w)
      const double aRe = s.from * dRe;
      const double aIm = s.from * dIm;
      const double firstRe = -(aIm * b);
      const double firstIm = aRe * b;
      // length · f₁ · (j/w) + (f₁ − f₀)/w²
      const double lRe = s.length * s.re1;
      const double lIm = s.length * s.im1;
      const double innerRe = -(lIm * b) + dRe / ww;
      const double innerIm = lRe * b + dIm / ww;
      re += firstRe + s.slope * innerRe;
      im += firstIm + s.slope * innerIm;
      // f *= step
      const double re0 = s.re0 * s.stepRe0 - s.im0 * s.stepIm0;
      const double im0 = s.re0 * s.stepIm0 + s.im0 * s.stepRe0;
      const double re1 = s.re1 * s.stepRe1 - s.im1 * s.stepIm1;
      const double im1 = s.re1 * s.stepIm1 + s.im1 * s.stepRe1;
      s.re0 = re0;
      s.im0 = im0;
      s.re1 = re1;
      s.im1 = im1;
    }
    const double cRe = scale * re;
    const double cIm = scale * im;
    squares[static_cast<std::size_t>(n - 1)] = (cRe * cRe + cIm * cIm) / 2;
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

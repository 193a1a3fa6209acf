#include "design_limits.h"

#include <charconv>
#include <cmath>

namespace {

constexpr int kShownDigits = 6;
// "-d.ddddde-308": sign, the digits, point, exponent; every double fits.
constexpr std::size_t kLongestFigureText = 1 + kShownDigits + 1 + 5;

}  // namespace

std::string FigureText(double value) {
  char text[kLongestFigureText];
  const auto [end, error] =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, kShownDigits);
  if (error != std::errc()) return "?";
  return std::string(text, end);
}

std::optional<std::string> AmbientRefusal(double ambientC) {
  if (ambientC >= kAbsoluteZeroC && ambientC <= kCopperFreezingC) return std::nullopt;
  return "the ambient temperature " + FigureText(ambientC) +
         " °C is none a transformer can stand in (" + FigureText(kAbsoluteZeroC) + " to " +
         FigureText(kCopperFreezingC) + " °C)";
}

std::optional<std::string> BeyondLimit(const char* figure, double value, double least,
                                       double most) {
  if (value >= least && value <= most) return std::nullopt;
  return std::string(figure) + " " + FigureText(value) + ", not " + FigureText(least) + " to " +
         FigureText(most);
}

/*
 * Turns figures into short text and builds the refusals for values outside their bounds. The two
 * temperature checks share one helper, while BeyondLimit takes a named figure with its own bounds
 * and unit; a nullopt from them means the value is accepted.
 */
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
  // to_chars writes no terminator, so the end pointer sets the length. The longest form without an
  // exponent, such as -0.000123457, takes 12 characters and fits as well.
  const auto [end, error] =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, kShownDigits);
  if (error != std::errc()) return "?";
  return std::string(text, end);
}

namespace {

std::optional<std::string> TemperatureRefusal(const char* what, double celsius, double lowest,
                                              double highest) {
  // Both bounds are accepted, so 150 °C passes as ambient. NaN fails these comparisons and falls
  // through to the refusal; a test for being outside would let it pass.
  if (celsius >= lowest && celsius <= highest) return std::nullopt;
  return std::string("the ") + what + " " + FigureText(celsius) +
         " °C is outside the range the estimate is made for (" + FigureText(lowest) + " to " +
         FigureText(highest) + " °C)";
}

}  // namespace

std::optional<std::string> AmbientRefusal(double ambientC) {
  return TemperatureRefusal("ambient temperature", ambientC, kLowestAmbientC, kHighestAmbientC);
}

std::optional<std::string> CoreTemperatureRefusal(double coreC) {
  return TemperatureRefusal("core temperature", coreC, kLowestCoreC, kHighestCoreC);
}

std::optional<std::string> BeyondLimit(const char* figure, std::string_view unit, double value,
                                       double least, double most) {
  if (value >= least && value <= most) return std::nullopt;
  const std::string inUnit = unit.empty() ? std::string() : " " + std::string(unit);
  return std::string(figure) + " " + FigureText(value) + inUnit + ", not " + FigureText(least) +
         " to " + FigureText(most) + inUnit;
}

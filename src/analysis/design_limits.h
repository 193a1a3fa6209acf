#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a transformer of a switch-mode supply can have. A figure past these is a typing slip
// or an overflowed calculation, and an estimate made from it would be noise (negative or
// NaN losses, counts that do not fit an integer): it is refused, naming the figure.

// ITS-90: nothing is colder than absolute zero; above copper's freezing point there is no
// winding left to estimate.
inline constexpr double kAbsoluteZeroC = -273.15;
inline constexpr double kCopperFreezingC = 1084.62;

// Far past the largest power transformers wound on ferrite, powder or tape cores: a
// hundred kiloamperes, a hundred thousand turns or strands (litz wire runs to thousands),
// a core a metre across.
inline constexpr double kMostCurrentA = 1e5;
inline constexpr double kMostTurns = 1e5;
inline constexpr double kMostStrands = 1e5;
inline constexpr double kLargestCoreM = 1;

// The temperatures the estimate is made for, the same in the windows and in vusko2-report:
// the air around a supply from a cold outdoor cabinet to the inside of hot equipment, and a
// core temperature the user fixes (data sheets compare losses at 100 °C) up to well past
// every ferrite's Curie point. Far below them copper's resistance, which falls with the
// temperature along a straight line, would reach zero and below (near −235 °C).
inline constexpr double kLowestAmbientC = -60;
inline constexpr double kHighestAmbientC = 150;
inline constexpr double kLowestCoreC = kLowestAmbientC;
inline constexpr double kHighestCoreC = 400;

// The refusal of an ambient temperature that is NaN or outside kLowestAmbientC to
// kHighestAmbientC, naming the value; nullopt for one the estimate is made for.
std::optional<std::string> AmbientRefusal(double ambientC);

// The same for a fixed core temperature, kLowestCoreC to kHighestCoreC.
std::optional<std::string> CoreTemperatureRefusal(double coreC);

// The maximum core temperature a user may set, °C: the same span as a fixed core temperature.
inline constexpr double kLeastMaxCoreC = kLowestCoreC;
inline constexpr double kMostMaxCoreC = kHighestCoreC;

// The refusal of a figure that is NaN or outside `least` to `most`, naming the figure, its
// value and the bounds, each in the unit when there is one ("primary strands 9e+18, not 1 to
// 100000", "primary current 1e+15 A, not 0 to 100000 A"); nullopt otherwise.
std::optional<std::string> BeyondLimit(const char* figure, std::string_view unit, double value,
                                       double least, double most);

// A value for messages: six significant digits, a point, an exponent for the very large or
// small ("9e+18", "-300", "4.94066e-324"), "nan", "inf".
std::string FigureText(double value);

#pragma once

#include <optional>
#include <string>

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

// The refusal of an ambient temperature that is NaN, infinite, below absolute zero or above
// copper's freezing point, naming the value; nullopt for one a transformer can stand in.
std::optional<std::string> AmbientRefusal(double ambientC);

// The maximum core temperature a user may set, °C: from the coldest ambient the windows offer to
// past any ferrite's Curie point.
inline constexpr double kLeastMaxCoreC = -60;
inline constexpr double kMostMaxCoreC = 400;

// The refusal of a figure that is NaN or outside `least` to `most`, naming the figure, its
// value and the bounds ("primary strands 9e+18, not 1 to 100000"); nullopt otherwise.
std::optional<std::string> BeyondLimit(const char* figure, double value, double least, double most);

// A value for messages: six significant digits, a point, an exponent for the very large or
// small ("9e+18", "-300", "4.94066e-324"), "nan", "inf".
std::string FigureText(double value);

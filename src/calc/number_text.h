#pragma once

#include <string>

// The text of a number in the report: 15 significant digits, trailing zeros dropped,
// fixed notation from 1E-4 up to below 1E15, otherwise scientific with "E".
std::string NumberText(long double value, const std::string& decimalSeparator = ",");

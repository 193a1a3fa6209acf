#pragma once

#include <string>
#include <string_view>

// The text of a number in the report: 15 significant digits, trailing zeros dropped,
// fixed notation from 1E-4 up to below 1E15, otherwise scientific with "E".
std::string NumberText(long double value, const std::string& decimalSeparator = ",");

// The same text added to the end of `text`, which keeps its storage from line to line.
void AppendNumberText(std::string& text, long double value, std::string_view decimalSeparator);

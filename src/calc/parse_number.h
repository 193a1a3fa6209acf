#pragma once

#include <string>

// Reads a field's text as a number: empty text is 0, spaces are left out, "." and ","
// both serve as the decimal separator. Throws CalcError (conversion failure or overflow).
double ParseNumber(const std::string& text);

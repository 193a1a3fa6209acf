#pragma once

#include <string>
#include <string_view>

// Figures outside the report (the loss analysis, the catalogue) as plain decimal text: fixed
// notation, never an exponent, trailing zeros after the separator dropped. The report's own
// numbers follow NumberText instead.
struct Digits {
  enum class Kind { Significant, Decimals };
  Kind kind = Kind::Significant;
  int count = 6;

  static constexpr Digits SignificantFigures(int count) { return {Kind::Significant, count}; }
  static constexpr Digits Decimals(int count) { return {Kind::Decimals, count}; }
};

// "0" for zero, "nan" and "inf" for what is not a finite number.
std::string DecimalText(double value, Digits digits, std::string_view separator = ".");

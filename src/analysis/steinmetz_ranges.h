#pragma once

#include <vector>

#include "catalogue.h"

// A material's Steinmetz ranges taken as one fit over frequency:
//   Pv = k · f^α · B̂^β · (ct0 − ct1·T + ct2·T²)   W/m³ (f in Hz, B̂ peak in T, T in °C),
// with k, α, β and the temperature factor of the range that holds f. Two ranges that meet give
// fits which disagree at the boundary (up to 3× for some ferrites); within ±10 % of the
// boundary frequency (the geometric mean of the one's upper and the other's lower limit), or
// wider where the fits disagree by more than about 3×, ln k + ln(temperature factor), α and β
// pass from the one range to the other along a smoothstep, so the loss is continuous and
// climbs no faster than about f^10 on the way.
struct SteinmetzPoint {
  double lnK = 0;  // ln k including the temperature factor at T
  double alpha = 0;
  double beta = 0;
  bool inRange = false;  // f within the ranges' overall span
};

// `ranges` is not empty and in rising frequency.
SteinmetzPoint SteinmetzAt(const std::vector<SteinmetzRange>& ranges, double frequencyHz,
                           double temperatureC);

// The temperature polynomial ct0 − ct1·T + ct2·T² of the range nearest `frequencyHz`, never below
// zero; 1 without ranges.
double SteinmetzTemperatureFactor(const std::vector<SteinmetzRange>& ranges, double frequencyHz,
                                  double temperatureC);

#pragma once

#include "loss_source.h"

// The sources of loss data, one file each; loss_sources.cpp lists them in order of preference.
const LossSource& MeasuredLoss();
const LossSource& MakerCurvesLoss();
const LossSource& SteinmetzRangesLoss();
const LossSource& IgseFitLoss();

// The fluxes and temperatures a fit of the catalogue holds: the fits follow the makers' loss
// charts (Steinmetz ranges) or the MagNet measurements at 25 °C (iGSE), which run from about
// 25 mT to 300 mT peak, and the makers' loss-against-temperature charts, 25 °C to 120 °C. A
// fit says nothing of its own about where its data were beyond its frequency range.
inline constexpr double kFitLeastPeakT = 0.025;
inline constexpr double kFitMostPeakT = 0.3;
inline constexpr double kSteinmetzLeastC = 25;
inline constexpr double kSteinmetzMostC = 120;
// The iGSE fits come from measurements at 25 °C: they hold within a few kelvin of it.
inline constexpr double kIgseFitC = 25;
inline constexpr double kIgseFitReachK = 5;

// Relative margin on a frequency or flux a search aims at (LossSource::MayCover).
inline constexpr double kAimMargin = 1e-3;

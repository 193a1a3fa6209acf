#pragma once

#include <vector>

#include "advice.h"

// The share two total losses may differ by and still count as equal: the loss models' own
// accuracy (a data sheet's curves scatter by ±25 % from core to core, the fits and their
// temperature terms a few per cent about them), so that no more ferrite is bought for less.
inline constexpr double kLossTieShare = 0.03;

// Best first by `ranking` (advice.h):
//  - Volume: rising effective volume, then total loss;
//  - TotalLoss: repeatedly, of the candidates left, those whose loss is within kLossTieShare of
//    the least left, the smallest core of them first (then the less loss);
//  - Knee: rising sum of the logarithms of volume and loss, each spread over the candidates'
//    span to one; the least sum lies on the front of volume against loss where a step along
//    it gains as much in the one as it costs in the other (the knee), then volume.
// Remaining ties by core, then material name, so the order is the same run after run whatever
// the threads' order.
void Rank(std::vector<Candidate>& candidates, Ranking ranking);

// Marks the Pareto front of core volume against total loss: a candidate is on it unless
// another has no more volume and no more loss, and less of one of them.
void MarkParetoFront(std::vector<Candidate>& candidates);

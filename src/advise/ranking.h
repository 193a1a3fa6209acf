#pragma once

#include <vector>

#include "advice.h"

// Best first by `ranking`; ties by core, then material name, so the order is the same run
// after run whatever the threads' order.
void Rank(std::vector<Candidate>& candidates, Ranking ranking);

// Marks the Pareto front of core volume against total loss: a candidate is on it unless
// another has no more volume and no more loss, and less of one of them (smaller and cooler
// in the window's words: less volume, less loss and so less heat).
void MarkParetoFront(std::vector<Candidate>& candidates);

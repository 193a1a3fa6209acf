#pragma once

#include <QChart>
#include <QLocale>

#include "design_run.h"

// The chart of core, copper and total loss against the primary turns, with the entered
// design and the least total loss marked. Series and axes are named for the tests.
void FillLossChart(QChart& chart, const TurnsSweep& sweep, const QLocale& locale);

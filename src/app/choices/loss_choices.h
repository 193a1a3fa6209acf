#pragma once

// The choices beside a design that the loss window and the adviser share: which loss data the
// figures come from, and the hottest the core may be for the verdict "ok". Each box remembers
// its value in the user's preferences under the key it is given.

#include <QString>

#include "analysis.h"

class QComboBox;
class QDoubleSpinBox;
class QWidget;

QComboBox* NewLossDataBox(QWidget* parent, const QString& preferenceKey);
// The items' texts in the interface's language.
void RetranslateLossDataBox(QComboBox* box);
LossDataChoice LossDataOf(const QComboBox* box);

QDoubleSpinBox* NewMaxCoreTemperatureBox(QWidget* parent, const QString& preferenceKey);

// Both boxes' values, and each remembered when the user changes it.
AnalysisChoices ChoicesOf(const QComboBox* lossData, const QDoubleSpinBox* maxCoreTemperature);

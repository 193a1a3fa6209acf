#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include "analysis.h"

// The rows of the window's table: a figure, its value as the locale writes numbers, its
// unit. Values carry four significant figures, never an exponent.
struct FigureRow {
  QString name;
  QString value;
  QString unit;
};

QList<FigureRow> FigureRows(const AnalysisResult& result, const QLocale& locale);

// A number with `digits` significant figures in fixed notation, the locale's separator.
QString Significant(double value, const QLocale& locale, int digits = 4);

// The verdict in words for the window's status line.
QString VerdictText(Verdict verdict);

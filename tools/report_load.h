#pragma once

#include <QString>
#include <string>

#include "settings_file.h"

// A settings file as vusko2-report loads it: as the program loads its own at start, with the
// same limit on its size.
LoadResult LoadReportFile(const QString& file, SettingsValues& values);

// Why a load stopped, as the tool prints it: a code line that does not convert in the
// platform's words, as the calculation's conversion failures are; the other failures as the
// window tells them.
std::string LoadFailureText(const LoadFailure& failure);

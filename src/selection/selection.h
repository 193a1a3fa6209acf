#pragma once

#include <cstdint>
#include <string>

#include "converter_modes.h"
#include "core_kinds.h"

// The selection codes' stepping rules and what the window shows for them. Plain functions,
// no window, so that the window's refresh, the report tool and the tests share them; the
// codes' tables are in converter_modes.h and core_kinds.h.

// Click on a core picture: 1 -> 2 -> 3 -> 1; any other value grows by one (8-bit).
std::uint8_t StepCoreKind(std::uint8_t coreKind);

// Click on the schematic or the mode name: 1 -> 21 -> 22 -> 23 -> 24 -> 3 -> 1;
// values out of range step by the same rules (8-bit).
std::uint8_t StepConverterMode(std::uint8_t converterMode);

// Caption of Label16: the mode's name, or "не введен" for a mode out of range.
std::string ModeName(std::uint8_t converterMode, Language language = Language::Russian);

// Whether the spike-voltage field Edit13 and its caption Label13 are shown; hidden for a
// mode out of range.
bool ShowsSpikeVoltage(std::uint8_t converterMode);

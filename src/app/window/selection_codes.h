#pragma once

#include <cstdint>

#include "calc_state.h"

// State that lives for the whole run of the program, outside the window: the two selection
// codes and the calculation's record. All handlers run on the one user-interface thread.

// 1 ring, 2 E-shaped, 3 U-shaped; any other byte is out of range.
extern std::uint8_t CoreKind;
// 1 single-ended forward, 21 to 24 double-ended forward, 3 flyback; any other byte is out
// of range.
extern std::uint8_t ConverterMode;
// Zero at start, never reset: a calculation run leaves its values here for the next one.
extern CalcState ProgramCalcState;

/*
 * Defines the program-wide selection, starting as a ring core with a single-ended forward
 * converter.
 */
#include "window/selection_codes.h"

std::uint8_t CoreKind = 1;
std::uint8_t ConverterMode = 1;
CalcState ProgramCalcState;

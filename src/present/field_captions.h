#pragma once

#include <cstdint>
#include <string_view>

#include "language.h"

// The input fields as a page lists them. The Russian captions are those of the window's
// labels, without blanks at the ends; a test holds the window's labels to them.

// Caption of an input field that does not depend on the core kind (fields 5 to 14); empty
// for the dimensions, which take the core kind's captions, and for any other number.
std::string_view FieldCaption(int field, Language language);
// The caption as a page gives it for a converter mode: the induction and current fields are
// named for what the mode makes of them (a swing or a peak; the primary's maximum or the
// average input current).
std::string_view FieldCaption(int field, std::uint8_t converterMode, Language language);
// The unit of any field 1 to 14; empty for none.
std::string_view FieldUnit(int field, Language language);

#pragma once

#include <string>
#include <string_view>

// A field's text repeated on a page in another language than the window's: a plain decimal
// number (blanks around, a sign, digits, one decimal mark of either kind and digits after it)
// takes the page's `separator` in place of its mark; any other text, a whole number among
// them, is added as typed.
void AppendTypedNumber(std::string& to, std::string_view typed, std::string_view separator);

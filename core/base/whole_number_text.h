#pragma once
// Whole numbers typed, pasted or imported into grid cells (quantities,
// priorities, grain codes). Every cell of the parts and stock grids that holds
// a whole number is read through this one reader, so that cleaning, checking
// and reading a row agree on what a number is.

#include <cstdint>
#include <string_view>

// True when the whole text is one whole number in the signed 32-bit range:
// optional leading blanks, an optional sign, then decimal digits, or
// hexadecimal digits after "$", "x" or "0x" (x in either case). Nothing may
// follow, not even a blank.
//
// value is always written. On success it is the number. On failure it is the
// value of the digits read before the character that stopped the reading,
// without the sign; 0 when the text has no digit where one is due, and 0 when
// the digits overflow the range. So "12x" fails with 12, "-3.5" with 3, "abc"
// and "99999999999" with 0. Callers that repair a cell rely on that number.
bool try_text_to_int(std::u16string_view text, std::int32_t& value);

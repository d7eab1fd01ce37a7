#pragma once
// The texts of numbers in grid cells and edits: showing an exact user-unit
// number, reading one back, and the order of every numeric grid column.

#include "core/base/fractional_double.h"
#include "core/base/my_w_string.h"
#include "core/base/text_to_fractional.h"

// value := the base-10 integer at the start of text (leading blanks and a
// sign allowed; beyond the int range it saturates). 1 when the whole text
// was read (an empty text counts, as 0), else 0 with value still written. A
// null text gives 0 and leaves value alone.
int text_to_int(const char16_t* text, int& value);

// "12", "0.5" ("0,5" where the user's decimal separator is a comma),
// "3 1/2", "3/8", "-2": a whole part that is not whole is written as the
// shortest decimal that reads back.
my_w_string fractional_to_text(const fractional_double& value);
// The same, with a whole part that is not whole written with the given
// number of decimals.
my_w_string fractional_to_text_fixed(const fractional_double& value, int decimals);

// x in fixed-point notation with the given number of decimals (0 to 15)
// and the user's decimal separator: 12.50 or 12,50.
my_w_string fixed_to_text(double x, int decimals);
// x with the fewest digits that read back to it, and the user's decimal
// separator: 0.25, 1e+20.
my_w_string double_to_text(double x);

// The trimmed text through the fraction parser; an empty text gives false.
bool parse_fractional_text(const char16_t* text, fractional_double& value);
// 0 and invalid := false for a text that is empty after trimming; else the
// parsed value and invalid := whether the parser failed.
fractional_double parse_fractional_text_flagged(const char16_t* text, bool& invalid);

// -1, 0 or 1 by the values of the two texts (equal within 0.00001); an empty
// text sorts first (two empty texts give -1). The texts are read as
// fractional_to_text writes them: with the user's decimal separator, or
// with a point.
int compare_number_texts(const char16_t* a, const char16_t* b);

#pragma once

#include <string>
#include <string_view>

#include "core/base/fractional_double.h"

// The text without the blanks and control characters at both ends.
std::u16string trim_blanks_and_controls(std::u16string_view text);

// A number typed by the user: blanks and control characters around it are
// ignored and an empty text is 0. A text that does not parse gives what the
// parser read before it stopped; no failure is reported.
fractional_double text_to_fractional(const char16_t* text);

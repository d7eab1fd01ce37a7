#pragma once
// Texts crossing into and out of the script engine. The program holds
// UTF-16; the engine holds strings as UTF-16 code units each encoded like
// UTF-8 (CESU-8), so a character outside the basic plane is two code units
// in a script, as JavaScript wants. These conversions are the only way in
// and out; bad input becomes U+FFFD, never an empty text.

#include <string>
#include <string_view>

// Every code unit as one to three bytes; surrogates one by one.
std::string cesu8_from_utf16(std::u16string_view text);

// The engine's bytes back to UTF-16: a surrogate pair written either as two
// three-byte units or as one four-byte UTF-8 sequence is kept; a lone
// surrogate and every malformed byte become U+FFFD.
std::u16string utf16_from_cesu8(std::string_view bytes);

// Strict UTF-8 (no overlong forms, no encoded surrogates, nothing above
// U+10FFFF) to UTF-16; false, with text unspecified, on any fault.
bool utf16_from_strict_utf8(std::string_view bytes, std::u16string& text);

#pragma once
// Values read from a file, as a message quotes them. A message names the
// value that made a reader refuse a file, but the value may be as long as
// the file: a cell of fifty megabytes would make a message box of as many
// characters. A quoted value keeps its first message_value_max_characters
// characters and, when it was longer, the mark message_value_cut_mark
// after them; it is never cut inside a character.

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t message_value_max_characters = 64;
// U+2026, the ellipsis.
inline constexpr std::string_view message_value_cut_mark{"\xE2\x80\xA6"};
inline constexpr std::u16string_view message_value_cut_mark_utf16{u"\u2026"};

// Where the character that begins at at ends. UTF-8: a byte that is not
// UTF-8 is a character with the continuation bytes that follow it, at most
// four bytes in all. UTF-16: a surrogate pair is one character.
std::size_t next_character(std::string_view text, std::size_t at);
std::size_t next_character(std::u16string_view text, std::size_t at);

// UTF-8. A byte that is not UTF-8 counts as a character with the
// continuation bytes that follow it, at most four bytes in all, so no
// input keeps more than four bytes a character.
std::string message_value(std::string_view value);
// UTF-16; a surrogate pair is one character.
std::u16string message_value(std::u16string_view value);

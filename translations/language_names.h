#pragma once
// The 37 interface languages by name. A language is stored and passed by
// name, never by number: the registry value, the settings and the language
// choice all carry either its own (native) name or its English name. Names
// are compared byte for byte, so both tables are part of the stored format.
// The index is the position in both tables: alphabetical by English name,
// but Farsi at 12; English, at 10, is the default wherever an index is
// missing or out of range.

inline constexpr int language_count = 37;
inline constexpr int language_name_capacity = 50;
inline constexpr int english_language_index = 10;
inline constexpr int chinese_simplified_language_index = 4;
inline constexpr int romanian_language_index = 27;

// Filled once at start-up by fill_language_name_tables; empty before.
extern char language_names_native[language_count][language_name_capacity];
extern char language_names_english[language_count][language_name_capacity];

void fill_language_name_tables();

// The index of the language with this native or English name, "Chinese"
// giving Chinese (Simplified); -1 when no language has it (a null name
// included). Exact and case-sensitive.
int find_language_index(const char* name);

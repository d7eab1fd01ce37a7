/*
 * Holds the native and English name of each supported language in a constant table, copies them
 * into two writable global tables on request, and maps a stored name back to its index.
 * find_language_index reads the constant table, so it works whether or not
 * fill_language_name_tables has run.
 */
#include "translations/language_names.h"

#include <cstring>

#include "translations/ui_texts.h"

// Row i holds the name of language i, written by fill_language_name_tables through copy_ui_text.
char language_names_native[language_count][language_name_capacity];
char language_names_english[language_count][language_name_capacity];

namespace {

// Plain literals hold the UTF-8 bytes of the source. Names stored by earlier
// runs are recognised only in exactly these forms: both Chinese native names
// end in a full-width closing parenthesis and have no opening one, and the
// English name of Romanian is "Romana".
struct language_name_pair {
    const char* native;
    const char* english;
};

// The array position is the index that find_language_index returns, so inserting or reordering
// entries shifts every later index.
constexpr language_name_pair language_names[language_count] = {
    {"Afrikaans", "Afrikaans"}, // 0
    {"Albanian", "Albanian"}, // 1
    {"العربية", "Arabic"}, // 2
    {"българин", "Bulgarian"}, // 3
    {"简体中文）", "Chinese (Simplified)"}, // 4
    {"中國傳統的）", "Chinese (Traditional)"}, // 5
    {"Hrvatski", "Croatian"}, // 6
    {"Český", "Czech"}, // 7
    {"Dansk", "Danish"}, // 8
    {"Nederlands", "Dutch"}, // 9
    {"English", "English"}, // 10
    {"Eestlane", "Estonian"}, // 11
    {"فارسی", "Farsi"}, // 12
    {"Suomen", "Finnish"}, // 13
    {"Français", "French"}, // 14
    {"Deutsch", "German"}, // 15
    {"Ελληνικά", "Greek"}, // 16
    {"Magyar", "Hungarian"}, // 17
    {"Indonesia", "Indonesian"}, // 18
    {"Italiano", "Italian"}, // 19
    {"한국인", "Korean"}, // 20
    {"Latviešu", "Latvian"}, // 21
    {"Lietuvių", "Lithuanian"}, // 22
    {"Malaysia", "Malaysian"}, // 23
    {"Norsk", "Norwegian"}, // 24
    {"Polski", "Polish"}, // 25
    {"Português", "Portuguese"}, // 26
    {"Română", "Romana"}, // 27
    {"Русский", "Russian"}, // 28
    {"Slovák", "Slovak"}, // 29
    {"Slovenščina", "Slovenian"}, // 30
    {"Español", "Spanish"}, // 31
    {"Svenska", "Swedish"}, // 32
    {"คนไทย", "Thai"}, // 33
    {"Türkçe", "Turkish"}, // 34
    {"українська", "Ukrainian"}, // 35
    {"Tiếng Việt", "Vietnamese"}, // 36
};

} // namespace

void fill_language_name_tables()
{
    // Rewrites every row of both tables on each call.
    for (int i = 0; i < language_count; ++i) {
        copy_ui_text(language_names_native[i], language_names[i].native);
        copy_ui_text(language_names_english[i], language_names[i].english);
    }
}

// Null gives -1. The name is compared with exact, case-sensitive strcmp against native names
// first, then English names, then the bare alias "Chinese", which maps to
// chinese_simplified_language_index. For example, "German" misses every native name and matches
// English entry 15. Anything else gives -1.
int find_language_index(const char* name)
{
    if (!name)
        return -1;
    for (int i = 0; i < language_count; ++i)
        if (std::strcmp(name, language_names[i].native) == 0)
            return i;
    for (int i = 0; i < language_count; ++i)
        if (std::strcmp(name, language_names[i].english) == 0)
            return i;
    if (std::strcmp(name, "Chinese") == 0)
        return chinese_simplified_language_index;
    return -1;
}

#pragma once
// The table of user-interface texts. Every text the user sees (captions,
// hints, menu items, grid headers, messages) and the headings of the written
// result lists come from one fixed entry of `ui_texts`: a zero-terminated
// UTF-8 text in a byte array of fixed capacity. English is loaded at start-up;
// a language switch overwrites the entries its language has a text for and
// leaves the others as they were, then the composite entries are joined again
// (translations/ui_language.h). Code reads an entry when it shows the text, so
// what it shows follows the switch.
//
// Only the language loaders and the composite builder write entries, and only
// through the copies below, which never write past an entry. Everything here
// runs on the UI thread; there is no lock.

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/base/my_w_string.h"
#include "translations/ui_text_entries.h"

struct t_ui_texts {
#define KW_UI_TEXT_MEMBER(entry, storage, capacity) char entry[storage];
    KW_PLAIN_UI_TEXTS(KW_UI_TEXT_MEMBER)
    KW_COMPOSITE_UI_TEXTS(KW_UI_TEXT_MEMBER)
#undef KW_UI_TEXT_MEMBER
};

// Static storage: every entry is empty until the first load.
extern t_ui_texts ui_texts;

#define KW_COUNT_UI_TEXT(entry, storage, capacity) +1
inline constexpr int plain_ui_text_count = 0 KW_PLAIN_UI_TEXTS(KW_COUNT_UI_TEXT);
inline constexpr int composite_ui_text_count = 0 KW_COMPOSITE_UI_TEXTS(KW_COUNT_UI_TEXT);
#undef KW_COUNT_UI_TEXT

// Copies text into an entry of the given capacity, terminator included. A
// text too long for the entry is cut at the last whole UTF-8 character that
// fits, so the entry always holds valid text and nothing past it is touched.
// A null text counts as empty.
void copy_ui_text(char* entry, std::size_t capacity, const char* text);
// Appends text behind the entry's current text under the same rule.
void append_ui_text(char* entry, std::size_t capacity, const char* text);

template <std::size_t N>
void copy_ui_text(char (&entry)[N], const char* text)
{
    copy_ui_text(entry, N, text);
}

template <std::size_t N>
void append_ui_text(char (&entry)[N], const char* text)
{
    append_ui_text(entry, N, text);
}

// One text of a language's set: the entry it goes to and the text.
struct ui_text_source {
    std::size_t offset;   // of the entry in t_ui_texts
    std::size_t capacity; // of the entry
    const char* text;
};

// KW_UI_TEXT(entry, "text") names an entry of t_ui_texts for a text set.
#define KW_UI_TEXT(entry, literal) \
    ui_text_source { offsetof(t_ui_texts, entry), sizeof(t_ui_texts::entry), literal }

// True when every text of the set fits its entry with its terminator; each
// set asserts it, so a text that would be cut stops the build.
constexpr bool ui_text_set_fits(std::span<const ui_text_source> set)
{
    for (const ui_text_source& s : set)
        if (std::char_traits<char>::length(s.text) + 1 > s.capacity)
            return false;
    return true;
}

// True when no entry occurs twice in the set; each set asserts it, so a pair
// that would silently overwrite another stops the build.
constexpr bool ui_text_set_names_each_entry_once(std::span<const ui_text_source> set)
{
    for (std::size_t i = 0; i < set.size(); ++i)
        for (std::size_t j = i + 1; j < set.size(); ++j)
            if (set[i].offset == set[j].offset)
                return false;
    return true;
}

// Writes a language's set into the table, one copy per text: each text whole
// with its terminator, nothing else touched, nothing allocated.
void load_ui_text_set(std::span<const ui_text_source> set);

// Writes the English text of every plain entry; no composite entry.
void load_ui_texts_english();

// The entry's text up to its terminator (or its capacity, should the
// terminator be missing) as UTF-16; bad bytes become U+FFFD.
void ui_text_to_unicode(const char* entry, std::size_t capacity, my_w_string& out);

template <std::size_t N>
void ui_text_to_unicode(const char (&entry)[N], my_w_string& out)
{
    ui_text_to_unicode(entry, N, out);
}

// The entry's text (UTF-8) with each "%1" .. "%9" replaced by that value;
// a mark without a value stays as it is. The values are put in as they
// are: a path that itself holds "%2" is never filled in turn.
std::string fill_ui_text(const char* entry, std::size_t capacity, std::initializer_list<std::string_view> values);

template <std::size_t N>
std::string fill_ui_text(const char (&entry)[N], std::initializer_list<std::string_view> values)
{
    return fill_ui_text(entry, N, values);
}

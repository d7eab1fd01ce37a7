#pragma once
// The rule row of one language's text set: what the checker holds that set
// to beyond the rules every set keeps. One file per language under
// text_sets/ defines its row and registers it with KW_REGISTER_TEXT_SET_RULES.
//
// Adding a language touches no shared file:
// - translations/ui_texts_<language>.cpp gets the table of (entry, text)
//   pairs in the English order, with the two static_asserts and a loader
//   that hands the table to load_ui_text_set (as the Italian file does);
// - tests/translations/text_sets/<language>.cpp gets the rule row: index,
//   entries not supplied, the given texts with their stated sizes, the
//   entries kept in English, the characters beyond ASCII, any fill limit;
// - the set's own edge cases, if any, go in
//   tests/translations/<language>_texts_test.cpp.
// The checker (text_set_checker_test.cpp) then runs every rule on the set,
// including loads over every other language built so far.

#include <cstddef>
#include <string>
#include <vector>

#include "translations/ui_texts.h"

// An entry of the table, named as the code names it.
#define KW_ENTRY(entry) offsetof(t_ui_texts, entry)

// A text the language's description gives, with its stated size in bytes
// (terminator included) or 0 where none is stated.
struct given_ui_text {
    std::size_t entry;
    const char* text;
    int bytes = 0;
};

struct same_text_entries {
    std::size_t first;
    std::size_t second;
};

struct text_set_rules {
    const char* language; // for messages
    int language_index = -1;
    // Entries the set leaves as they were.
    std::vector<std::size_t> not_supplied{};
    // Entries whose text may equal the English one: the description's list
    // of texts kept in English, or a reviewed list of words the language
    // writes as English does.
    std::vector<std::size_t> kept_in_english{};
    // Texts given word for word, and entries that must read the same.
    std::vector<given_ui_text> given{};
    std::vector<same_text_entries> same_text{};
    // Characters beyond ASCII the set may use, as UTF-8.
    std::string allowed_beyond_ascii{};
    // A text plus terminator must stay below this share of its capacity.
    int fill_limit_percent = 100;
    // Lines of the terms text; 0 means as many as the English one has.
    int terms_lines = 0;
};

const std::vector<const text_set_rules*>& registered_text_set_rules();
bool register_text_set_rules(const text_set_rules& rules);

#define KW_REGISTER_TEXT_SET_RULES(rules) \
    [[maybe_unused]] const bool registered_##rules = register_text_set_rules(rules)

#pragma once
// The checks every language's text set must pass. A set is taken as its
// loader leaves it: the loader runs over a table of stray bytes, and the
// entries it wrote are the ones it supplies. Each check returns one message
// per fault, so a broken set names every place it breaks a rule.

#include <optional>
#include <string>
#include <vector>

#include "text_set_rules.h"
#include "translations/ui_language.h"

struct ui_text_entry_info {
    const char* name;
    std::size_t offset;
    std::size_t storage;
    std::size_t capacity;
};

const std::vector<ui_text_entry_info>& plain_ui_text_entries();
const std::vector<ui_text_entry_info>& composite_ui_text_entries();

// One text per plain entry, in table order; nothing where the set has none.
using text_set_snapshot = std::vector<std::optional<std::string>>;

text_set_snapshot capture_text_set(ui_language_loader loader);
const text_set_snapshot& english_snapshot();
const ui_text_entry_info& entry_at(std::size_t offset);
std::size_t entry_position(std::size_t offset);

using check_faults = std::vector<std::string>;

check_faults check_coverage(const text_set_snapshot& set, const text_set_rules& rules);
check_faults check_non_empty(const text_set_snapshot& set);
check_faults check_fit(const text_set_snapshot& set, const text_set_rules& rules);
check_faults check_form(const text_set_snapshot& set, const text_set_rules& rules);
check_faults check_given(const text_set_snapshot& set, const text_set_rules& rules);
check_faults check_english_copies(const text_set_snapshot& set, const text_set_rules& rules);
check_faults check_script(const text_set_snapshot& set, const text_set_rules& rules);
// Every composite fits whatever mix of these sets (English included) the
// table holds.
check_faults check_composite_fit(const std::vector<text_set_snapshot>& sets);
// Every language index whose loader writes texts has a rule row, and every
// rule row's loader writes texts.
check_faults check_rule_rows(const std::vector<const text_set_rules*>& rows);

// The composites as build_composite_ui_texts joins them from these texts.
struct composite_piece {
    const char* fixed;  // a fixed string, or null for
    std::size_t source; // the text of this entry
};
struct composite_join {
    std::size_t composite;
    std::vector<composite_piece> pieces;
};
const std::vector<composite_join>& composite_joins();
std::string joined_composite(const composite_join& join, const text_set_snapshot& texts);

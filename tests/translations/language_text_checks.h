#pragma once
// What the languages' own tests compare the text table with. The test files
// of this folder compile together, so a helper that several of them want
// lives here once.

#include <string>
#include <vector>

#include "text_set_checker.h"
#include "translations/ui_texts.h"

// An entry of the table and the text it must hold.
struct expected_text {
    const char* entry;
    const char* text;
};

// Every text of the table, composites included, up to its terminator.
inline std::vector<std::string> table_texts()
{
    std::vector<std::string> texts;
    for (const auto* entries : {&plain_ui_text_entries(), &composite_ui_text_entries()})
        for (const ui_text_entry_info& e : *entries)
            texts.emplace_back(reinterpret_cast<const char*>(&ui_texts) + e.offset);
    return texts;
}

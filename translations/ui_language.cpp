/*
 * Switches the interface language. load_ui_language maps a name to an index with
 * find_language_index and runs that index's loader from ui_language_loaders over the shared
 * ui_texts table. It then rebuilds the composite entries, which must come after the load because
 * they are joined from the plain entries the loader has just written. Each join is bounded by its
 * entry's storage.
 */
#include "translations/ui_language.h"

#include "translations/ui_language_loaders.h"
#include "translations/ui_texts.h"

// Positions must match the name tables' index: English at english_language_index (10), Chinese
// (Simplified) at 4 and Romanian at 27.
ui_language_loader ui_language_loaders[language_count] = {
    load_ui_texts_afrikaans, // 0
    load_ui_texts_albanian,
    load_ui_texts_arabic,
    load_ui_texts_bulgarian,
    load_ui_texts_chinese_simplified,
    load_ui_texts_chinese_traditional, // 5
    load_ui_texts_croatian,
    load_ui_texts_czech,
    load_ui_texts_danish,
    load_ui_texts_dutch,
    load_ui_texts_english, // 10
    load_ui_texts_estonian,
    load_ui_texts_farsi,
    load_ui_texts_finnish,
    load_ui_texts_french,
    load_ui_texts_german, // 15
    load_ui_texts_greek,
    load_ui_texts_hungarian,
    load_ui_texts_indonesian,
    load_ui_texts_italian,
    load_ui_texts_korean, // 20
    load_ui_texts_latvian,
    load_ui_texts_lithuanian,
    load_ui_texts_malaysian,
    load_ui_texts_norwegian,
    load_ui_texts_polish, // 25
    load_ui_texts_portuguese,
    load_ui_texts_romanian,
    load_ui_texts_russian,
    load_ui_texts_slovak,
    load_ui_texts_slovenian, // 30
    load_ui_texts_spanish,
    load_ui_texts_swedish,
    load_ui_texts_thai,
    load_ui_texts_turkish,
    load_ui_texts_ukrainian, // 35
    load_ui_texts_vietnamese,
};

void load_ui_language(const char* name)
{
    // No native name equals another language's English name, so the look-up
    // picks the language that comparing both names index by index would.
    int index = find_language_index(name);
    // find_language_index gives -1 for an unmatched or null name, and this fallback keeps that -1
    // from reaching the loader table.
    if (index < 0)
        index = english_language_index;
    ui_language_loaders[index]();
    build_composite_ui_texts();
}

namespace {

void join(char* entry, std::size_t capacity, const char* first, const char* second, const char* third = nullptr,
          const char* fourth = nullptr)
{
    copy_ui_text(entry, capacity, first);
    append_ui_text(entry, capacity, second);
    append_ui_text(entry, capacity, third);
    append_ui_text(entry, capacity, fourth);
}

// Taking the entry as an array reference lets N, its storage size, serve as the capacity, so no
// call can pass a size that differs from the entry.
template <std::size_t N>
void join(char (&entry)[N], const char* first, const char* second, const char* third = nullptr,
          const char* fourth = nullptr)
{
    join(entry, N, first, second, third, fourth);
}

} // namespace

void build_composite_ui_texts()
{
    t_ui_texts& t = ui_texts;
    join(t.angle_1, t.angle, " 1");
    join(t.angle_2, t.angle, " 2");
    join(t.top_edge_bands, t.top, ":", t.edge_bands);
    join(t.left_edge_bands, t.left, ":", t.edge_bands);
    join(t.bottom_edge_bands, t.bottom, ":", t.edge_bands);
    join(t.right_edge_bands, t.right, ":", t.edge_bands);
    join(t.top_grinding, t.top, ":", t.grinding);
    join(t.left_grinding, t.left, ":", t.grinding);
    join(t.bottom_grinding, t.bottom, ":", t.grinding);
    join(t.right_grinding, t.right, ":", t.grinding);
    join(t.top_trim, t.top, ":", t.trim);
    join(t.left_trim, t.left, ":", t.trim);
    join(t.bottom_trim, t.bottom, ":", t.trim);
    join(t.right_trim, t.right, ":", t.trim);
    join(t.offset_x, t.offset, " X");
    join(t.offset_y, t.offset, " Y");
    join(t.waste_percent, t.waste, " %");
    // This is the only four-part join: the texts "Cuts" and "Relative" give "Cuts (Relative)".
    join(t.cuts_relative, t.cuts, " (", t.relative, ")");
}

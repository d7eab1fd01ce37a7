// The rule row of the Slovak set: it leaves the thirteen entries most sets
// leave alone, "Relative" among them, keeps twelve English texts ("Top" and
// "Offset" among them), writes "Tables" with a trailing blank and only the
// Slovak letters beyond ASCII.

#include "text_set_rules.h"

namespace {

// fill_limit_percent and terms_lines are omitted, so they take their declared defaults, or are
// value-initialized if none exist. All twelve kept entries are given with their English words, top
// and offset among them, and extra_components reads "Extra Components" with both words
// capitalized. Only bar and bars are paired in same_text, both reading "Tyče / Rúrky"; product and
// products have different texts. "tabuľky " is the only text with a trailing blank and the only
// entry with a third value. allowed_beyond_ascii lists seventeen lowercase letters, each followed
// later by its capital.
const text_set_rules slovak_rules{
    .language = "Slovak",
    .language_index = 29,
    .not_supplied =
        {
            KW_ENTRY(append_to_stock),
            KW_ENTRY(contour),
            KW_ENTRY(default_value),
            KW_ENTRY(new_caption),
            KW_ENTRY(relative),
            KW_ENTRY(rename),
            KW_ENTRY(usage_terms),
            KW_ENTRY(parameters),
            KW_ENTRY(defined_product),
            KW_ENTRY(computed_product),
            KW_ENTRY(error_parsing_expression),
            KW_ENTRY(error_evaluating_expression),
            KW_ENTRY(parameterized_products),
        },
    .kept_in_english =
        {
            KW_ENTRY(top),
            KW_ENTRY(offset),
            KW_ENTRY(start),
            KW_ENTRY(stop),
            KW_ENTRY(import_caption),
            KW_ENTRY(level),
            KW_ENTRY(export_caption),
            KW_ENTRY(extra),
            KW_ENTRY(extra_components),
            KW_ENTRY(index),
            KW_ENTRY(linear),
            KW_ENTRY(parameter),
        },
    .given =
        {
            {KW_ENTRY(angle), "Uho"},
            {KW_ENTRY(top), "Top"},
            {KW_ENTRY(left), "Ľavý"},
            {KW_ENTRY(bottom), "Spodná"},
            {KW_ENTRY(right), "Právo"},
            {KW_ENTRY(edge_bands), "Kapely na okrajoch"},
            {KW_ENTRY(grinding), "brúsenie hrúbka"},
            {KW_ENTRY(trim), "Zastrihnúť"},
            {KW_ENTRY(offset), "Offset"},
            {KW_ENTRY(cuts), "Rezy"},
            {KW_ENTRY(waste), "Odpad"},
            {KW_ENTRY(pieces_upper), "DIELY"},
            {KW_ENTRY(stock_upper), "Inventár"},
            {KW_ENTRY(piece), "Kus"},
            {KW_ENTRY(sheet), "List"},
            {KW_ENTRY(bar), "Tyče / Rúrky"},
            {KW_ENTRY(bars), "Tyče / Rúrky"},
            {KW_ENTRY(material), "Materiá"},
            {KW_ENTRY(length), "Dĺžka"},
            {KW_ENTRY(width), "Šírka"},
            {KW_ENTRY(quantity), "Množstvo"},
            {KW_ENTRY(label), "Štítok"},
            {KW_ENTRY(cut_thickness), "Hrúbka rezu"},
            {KW_ENTRY(texture_direction), "Smer textúry"},
            {KW_ENTRY(results), "Výsledky"},
            {KW_ENTRY(statistics), "Štatistika"},
            {KW_ENTRY(start), "Start"},
            {KW_ENTRY(stop), "Stop"},
            {KW_ENTRY(product), "Produkt"},
            {KW_ENTRY(products), "Produkty"},
            {KW_ENTRY(import_caption), "Import"},
            {KW_ENTRY(level), "Level"},
            {KW_ENTRY(export_caption), "Export"},
            {KW_ENTRY(extra), "Extra"},
            {KW_ENTRY(extra_components), "Extra Components"},
            {KW_ENTRY(index), "Index"},
            {KW_ENTRY(linear), "Linear"},
            {KW_ENTRY(parameter), "Parameter"},
            {KW_ENTRY(tables), "tabuľky ", 10},
        },
    .same_text = {{KW_ENTRY(bar), KW_ENTRY(bars)}},
    .allowed_beyond_ascii = "áäčďéíĺľňóôŕšťúýžÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ",
};

// The macro comes after the row, so slovak_rules is already declared when it is named. Because of
// the anonymous namespace, the row and anything this line declares have internal linkage, so each
// language file can use this pattern without link-time clashes.
KW_REGISTER_TEXT_SET_RULES(slovak_rules);

} // namespace

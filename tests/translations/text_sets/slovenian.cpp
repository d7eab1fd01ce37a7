// The rule row of the Slovenian set: it leaves twelve entries alone but
// supplies "Relative", keeps five English words, writes only č, š and ž and
// their capitals beyond ASCII, holds two zero-width spaces in one given hint
// and fills no entry to 80 %.

#include "text_set_rules.h"

namespace {

// relative is left out of not_supplied and given as "Sorodno". The two same_text pairs are stock
// with stock_upper, both "Zaloga", and waste with waste_second, both "Odpadki". bar and bars have
// different texts ("Palica / cev" and "Palice / cevi") and are not paired. Besides č, š, ž and
// their capitals, the only character above ASCII in the given texts is the U+200B in
// find_optimal_size_hint, and allowed_beyond_ascii lists it as an escape. All five kept entries
// are given with their English words.
const text_set_rules slovenian_rules{
    .language = "Slovenian",
    .language_index = 30,
    .not_supplied =
        {
            KW_ENTRY(append_to_stock),
            KW_ENTRY(contour),
            KW_ENTRY(default_value),
            KW_ENTRY(new_caption),
            KW_ENTRY(rename),
            KW_ENTRY(usage_terms),
            KW_ENTRY(parameters),
            KW_ENTRY(defined_product),
            KW_ENTRY(computed_product),
            KW_ENTRY(error_parsing_expression),
            KW_ENTRY(error_evaluating_expression),
            KW_ENTRY(parameterized_products),
        },
    .kept_in_english = {KW_ENTRY(start), KW_ENTRY(stop), KW_ENTRY(material), KW_ENTRY(logo), KW_ENTRY(parameter)},
    .given =
        {
            {KW_ENTRY(angle), "Kot"},
            {KW_ENTRY(top), "Na vrh"},
            {KW_ENTRY(left), "Levo"},
            {KW_ENTRY(bottom), "Spodaj"},
            {KW_ENTRY(right), "Desno"},
            {KW_ENTRY(edge_bands), "Robni trakovi"},
            {KW_ENTRY(grinding), "Brušenje"},
            {KW_ENTRY(trim), "Porezati"},
            {KW_ENTRY(offset), "Odmik"},
            {KW_ENTRY(cuts), "Kosi"},
            {KW_ENTRY(waste), "Odpadki"},
            {KW_ENTRY(waste_second), "Odpadki"},
            {KW_ENTRY(relative), "Sorodno"},
            {KW_ENTRY(pieces_upper), "DELI"},
            {KW_ENTRY(stock_upper), "Zaloga"},
            {KW_ENTRY(stock), "Zaloga"},
            {KW_ENTRY(piece), "Kos"},
            {KW_ENTRY(sheet), "Plošče"},
            {KW_ENTRY(bar), "Palica / cev"},
            {KW_ENTRY(bars), "Palice / cevi"},
            {KW_ENTRY(material), "Material"},
            {KW_ENTRY(length), "Dolžina"},
            {KW_ENTRY(width), "Širina"},
            {KW_ENTRY(quantity), "Količina"},
            {KW_ENTRY(label), "Oznaka"},
            {KW_ENTRY(cut_thickness), "Debelina rezanja"},
            {KW_ENTRY(texture_direction), "Smer teksture"},
            {KW_ENTRY(results), "Rezultati"},
            {KW_ENTRY(statistics), "Statistika"},
            {KW_ENTRY(start), "Start"},
            {KW_ENTRY(stop), "Stop"},
            {KW_ENTRY(product), "Izdelek"},
            {KW_ENTRY(products), "Izdelki"},
            {KW_ENTRY(logo), "Logo"},
            {KW_ENTRY(parameter), "Parameter"},
            // The two zero-width spaces stand between the blank and "plošče".
            {KW_ENTRY(find_optimal_size_hint), "Poiščite optimalno velikost za palice in \u200B\u200Bplošče.", 59},
        },
    .same_text =
        {
            {KW_ENTRY(waste), KW_ENTRY(waste_second)},
            {KW_ENTRY(stock), KW_ENTRY(stock_upper)},
        },
    .allowed_beyond_ascii = "čšžČŠŽ\u200B",
    .fill_limit_percent = 80,
    .terms_lines = 0,
};

// The row is registered after its definition, so slovenian_rules is declared when the macro names
// it. In the anonymous namespace, the row and anything this line declares have internal linkage.
// Each language file can therefore reuse the same pattern without link clashes.
KW_REGISTER_TEXT_SET_RULES(slovenian_rules);

} // namespace

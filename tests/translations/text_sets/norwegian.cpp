// The rule row of the Norwegian set: it leaves the parameterized-products
// texts, the usage terms, four captions, "Append to stock" and "Relative" as
// they were, keeps nineteen words in English, and writes the Norwegian
// letters and the "é" of "én" only.

#include "text_set_rules.h"

namespace {

// Every given entry here carries a third number equal to its UTF-8 byte count plus one: Høyre is
// five letters but six bytes, since ø takes two, hence 7, and Barer / rør is eleven letters and
// twelve bytes, hence 13. None of the nineteen kept_in_english entries has a given text, and the
// only same_text pairs, bar with bars and waste with waste_second, carry the same text and the
// same number. Of the allowed letters, only ø occurs in the given texts, and the capital Æ is not
// in the list.
const text_set_rules norwegian_rules{
    .language = "Norwegian",
    .language_index = 24,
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
            KW_ENTRY(bottom),
            KW_ENTRY(trim),
            KW_ENTRY(offset),
            KW_ENTRY(cuts),
            KW_ENTRY(piece),
            KW_ENTRY(start),
            KW_ENTRY(stop),
            KW_ENTRY(info),
            KW_ENTRY(level),
            KW_ENTRY(total),
            KW_ENTRY(color),
            KW_ENTRY(extra),
            KW_ENTRY(file),
            KW_ENTRY(index),
            KW_ENTRY(interface),
            KW_ENTRY(linear),
            KW_ENTRY(magnify),
            KW_ENTRY(mirror),
            KW_ENTRY(parameter),
        },
    .given =
        {
            {KW_ENTRY(angle), "Vinke", 6},
            {KW_ENTRY(top), "Topp", 5},
            {KW_ENTRY(left), "Venstre", 8},
            {KW_ENTRY(right), "Høyre", 7},
            {KW_ENTRY(edge_bands), "Bands for kanter", 17},
            {KW_ENTRY(grinding), "sliping tykkelse", 17},
            {KW_ENTRY(waste), "Avfal", 6},
            {KW_ENTRY(waste_second), "Avfal", 6},
            {KW_ENTRY(pieces_upper), "DELER", 6},
            {KW_ENTRY(stock_upper), "LAGER", 6},
            {KW_ENTRY(sheet), "Ark", 4},
            {KW_ENTRY(bar), "Barer / rør", 13},
            {KW_ENTRY(bars), "Barer / rør", 13},
            {KW_ENTRY(material), "Materia", 8},
            {KW_ENTRY(length), "Lengde", 7},
            {KW_ENTRY(width), "Bredde", 7},
            {KW_ENTRY(quantity), "Antal", 6},
            {KW_ENTRY(label), "Etikett", 8},
            {KW_ENTRY(cut_thickness), "Cutting tykkelse", 17},
            {KW_ENTRY(piece_size), "Piece størrelse", 17},
            {KW_ENTRY(texture_direction), "Teksturretning", 15},
            {KW_ENTRY(results), "Resultater", 11},
            {KW_ENTRY(statistics), "Statistikk", 11},
            {KW_ENTRY(product), "Produkt", 8},
            {KW_ENTRY(products), "Produkter", 10},
            {KW_ENTRY(tables), "tabeller ", 10},
            {KW_ENTRY(price_per_unit), "Prisen per enhet", 17},
            {KW_ENTRY(creation_date_ymdhms), "Creation date (Y / M / D- H: M: S)", 35},
            {KW_ENTRY(date_ymdhms), "Dato (y / m / d / t / m / s)", 29},
        },
    .same_text =
        {
            {KW_ENTRY(bar), KW_ENTRY(bars)},
            {KW_ENTRY(waste), KW_ENTRY(waste_second)},
        },
    .allowed_beyond_ascii = "æøåÅØé",
    .fill_limit_percent = 100,
    .terms_lines = 0,
};

// Registers the row under language_index 24, the highest among these files. A given text added or
// changed here keeps the pattern only if its third number is recomputed from its bytes, e.g. Antal
// is five bytes and so 6, and Piece størrelse is sixteen bytes and so 17.
KW_REGISTER_TEXT_SET_RULES(norwegian_rules);

} // namespace

// The rule row of the Swedish set: it leaves the thirteen entries most sets
// leave alone, "Relative" among them, keeps nineteen English texts, writes
// "Tables" with a trailing blank and fills no entry to 80 %.

#include "text_set_rules.h"

namespace {

// Twenty entries are kept in English. All of them except message_title_information reappear in
// given with their English words, including trim, offset, cuts and piece, which the other rows
// translate. label and labels both read "Etiketter", and same_text pairs them, alongside waste
// with waste_second ("Avfal") and bar with bars ("Barer / rör"). "Tabeller " keeps its trailing
// blank. allowed_beyond_ascii holds å, ä and ö with their capitals, and these are the only
// characters above ASCII in the given texts. fill_limit_percent is 80, as in the Portuguese and
// Slovenian rows, and terms_lines is 0.
const text_set_rules swedish_rules{
    .language = "Swedish",
    .language_index = 32,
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
            KW_ENTRY(trim),
            KW_ENTRY(offset),
            KW_ENTRY(cuts),
            KW_ENTRY(piece),
            KW_ENTRY(start),
            KW_ENTRY(stop),
            KW_ENTRY(area),
            KW_ENTRY(info),
            KW_ENTRY(level),
            KW_ENTRY(message_title_information),
            KW_ENTRY(total),
            KW_ENTRY(current_version),
            KW_ENTRY(data),
            KW_ENTRY(extra),
            KW_ENTRY(index),
            KW_ENTRY(parameter),
            KW_ENTRY(pieces),
            KW_ENTRY(precision),
            KW_ENTRY(shape),
            KW_ENTRY(text),
        },
    .given =
        {
            {KW_ENTRY(angle), "Vinke"},
            {KW_ENTRY(top), "Topp"},
            {KW_ENTRY(left), "Vänster"},
            {KW_ENTRY(bottom), "Botten"},
            {KW_ENTRY(right), "Höger"},
            {KW_ENTRY(edge_bands), "Band för kanter"},
            {KW_ENTRY(grinding), "slipning tjocklek"},
            {KW_ENTRY(trim), "Trim"},
            {KW_ENTRY(offset), "Offset"},
            {KW_ENTRY(cuts), "Cuts"},
            {KW_ENTRY(waste), "Avfal"},
            {KW_ENTRY(waste_second), "Avfal"},
            {KW_ENTRY(pieces_upper), "DELAR"},
            {KW_ENTRY(stock_upper), "VARUMAGASIN"},
            {KW_ENTRY(piece), "Piece"},
            {KW_ENTRY(sheet), "Arket"},
            {KW_ENTRY(bar), "Barer / rör"},
            {KW_ENTRY(bars), "Barer / rör"},
            {KW_ENTRY(material), "Materia"},
            {KW_ENTRY(length), "Längd"},
            {KW_ENTRY(width), "Bredd"},
            {KW_ENTRY(quantity), "Kvantitet"},
            {KW_ENTRY(label), "Etiketter"},
            {KW_ENTRY(labels), "Etiketter"},
            {KW_ENTRY(cut_thickness), "Skärning tjocklek"},
            {KW_ENTRY(texture_direction), "Fiber"},
            {KW_ENTRY(results), "Resultaten"},
            {KW_ENTRY(statistics), "Statistik"},
            {KW_ENTRY(start), "Start"},
            {KW_ENTRY(stop), "Stop"},
            {KW_ENTRY(product), "Produkt"},
            {KW_ENTRY(products), "Produkter"},
            {KW_ENTRY(area), "Area"},
            {KW_ENTRY(info), "Info"},
            {KW_ENTRY(level), "Level"},
            {KW_ENTRY(total), "Total"},
            {KW_ENTRY(current_version), "Current version"},
            {KW_ENTRY(data), "Data"},
            {KW_ENTRY(extra), "Extra"},
            {KW_ENTRY(index), "Index"},
            {KW_ENTRY(parameter), "Parameter"},
            {KW_ENTRY(pieces), "Pieces"},
            {KW_ENTRY(precision), "Precision"},
            {KW_ENTRY(shape), "Shape"},
            {KW_ENTRY(text), "Text"},
            {KW_ENTRY(tables), "Tabeller "},
        },
    .same_text =
        {
            {KW_ENTRY(waste), KW_ENTRY(waste_second)},
            {KW_ENTRY(bar), KW_ENTRY(bars)},
            {KW_ENTRY(label), KW_ENTRY(labels)},
        },
    .allowed_beyond_ascii = "åäöÅÄÖ",
    .fill_limit_percent = 80,
    .terms_lines = 0,
};

// The row is registered after it is defined, so swedish_rules is already declared when the macro
// uses it. In the anonymous namespace, the row and anything this line declares have internal
// linkage, so each language file can repeat this pattern without clashing at link time. Because
// the row is const, the twenty kept entries and the forty-six given texts stay as written above
// for the whole run.
KW_REGISTER_TEXT_SET_RULES(swedish_rules);

} // namespace

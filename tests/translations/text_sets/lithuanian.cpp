// The rule row of the Lithuanian set: it leaves the thirteen entries most
// sets leave alone, keeps "Level", "Start" and "Stop" in English, reads
// "Atliekos" for the stock and both wastes, and fills no entry to 80 %.
// The quotation marks „ and “ belong to the office-suite message alone.

#include "text_set_rules.h"

namespace {

// stock and both wastes read Atliekos, while stock_upper reads ATLIEKOS; that text differs in
// case, so stock_upper stays out of same_text, whose four pairs each join two entries given one
// exact text, such as bar and bars with Juostelės. Level, Start and Stop are kept in English, and
// their given texts are those English words. The rotation hint's third number is its UTF-8 byte
// count plus one: 117 characters, four of them (ę, į, ė, š) two bytes wide, make 121 bytes and so
// 122.
const text_set_rules lithuanian_rules{
    .language = "Lithuanian",
    .language_index = 22,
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
    .kept_in_english = {KW_ENTRY(level), KW_ENTRY(start), KW_ENTRY(stop)},
    .given =
        {
            {KW_ENTRY(angle), "Kampas"},
            {KW_ENTRY(top), "Viršus"},
            {KW_ENTRY(left), "Kairė"},
            {KW_ENTRY(bottom), "Apačia"},
            {KW_ENTRY(right), "Dešinė"},
            {KW_ENTRY(edge_bands), "Briaunos juostos"},
            {KW_ENTRY(grinding), "Šlifavimas"},
            {KW_ENTRY(trim), "Apipjaustyti"},
            {KW_ENTRY(offset), "Užskaita"},
            {KW_ENTRY(cuts), "Pjūviai"},
            {KW_ENTRY(waste), "Atliekos"},
            {KW_ENTRY(waste_second), "Atliekos"},
            {KW_ENTRY(pieces_upper), "Detalės"},
            {KW_ENTRY(pieces), "Detalės"},
            {KW_ENTRY(stock_upper), "ATLIEKOS"},
            {KW_ENTRY(piece), "Detalė"},
            {KW_ENTRY(sheet), "Lakštas"},
            {KW_ENTRY(bar), "Juostelės"},
            {KW_ENTRY(bars), "Juostelės"},
            {KW_ENTRY(material), "Medžiaga"},
            {KW_ENTRY(length), "Ilgis"},
            {KW_ENTRY(width), "Plotis"},
            {KW_ENTRY(quantity), "Kiekis"},
            {KW_ENTRY(label), "Etiketė"},
            {KW_ENTRY(cut_thickness), "Pjūvio storis"},
            {KW_ENTRY(texture_direction), "Tekstūros krypti"},
            {KW_ENTRY(results), "Rezultatai"},
            {KW_ENTRY(statistics), "Statistika"},
            {KW_ENTRY(start), "Start"},
            {KW_ENTRY(stop), "Stop"},
            {KW_ENTRY(product), "Produktas"},
            {KW_ENTRY(products), "Produktai"},
            {KW_ENTRY(level), "Level"},
            {KW_ENTRY(stock), "Atliekos"},
            {KW_ENTRY(allow_rotation_hint),
             "Nurodykite, ar detalę galima pasukti. Jei ne, ji dedama taip, kaip įkelta (detalės ilgis "
             "lygiagretus lakšto ilgiui), ",
             122},
        },
    .same_text =
        {
            {KW_ENTRY(stock), KW_ENTRY(waste)},
            {KW_ENTRY(waste), KW_ENTRY(waste_second)},
            {KW_ENTRY(pieces_upper), KW_ENTRY(pieces)},
            {KW_ENTRY(bar), KW_ENTRY(bars)},
        },
    .allowed_beyond_ascii = "ąčėęįšūųžĮŠŽ„“",
    .fill_limit_percent = 80,
    .terms_lines = 0,
};

// Registers the row under language_index 22, between Latvian's 21 and Malaysian's 23; no two rows
// shown share an index. A text added to given here may use, beyond ASCII, only the letters listed
// in allowed_beyond_ascii.
KW_REGISTER_TEXT_SET_RULES(lithuanian_rules);

} // namespace

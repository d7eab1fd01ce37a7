// The rule row of the Romanian set: it leaves only the seven entries of the
// parameterized products alone, keeps fifteen English words, and writes the
// Romanian letters, s and t with the comma below save for the cedilla t of
// "Additional" and "Width".

#include "text_set_rules.h"

namespace {

const text_set_rules romanian_rules{
    .language = "Romanian",
    .language_index = 27,
    .not_supplied = {KW_ENTRY(default_value), KW_ENTRY(parameters), KW_ENTRY(defined_product),
                     KW_ENTRY(computed_product), KW_ENTRY(error_parsing_expression),
                     KW_ENTRY(error_evaluating_expression), KW_ENTRY(parameterized_products)},
    .kept_in_english = {KW_ENTRY(material), KW_ENTRY(start), KW_ENTRY(stop), KW_ENTRY(info), KW_ENTRY(sticker),
                        KW_ENTRY(total), KW_ENTRY(export_caption), KW_ENTRY(extra), KW_ENTRY(general),
                        KW_ENTRY(index), KW_ENTRY(linear), KW_ENTRY(logo), KW_ENTRY(rectangular), KW_ENTRY(text),
                        KW_ENTRY(vertical)},
    .given =
        {
            {KW_ENTRY(angle), "Unghi"},
            {KW_ENTRY(top), "Sus"},
            {KW_ENTRY(left), "Stânga"},
            {KW_ENTRY(bottom), "Jos"},
            {KW_ENTRY(right), "Dreapta"},
            {KW_ENTRY(edge_bands), "Cant"},
            {KW_ENTRY(grinding), "Polizare"},
            {KW_ENTRY(trim), "Curăță margini"},
            {KW_ENTRY(offset), "Deplasament"},
            {KW_ENTRY(cuts), "Tăieturi"},
            {KW_ENTRY(waste), "Rest"},
            {KW_ENTRY(relative), "Relativ"},
            {KW_ENTRY(pieces_upper), "PIESE"},
            {KW_ENTRY(stock_upper), "MAGAZIE"},
            {KW_ENTRY(piece), "Piesă"},
            {KW_ENTRY(sheet), "Foaie"},
            {KW_ENTRY(bar), "Bară"},
            {KW_ENTRY(material), "Material"},
            {KW_ENTRY(length), "Lungime"},
            {KW_ENTRY(width), "L\u0103\u0163ime", 9},
            {KW_ENTRY(quantity), "Cantitate"},
            {KW_ENTRY(label), "Etichetă"},
            {KW_ENTRY(cut_thickness), "Grosimea lamei de tăiere"},
            {KW_ENTRY(texture_direction), "Direc\u021Bia fibrei"},
            {KW_ENTRY(results), "Rezultate"},
            {KW_ENTRY(statistics), "Statistici"},
            {KW_ENTRY(start), "Start"},
            {KW_ENTRY(stop), "Stop"},
            {KW_ENTRY(product), "Produs"},
            {KW_ENTRY(products), "Produse"},
            {KW_ENTRY(info), "Info"},
            {KW_ENTRY(sticker), "Sticker"},
            {KW_ENTRY(total), "Total"},
            {KW_ENTRY(export_caption), "Export"},
            {KW_ENTRY(extra), "Extra"},
            {KW_ENTRY(general), "General"},
            {KW_ENTRY(index), "Index"},
            {KW_ENTRY(linear), "Linear"},
            {KW_ENTRY(logo), "Logo"},
            {KW_ENTRY(rectangular), "Rectangular"},
            {KW_ENTRY(text), "Text"},
            {KW_ENTRY(vertical), "Vertical"},
            {KW_ENTRY(waste_second), "Resturi"},
            {KW_ENTRY(additional), "Adi\u0163ional", 11},
            {KW_ENTRY(append_to_stock), "Adăugați la stoc"},
            {KW_ENTRY(contour), "Contur"},
            {KW_ENTRY(new_caption), "Nou"},
            {KW_ENTRY(rename), "Redenumire"},
        },
    .same_text = {},
    .allowed_beyond_ascii = "ăâîșțÎȘ\u0163",
    .fill_limit_percent = 100,
    .terms_lines = 11,
};

// The row is registered after it is defined, so romanian_rules is declared when the macro uses it.
// Inside the anonymous namespace, the row and anything declared on this line have internal
// linkage. Each language file can therefore follow this pattern without clashing with the others
// at link time.
KW_REGISTER_TEXT_SET_RULES(romanian_rules);

} // namespace

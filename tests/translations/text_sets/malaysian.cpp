// The rule row of the Malaysian set: it leaves out the parameterized
// products, the usage terms, "Relative" and five captions of the product
// windows; keeps seventeen words in English, "Offset" and "Cuts" among
// them; writes plain ASCII only; gives the singular and the plural of
// "Product", "Material", "Label" and "Bar" one text each; and fills no entry
// to 80 % of its capacity.

#include "text_set_rules.h"

namespace {

// All seventeen kept_in_english entries also appear in given with their English spelling, from
// Offset and Cuts down to Parameter, so the two lists agree entry by entry. pieces reads Keping
// while pieces_upper and piece stay PIECES and Piece, so pieces is paired with neither in
// same_text. waste_second and materials get no text here, only a same_text pair with waste and
// material. allowed_beyond_ascii is empty, and every given text here is plain ASCII. The rotation
// hint's third number, 169, is its length plus one: its two joined pieces make 168 ASCII
// characters.
const text_set_rules malaysian_rules{
    .language = "Malaysian",
    .language_index = 23,
    .not_supplied = {KW_ENTRY(append_to_stock), KW_ENTRY(contour), KW_ENTRY(default_value), KW_ENTRY(new_caption),
                     KW_ENTRY(relative), KW_ENTRY(rename), KW_ENTRY(usage_terms), KW_ENTRY(parameters),
                     KW_ENTRY(defined_product), KW_ENTRY(computed_product), KW_ENTRY(error_parsing_expression),
                     KW_ENTRY(error_evaluating_expression), KW_ENTRY(parameterized_products)},
    .kept_in_english = {KW_ENTRY(offset), KW_ENTRY(cuts), KW_ENTRY(pieces_upper), KW_ENTRY(piece), KW_ENTRY(bar),
                        KW_ENTRY(label), KW_ENTRY(start), KW_ENTRY(stop), KW_ENTRY(import_caption),
                        KW_ENTRY(level), KW_ENTRY(city), KW_ENTRY(data), KW_ENTRY(extensions), KW_ENTRY(linear),
                        KW_ENTRY(logo), KW_ENTRY(magnify), KW_ENTRY(parameter)},
    .given =
        {
            {KW_ENTRY(angle), "Sudut"},
            {KW_ENTRY(top), "Teratas"},
            {KW_ENTRY(left), "Meninggalkan"},
            {KW_ENTRY(bottom), "Bawah"},
            {KW_ENTRY(right), "Kanan"},
            {KW_ENTRY(edge_bands), "Band tepi"},
            {KW_ENTRY(grinding), "Pengisaran"},
            {KW_ENTRY(trim), "Memotong"},
            {KW_ENTRY(offset), "Offset"},
            {KW_ENTRY(cuts), "Cuts"},
            {KW_ENTRY(waste), "Scrap"},
            {KW_ENTRY(pieces_upper), "PIECES"},
            {KW_ENTRY(stock_upper), "STOK"},
            {KW_ENTRY(piece), "Piece"},
            {KW_ENTRY(pieces), "Keping"},
            {KW_ENTRY(sheet), "Lembaran"},
            {KW_ENTRY(bar), "Bar"},
            {KW_ENTRY(material), "Bahan"},
            {KW_ENTRY(length), "Panjang"},
            {KW_ENTRY(width), "Lebar"},
            {KW_ENTRY(quantity), "Kuantiti"},
            {KW_ENTRY(label), "Label"},
            {KW_ENTRY(cut_thickness), "Ketebalan potong"},
            {KW_ENTRY(texture_direction), "Arah tekstur"},
            {KW_ENTRY(results), "Keputusan"},
            {KW_ENTRY(statistics), "Statistik"},
            {KW_ENTRY(start), "Start"},
            {KW_ENTRY(stop), "Stop"},
            {KW_ENTRY(product), "Produk"},
            {KW_ENTRY(products), "Produk"},
            {KW_ENTRY(import_caption), "Import"},
            {KW_ENTRY(level), "Level"},
            {KW_ENTRY(city), "City"},
            {KW_ENTRY(data), "Data"},
            {KW_ENTRY(extensions), "Extensions"},
            {KW_ENTRY(linear), "Linear"},
            {KW_ENTRY(logo), "Logo"},
            {KW_ENTRY(magnify), "Magnify"},
            {KW_ENTRY(parameter), "Parameter"},
            {KW_ENTRY(allow_rotation_hint),
             "Tentukan jika potongan itu boleh diputar atau tidak. Jika tidak, ia diletakkan dengan cara yang "
             "sama seperti ia diperkenalkan (panjang selari dengan panjang lembaran), ",
             169},
        },
    .same_text = {{KW_ENTRY(product), KW_ENTRY(products)},
                  {KW_ENTRY(material), KW_ENTRY(materials)},
                  {KW_ENTRY(label), KW_ENTRY(labels)},
                  {KW_ENTRY(bar), KW_ENTRY(bars)},
                  {KW_ENTRY(waste), KW_ENTRY(waste_second)}},
    .allowed_beyond_ascii = "",
    .fill_limit_percent = 80,
    .terms_lines = 0,
};

// Registers the row under language_index 23, between Lithuanian's 22 and Norwegian's 24. In the
// rows shown, each third number in given equals the text's UTF-8 byte count plus one, and in an
// ASCII-only row such as this one the byte count is simply the character count, so a text added
// here keeps that pattern when its number is its length plus one.
KW_REGISTER_TEXT_SET_RULES(malaysian_rules);

} // namespace

// The rule row of the Portuguese set: it leaves the thirteen entries most
// sets leave alone, keeps fifteen English texts (a whole hint among them),
// gives "Product" the plural of "Products", and fills no entry to 80 %.

#include "text_set_rules.h"

namespace {

// All fifteen kept_in_english entries reappear in given with their English text:
// edge_band_addition_hint with a full English sentence, and pixels in lower case. product and
// products both read "Produtos", and same_text pairs them. bar and bars share "Barras / tubos",
// and waste and waste_second share "Sucatear". None of the thirteen not_supplied entries appears
// in given. The only capitals in allowed_beyond_ascii are Á, Â, Ç, É, Í and Ú, which cover
// "Ângulo", "PEÇAS" and "ARMAZÉM"; capitals such as Ã or Õ are not in the list. fill_limit_percent
// is 80 here, against 50 in the Polish row.
const text_set_rules portuguese_rules{
    .language = "Portuguese",
    .language_index = 26,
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
            KW_ENTRY(material),
            KW_ENTRY(start),
            KW_ENTRY(stop),
            KW_ENTRY(level),
            KW_ENTRY(tabular),
            KW_ENTRY(total),
            KW_ENTRY(all),
            KW_ENTRY(extensions),
            KW_ENTRY(extra),
            KW_ENTRY(interface),
            KW_ENTRY(linear),
            KW_ENTRY(pixels),
            KW_ENTRY(shape),
            KW_ENTRY(edge_band_addition_hint),
            KW_ENTRY(vertical),
        },
    .given =
        {
            {KW_ENTRY(angle), "Ângulo"},
            {KW_ENTRY(top), "Topo"},
            {KW_ENTRY(left), "Esquerda"},
            {KW_ENTRY(bottom), "Fundo"},
            {KW_ENTRY(right), "Direito"},
            {KW_ENTRY(edge_bands), "Bandas para bordas"},
            {KW_ENTRY(grinding), "espessura de moagem"},
            {KW_ENTRY(trim), "Aparar"},
            {KW_ENTRY(offset), "Desvio"},
            {KW_ENTRY(cuts), "Cortes"},
            {KW_ENTRY(waste), "Sucatear"},
            {KW_ENTRY(waste_second), "Sucatear"},
            {KW_ENTRY(pieces_upper), "PEÇAS"},
            {KW_ENTRY(stock_upper), "ARMAZÉM"},
            {KW_ENTRY(piece), "Peça"},
            {KW_ENTRY(sheet), "Folha"},
            {KW_ENTRY(bar), "Barras / tubos"},
            {KW_ENTRY(bars), "Barras / tubos"},
            {KW_ENTRY(material), "Material"},
            {KW_ENTRY(length), "Comprimento"},
            {KW_ENTRY(width), "Largura"},
            {KW_ENTRY(quantity), "Quantidade"},
            {KW_ENTRY(label), "Etiqueta"},
            {KW_ENTRY(cut_thickness), "Espessura do corte"},
            {KW_ENTRY(texture_direction), "Direção da textura"},
            {KW_ENTRY(results), "Resultados"},
            {KW_ENTRY(statistics), "Estatística"},
            {KW_ENTRY(start), "Start"},
            {KW_ENTRY(stop), "Stop"},
            {KW_ENTRY(product), "Produtos"},
            {KW_ENTRY(products), "Produtos"},
            {KW_ENTRY(level), "Level"},
            {KW_ENTRY(tabular), "Tabular"},
            {KW_ENTRY(total), "Total"},
            {KW_ENTRY(all), "All"},
            {KW_ENTRY(extensions), "Extensions"},
            {KW_ENTRY(extra), "Extra"},
            {KW_ENTRY(interface), "Interface"},
            {KW_ENTRY(linear), "Linear"},
            {KW_ENTRY(pixels), "pixels"},
            {KW_ENTRY(shape), "Shape"},
            {KW_ENTRY(edge_band_addition_hint), "This value will be added to the edge bands on each side"},
            {KW_ENTRY(vertical), "Vertical"},
        },
    .same_text =
        {
            {KW_ENTRY(product), KW_ENTRY(products)},
            {KW_ENTRY(bar), KW_ENTRY(bars)},
            {KW_ENTRY(waste), KW_ENTRY(waste_second)},
        },
    .allowed_beyond_ascii = "áàâãçéêíóõúÁÂÇÉÍÚ",
    .fill_limit_percent = 80,
    .terms_lines = 0,
};

// Registration follows the definition, so portuguese_rules is declared by the time the macro names
// it. Because of the anonymous namespace, the row and whatever this line declares get internal
// linkage, so other language files can reuse the same names without link clashes. The row is
// const, so it keeps the values written above for the whole run.
KW_REGISTER_TEXT_SET_RULES(portuguese_rules);

} // namespace

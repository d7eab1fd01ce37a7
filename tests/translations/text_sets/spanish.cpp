// The rule row of the Spanish set: it leaves the twelve entries most sets
// leave but writes "Append to stock", keeps twelve English words, and uses
// only the accented vowels, the eñe and the two inverted marks.

#include "text_set_rules.h"

namespace {

const text_set_rules spanish_rules{
    .language = "Spanish",
    .language_index = 31,
    .not_supplied = {KW_ENTRY(contour), KW_ENTRY(default_value), KW_ENTRY(new_caption), KW_ENTRY(relative),
                     KW_ENTRY(rename), KW_ENTRY(usage_terms), KW_ENTRY(parameters), KW_ENTRY(defined_product),
                     KW_ENTRY(computed_product), KW_ENTRY(error_parsing_expression),
                     KW_ENTRY(error_evaluating_expression), KW_ENTRY(parameterized_products)},
    .kept_in_english = {KW_ENTRY(start), KW_ENTRY(stop), KW_ENTRY(error), KW_ENTRY(level), KW_ENTRY(tabular),
                        KW_ENTRY(total), KW_ENTRY(color), KW_ENTRY(extensions), KW_ENTRY(general),
                        KW_ENTRY(horizontal), KW_ENTRY(logo), KW_ENTRY(rectangular),
                        // Spanish answers "No" with the same two letters; any
                        // other word for the answer would be wrong.
                        KW_ENTRY(no)},
    .given =
        {
            {KW_ENTRY(angle), "Ángulo"},
            {KW_ENTRY(top), "Arriba"},
            {KW_ENTRY(left), "Izquierda"},
            {KW_ENTRY(bottom), "Abajo"},
            {KW_ENTRY(right), "Derecha"},
            {KW_ENTRY(edge_bands), "Bandas para bordes"},
            {KW_ENTRY(grinding), "Espesor de pulido"},
            {KW_ENTRY(trim), "Recortar"},
            {KW_ENTRY(offset), "Compensar"},
            {KW_ENTRY(cuts), "Cortes"},
            {KW_ENTRY(waste), "Chatarra"},
            {KW_ENTRY(waste_second), "Chatarra"},
            {KW_ENTRY(pieces_upper), "PARTES"},
            {KW_ENTRY(stock_upper), "Inventario"},
            {KW_ENTRY(stock), "Inventario"},
            {KW_ENTRY(piece), "Pieza"},
            {KW_ENTRY(sheet), "Hoja"},
            {KW_ENTRY(bar), "Barras / tuberías", 19},
            {KW_ENTRY(bars), "Barras / tuberías", 19},
            {KW_ENTRY(material), "Materia"},
            {KW_ENTRY(length), "Longitud"},
            {KW_ENTRY(width), "Ancho"},
            {KW_ENTRY(quantity), "Cantidad"},
            {KW_ENTRY(label), "Etiqueta"},
            {KW_ENTRY(cut_thickness), "Grosor del corte"},
            {KW_ENTRY(texture_direction), "Dirección de la textura"},
            {KW_ENTRY(results), "Resultados"},
            {KW_ENTRY(statistics), "Estadísticas"},
            {KW_ENTRY(start), "Start"},
            {KW_ENTRY(stop), "Stop"},
            {KW_ENTRY(product), "Producto"},
            {KW_ENTRY(products), "Productos"},
            {KW_ENTRY(error), "Error"},
            {KW_ENTRY(level), "Level"},
            {KW_ENTRY(tabular), "Tabular"},
            {KW_ENTRY(total), "Total"},
            {KW_ENTRY(color), "Color"},
            {KW_ENTRY(extensions), "Extensions"},
            {KW_ENTRY(general), "General"},
            {KW_ENTRY(horizontal), "Horizontal"},
            {KW_ENTRY(logo), "Logo"},
            {KW_ENTRY(rectangular), "Rectangular"},
            {KW_ENTRY(append_to_stock), "Agregar al stock."},
            {KW_ENTRY(delete_all_data), "¿Borrar todos los datos?", 26},
        },
    .same_text = {{KW_ENTRY(waste), KW_ENTRY(waste_second)},
                  {KW_ENTRY(stock_upper), KW_ENTRY(stock)},
                  {KW_ENTRY(bar), KW_ENTRY(bars)}},
    .allowed_beyond_ascii = "áéíóúÁÉÍÓÚñ¿¡",
    .fill_limit_percent = 100,
    .terms_lines = 0,
};

// Registration follows the definition, so spanish_rules is declared by the time the macro refers
// to it. Inside the anonymous namespace, the row and anything declared on this line have internal
// linkage. The same names in the other language files therefore stay apart at link time. The row
// is const, so its lists and numbers keep the values written above.
KW_REGISTER_TEXT_SET_RULES(spanish_rules);

} // namespace

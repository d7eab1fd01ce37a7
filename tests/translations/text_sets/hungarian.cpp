// The rule row of the Hungarian set: it leaves out the parameterized-products
// entries, the usage terms and the few late captions (English "Relative"
// among them), writes every other entry in Hungarian, no word kept as
// English writes it, and only the Hungarian accented letters beyond ASCII.

#include "text_set_rules.h"

namespace {

const text_set_rules hungarian_rules{
    .language = "Hungarian",
    .language_index = 17,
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
    // Reviewed and empty: Hungarian spells even "Logó" and "Információ" its
    // own way.
    .kept_in_english = {},
    .given =
        {
            {KW_ENTRY(incorrect_value), "Helytelen érték"},
            {KW_ENTRY(products), "Termékek"},
        },
    .same_text = {},
    .allowed_beyond_ascii = "áéíóöőúüűÁÉÍÓÖŐÚÜŰ",
};

KW_REGISTER_TEXT_SET_RULES(hungarian_rules);

} // namespace

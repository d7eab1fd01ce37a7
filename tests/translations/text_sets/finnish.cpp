// The rule row of the Finnish set: it leaves out the parameterized-products
// entries, the usage terms and the few late captions (English "Relative"
// among them), keeps only the two words Finnish writes as English does, and
// writes only the Finnish letters beyond ASCII.

#include "text_set_rules.h"

namespace {

const text_set_rules finnish_rules{
    .language = "Finnish",
    .language_index = 13,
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
    // "Info" and "Logo" are the Finnish words as well.
    .kept_in_english = {KW_ENTRY(info), KW_ENTRY(logo)},
    .given =
        {
            {KW_ENTRY(incorrect_value), "Väärä arvo"},
            {KW_ENTRY(products), "Tuotteet"},
        },
    .same_text = {},
    .allowed_beyond_ascii = "äöåÄÖÅ",
};

KW_REGISTER_TEXT_SET_RULES(finnish_rules);

} // namespace

// The rule row of the Czech set: it leaves out the parameterized-products
// entries, the usage terms and the few late captions (English "Relative"
// among them), keeps a short reviewed list of words Czech writes as English
// does, and writes only the Czech letters beyond ASCII.

#include "text_set_rules.h"

namespace {

const text_set_rules czech_rules{
    .language = "Czech",
    .language_index = 7,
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
    // Czech words spelt as the English ones.
    .kept_in_english = {KW_ENTRY(data), KW_ENTRY(index), KW_ENTRY(info), KW_ENTRY(logo), KW_ENTRY(text)},
    .given =
        {
            {KW_ENTRY(incorrect_value), "Nesprávná hodnota"},
            {KW_ENTRY(products), "Produkty"},
        },
    .same_text = {},
    .allowed_beyond_ascii = "áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ",
};

KW_REGISTER_TEXT_SET_RULES(czech_rules);

} // namespace

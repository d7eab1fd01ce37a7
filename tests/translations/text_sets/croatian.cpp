// The rule row of the Croatian set: it leaves out the parameterized-products
// entries, the usage terms and the few late captions (English "Relative"
// among them), keeps only the two short words Croatian writes as English
// does, and writes only the Croatian letters beyond ASCII.

#include "text_set_rules.h"

namespace {

const text_set_rules croatian_rules{
    .language = "Croatian",
    .language_index = 6,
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
    // Words Croatian workshop software takes over unchanged.
    .kept_in_english = {KW_ENTRY(info), KW_ENTRY(logo)},
    .given =
        {
            {KW_ENTRY(incorrect_value), "Netočna vrijednost"},
            {KW_ENTRY(products), "Proizvodi"},
        },
    .same_text = {},
    .allowed_beyond_ascii = "čćđšžČĆĐŠŽ",
};

KW_REGISTER_TEXT_SET_RULES(croatian_rules);

} // namespace

// The rule row of the Estonian set: it leaves out the parameterized-products
// entries, the usage terms and the few late captions (English "Relative"
// among them), keeps a short reviewed list of words Estonian writes as
// English does, and writes only the Estonian letters beyond ASCII.

#include "text_set_rules.h"

namespace {

const text_set_rules estonian_rules{
    .language = "Estonian",
    .language_index = 11,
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
    // Estonian words spelled as the English ones, each the word Estonian
    // workshop software uses.
    .kept_in_english = {KW_ENTRY(info), KW_ENTRY(logo), KW_ENTRY(mass)},
    .given =
        {
            {KW_ENTRY(incorrect_value), "Vale väärtus"},
            {KW_ENTRY(products), "Tooted"},
        },
    .same_text = {},
    .allowed_beyond_ascii = "äöüõšžÄÖÜÕŠŽ",
};

KW_REGISTER_TEXT_SET_RULES(estonian_rules);

} // namespace

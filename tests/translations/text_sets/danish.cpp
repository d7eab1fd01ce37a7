// The rule row of the Danish set: it leaves out the parameterized-products
// entries, the usage terms and the few late captions (English "Relative"
// among them), keeps a short reviewed list of words Danish workshop software
// writes as English does, and writes only æ, ø, å and é beyond ASCII.

#include "text_set_rules.h"

namespace {

const text_set_rules danish_rules{
    .language = "Danish",
    .language_index = 8,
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
    // Danish words spelled as the English ones, each as Danish workshop
    // software writes it.
    .kept_in_english = {KW_ENTRY(data), KW_ENTRY(info), KW_ENTRY(logo), KW_ENTRY(parameter), KW_ENTRY(service),
                        KW_ENTRY(start), KW_ENTRY(stop), KW_ENTRY(message_title_information)},
    .given =
        {
            {KW_ENTRY(incorrect_value), "Forkert værdi"},
            {KW_ENTRY(products), "Produkter"},
        },
    .same_text = {},
    .allowed_beyond_ascii = "æøåÆØÅé",
};

KW_REGISTER_TEXT_SET_RULES(danish_rules);

} // namespace

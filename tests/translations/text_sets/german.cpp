// The rule row of the German set: it leaves out the parameterized-products
// entries, the usage terms and the few late captions (English "Relative"
// among them), keeps a short reviewed list of words German writes as English
// does, and writes only the umlauts and the sharp s beyond ASCII.

#include "text_set_rules.h"

namespace {

const text_set_rules german_rules{
    .language = "German",
    .language_index = 15,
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
    // Words German takes over unchanged in workshop software.
    .kept_in_english = {KW_ENTRY(info), KW_ENTRY(linear), KW_ENTRY(logo), KW_ENTRY(material), KW_ENTRY(name),
                        KW_ENTRY(message_title_information), KW_ENTRY(parameter), KW_ENTRY(service), KW_ENTRY(text)},
    .given =
        {
            {KW_ENTRY(incorrect_value), "Falscher Wert"},
            {KW_ENTRY(products), "Produkte"},
        },
    .same_text = {},
    .allowed_beyond_ascii = "äöüÄÖÜß",
};

KW_REGISTER_TEXT_SET_RULES(german_rules);

} // namespace

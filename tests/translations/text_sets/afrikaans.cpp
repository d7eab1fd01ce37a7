// The rule row of the Afrikaans set: it leaves the parameterized-products
// texts, the usage terms, four captions and "Relative" as they were, writes
// three words as English does, and uses only the diacritics of Afrikaans.

#include "text_set_rules.h"

namespace {

const text_set_rules afrikaans_rules{
    .language = "Afrikaans",
    .language_index = 0,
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
    // Reviewed: Afrikaans spells these words exactly as English does.
    .kept_in_english = {KW_ENTRY(data), KW_ENTRY(logo), KW_ENTRY(parameter)},
    .given =
        {
            {KW_ENTRY(incorrect_value), "Verkeerde waarde", 17},
            {KW_ENTRY(products), "Produkte", 9},
        },
    .same_text = {},
    .allowed_beyond_ascii = "éèêëîïôöûüÉÈÊËÎÏÔÖÛÜ",
    .fill_limit_percent = 100,
    .terms_lines = 0,
};

KW_REGISTER_TEXT_SET_RULES(afrikaans_rules);

} // namespace

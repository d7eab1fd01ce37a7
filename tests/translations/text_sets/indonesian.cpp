// The rule row of the Indonesian set: it leaves the parameterized-products
// texts, the usage terms, four captions and "Relative" as they were, gives
// "Product" and "Products" one word since Indonesian marks no plural, writes
// six words as English does, and is plain ASCII throughout.

#include "text_set_rules.h"

namespace {

const text_set_rules indonesian_rules{
    .language = "Indonesian",
    .language_index = 18,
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
    // Reviewed: Indonesian spells these words exactly as English does.
    .kept_in_english = {KW_ENTRY(data), KW_ENTRY(info), KW_ENTRY(label), KW_ENTRY(logo), KW_ENTRY(parameter),
                        KW_ENTRY(total)},
    .given =
        {
            {KW_ENTRY(incorrect_value), "Nilai salah", 12},
            {KW_ENTRY(products), "Produk", 7},
            {KW_ENTRY(product), "Produk", 7},
        },
    .same_text = {{KW_ENTRY(product), KW_ENTRY(products)}},
    .allowed_beyond_ascii = "",
    .fill_limit_percent = 100,
    .terms_lines = 0,
};

KW_REGISTER_TEXT_SET_RULES(indonesian_rules);

} // namespace

// The rule row of the Bulgarian set: it leaves out the parameterized-products
// entries, the usage terms and four captions of the product windows, but
// supplies "Relative". No word is kept as English writes it, and beyond
// ASCII it writes only the Bulgarian Cyrillic letters.

#include "text_set_rules.h"

namespace {

const text_set_rules bulgarian_rules{
    .language = "Bulgarian",
    .language_index = 3,
    .not_supplied = {KW_ENTRY(append_to_stock), KW_ENTRY(contour), KW_ENTRY(default_value), KW_ENTRY(new_caption),
                     KW_ENTRY(rename), KW_ENTRY(parameters), KW_ENTRY(defined_product), KW_ENTRY(computed_product),
                     KW_ENTRY(error_parsing_expression), KW_ENTRY(error_evaluating_expression),
                     KW_ENTRY(parameterized_products), KW_ENTRY(usage_terms)},
    // Reviewed and empty: Bulgarian writes every caption in Cyrillic.
    .kept_in_english = {},
    .given =
        {
            {KW_ENTRY(incorrect_value), "Неправилна стойност"},
            {KW_ENTRY(products), "Продукти"},
        },
    .same_text = {},
    .allowed_beyond_ascii = "абвгдежзийклмнопрстуфхцчшщъьюяАБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЬЮЯ",
};

KW_REGISTER_TEXT_SET_RULES(bulgarian_rules);

} // namespace

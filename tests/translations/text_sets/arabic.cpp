// The rule row of the Arabic set: it leaves the parameterized-products
// texts, the usage terms, four captions, "Append to stock", "Relative" and
// "Product" as they were, keeps no text in English, and writes the Arabic
// letters with the Arabic comma and question mark beyond ASCII: no
// diacritics, no Persian letters, no Arabic-Indic digits and no direction
// marks.

#include <string>

#include "text_set_rules.h"

namespace {

// Hamza to yeh, the letters of Arabic proper, two bytes each in UTF-8.
std::string arabic_characters()
{
    std::string allowed = "،؟";
    for (char32_t c = 0x0621; c <= 0x064A; ++c) {
        if (c > 0x063A && c < 0x0641)
            continue; // not letters of Arabic writing
        allowed += static_cast<char>(0xC0 | (c >> 6));
        allowed += static_cast<char>(0x80 | (c & 0x3F));
    }
    return allowed;
}

const text_set_rules arabic_rules{
    .language = "Arabic",
    .language_index = 2,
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
            KW_ENTRY(product),
        },
    .kept_in_english = {},
    .given =
        {
            {KW_ENTRY(incorrect_value), "قيمة غير صحيحة", 27},
            {KW_ENTRY(products), "منتجات", 13},
        },
    .same_text = {},
    .allowed_beyond_ascii = arabic_characters(),
    .fill_limit_percent = 100,
    .terms_lines = 0,
};

KW_REGISTER_TEXT_SET_RULES(arabic_rules);

} // namespace

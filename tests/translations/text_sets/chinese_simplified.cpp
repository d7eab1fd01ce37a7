// The rule row of the Chinese (Simplified) set: it leaves out only the
// parameterized-products texts, the usage terms and five captions of the
// product windows, so "Relative" is its own. It keeps no text in English,
// gives "Product" and "Products" one word, and writes the unified
// ideographs with the full-width punctuation of Chinese; digits, "/", "-",
// ":" and the Latin names (DXF, Microsoft Office, the place and the contact
// address) stay ASCII.

#include <string>

#include "code_point_utf8.h"
#include "text_set_rules.h"

namespace {

// The CJK unified ideographs, then the full-width signs the set writes.
std::string chinese_simplified_characters()
{
    std::string allowed;
    for (char32_t c = 0x4E00; c <= 0x9FFF; ++c)
        allowed += utf8_of(c);
    return allowed + "，。！？：；（）、";
}

const text_set_rules chinese_simplified_rules{
    .language = "ChineseSimplified", // also the test name: letters only
    .language_index = 4,
    .not_supplied = {KW_ENTRY(append_to_stock), KW_ENTRY(contour), KW_ENTRY(default_value), KW_ENTRY(new_caption),
                     KW_ENTRY(rename), KW_ENTRY(usage_terms), KW_ENTRY(parameters), KW_ENTRY(defined_product),
                     KW_ENTRY(computed_product), KW_ENTRY(error_parsing_expression),
                     KW_ENTRY(error_evaluating_expression), KW_ENTRY(parameterized_products)},
    .kept_in_english = {},
    .given =
        {
            {KW_ENTRY(incorrect_value), "数值不正确", 16},
            {KW_ENTRY(products), "产品", 7},
        },
    .same_text = {{KW_ENTRY(product), KW_ENTRY(products)}},
    .allowed_beyond_ascii = chinese_simplified_characters(),
    .fill_limit_percent = 100,
    .terms_lines = 0,
};

KW_REGISTER_TEXT_SET_RULES(chinese_simplified_rules);

} // namespace

// The rule row of the French set: it leaves the common entries and
// "Relative" alone, writes the accented letters of French, and keeps a short
// reviewed list of words that French spells as English does.

#include "text_set_rules.h"

namespace {

const text_set_rules french_rules{
    .language = "French",
    .language_index = 14,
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
    // French words spelt as the English ones, each the usual French term in
    // its place ("stock" is the workshop's own word for the material held).
    .kept_in_english =
        {
            KW_ENTRY(angle),
            KW_ENTRY(extensions),
            KW_ENTRY(horizontal),
            KW_ENTRY(image),
            KW_ENTRY(interface),
            KW_ENTRY(logo),
            KW_ENTRY(message_title_information),
            KW_ENTRY(options),
            KW_ENTRY(pixels),
            KW_ENTRY(rotation),
            KW_ENTRY(service),
            KW_ENTRY(stock),
            KW_ENTRY(stock_upper),
            KW_ENTRY(texture),
            KW_ENTRY(total),
            KW_ENTRY(vertical),
        },
    .given =
        {
            {KW_ENTRY(incorrect_value), "Valeur incorrecte", 18},
            {KW_ENTRY(products), "Produits", 9},
        },
    .same_text = {},
    // The letters and quotation marks of French, and the no-break space it
    // sets before two-part punctuation.
    .allowed_beyond_ascii = "àâæçéèêëîïôœùûüÿÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ«»\u00A0",
    .fill_limit_percent = 100,
    .terms_lines = 0,
};

KW_REGISTER_TEXT_SET_RULES(french_rules);

} // namespace

// The rule row of the Greek set: it leaves out the parameterized-products
// entries, the usage terms and the few late captions (English "Relative"
// among them). No word is kept as English writes it, and beyond ASCII it
// writes only the Greek letters with their accents.

#include "text_set_rules.h"

namespace {

const text_set_rules greek_rules{
    .language = "Greek",
    .language_index = 16,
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
    // Reviewed and empty: Greek writes every caption in its own script.
    .kept_in_english = {},
    .given =
        {
            {KW_ENTRY(incorrect_value), "Λανθασμένη τιμή"},
            {KW_ENTRY(products), "Προϊόντα"},
        },
    .same_text = {},
    .allowed_beyond_ascii = "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩαβγδεζηθικλμνξοπρσςτυφχψωάέήίόύώϊϋΐΰΆΈΉΊΌΎΏΪΫ",
};

KW_REGISTER_TEXT_SET_RULES(greek_rules);

} // namespace

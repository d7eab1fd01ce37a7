// The rule row of the Dutch set: it leaves out the parameterized products,
// the usage terms and five captions of the product windows, but supplies
// "Relative". The words it keeps as English does are Dutch words spelled
// the same way, each checked against Dutch usage in workshop software.

#include "text_set_rules.h"

namespace {

const text_set_rules dutch_rules{
    .language = "Dutch",
    .language_index = 9,
    .not_supplied = {KW_ENTRY(append_to_stock), KW_ENTRY(contour), KW_ENTRY(default_value), KW_ENTRY(new_caption),
                     KW_ENTRY(rename), KW_ENTRY(parameters), KW_ENTRY(defined_product), KW_ENTRY(computed_product),
                     KW_ENTRY(error_parsing_expression), KW_ENTRY(error_evaluating_expression),
                     KW_ENTRY(parameterized_products), KW_ENTRY(usage_terms)},
    .kept_in_english = {KW_ENTRY(info), KW_ENTRY(start), KW_ENTRY(sticker), KW_ENTRY(stop), KW_ENTRY(extra),
                        KW_ENTRY(index), KW_ENTRY(interface), KW_ENTRY(logo), KW_ENTRY(parameter),
                        KW_ENTRY(pixels), KW_ENTRY(product), KW_ENTRY(project), KW_ENTRY(service),
                        KW_ENTRY(updates)},
    .given =
        {
            {KW_ENTRY(incorrect_value), "Onjuiste waarde"},
            {KW_ENTRY(products), "Producten"},
        },
    .same_text = {},
    .allowed_beyond_ascii = "éëïöüèáóÉ",
    .fill_limit_percent = 100,
    .terms_lines = 0,
};

KW_REGISTER_TEXT_SET_RULES(dutch_rules);

} // namespace

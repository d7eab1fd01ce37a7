// The rule row of the Farsi set: it leaves the parameterized-products
// texts, the usage terms, four captions and "Append to stock" as they were,
// supplies "Relative", keeps no text in English, and writes the Persian
// letters with the Arabic comma and question mark beyond ASCII. The Arabic
// kaf and yeh are allowed for the two given texts that carry them; the Farsi
// tests hold them to those two.

#include "text_set_rules.h"

namespace {

const text_set_rules farsi_rules{
    .language = "Farsi",
    .language_index = 12,
    .not_supplied =
        {
            KW_ENTRY(append_to_stock),
            KW_ENTRY(contour),
            KW_ENTRY(default_value),
            KW_ENTRY(new_caption),
            KW_ENTRY(rename),
            KW_ENTRY(usage_terms),
            KW_ENTRY(parameters),
            KW_ENTRY(defined_product),
            KW_ENTRY(computed_product),
            KW_ENTRY(error_parsing_expression),
            KW_ENTRY(error_evaluating_expression),
            KW_ENTRY(parameterized_products),
        },
    .kept_in_english = {},
    .given =
        {
            {KW_ENTRY(angle), "زاویه"},
            {KW_ENTRY(top), "بالا"},
            {KW_ENTRY(left), "ترک کرد"},
            {KW_ENTRY(bottom), "پایین"},
            {KW_ENTRY(right), "درست"},
            {KW_ENTRY(edge_bands), "نوارهای لبه"},
            {KW_ENTRY(grinding), "سنگ زنی"},
            {KW_ENTRY(trim), "برش بزنید"},
            {KW_ENTRY(offset), "انحراف"},
            {KW_ENTRY(cuts), "برش ها"},
            {KW_ENTRY(waste), "هدر"},
            {KW_ENTRY(relative), "نسبت فامیلی"},
            {KW_ENTRY(pieces_upper), "قطعات"},
            {KW_ENTRY(stock_upper), "موجودی"},
            {KW_ENTRY(piece), "قطعه"},
            {KW_ENTRY(sheet), "ورق"},
            {KW_ENTRY(bar), "بار"},
            {KW_ENTRY(material), "مواد"},
            {KW_ENTRY(length), "طول"},
            {KW_ENTRY(width), "عرض"},
            {KW_ENTRY(quantity), "تعداد"},
            {KW_ENTRY(label), "برچسب"},
            {KW_ENTRY(cut_thickness), "ضخامت برش"},
            {KW_ENTRY(texture_direction), "جهت بافت"},
            {KW_ENTRY(results), "نتایج"},
            {KW_ENTRY(statistics), "آمار"},
            {KW_ENTRY(start), "شروع کنید", 18},
            {KW_ENTRY(stop), "متوقف کردن", 20},
            {KW_ENTRY(product), "تولید - محصول"},
            {KW_ENTRY(products), "محصولات"},
            {KW_ENTRY(import_caption), "وارد كردن"},
            {KW_ENTRY(optimization), "بهينه سازي"},
            {KW_ENTRY(export_to_dxf_format), "صادرات به فرمت DXF"},
            {KW_ENTRY(creation_date_ymdhms), "تاریخ ایجاد (Y/M/D-H:M:S)"},
            {KW_ENTRY(date_ymdhms), "تاریخ (y/m/d/h/m/s)"},
            {KW_ENTRY(two_panels), "2 پنل"},
        },
    .same_text =
        {
            {KW_ENTRY(waste), KW_ENTRY(waste_second)},
            {KW_ENTRY(pieces_upper), KW_ENTRY(pieces)},
            {KW_ENTRY(stock_upper), KW_ENTRY(stock)},
            {KW_ENTRY(material), KW_ENTRY(materials)},
        },
    .allowed_beyond_ascii = "آءئابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهی،؟كي",
    .fill_limit_percent = 100,
    .terms_lines = 0,
};

KW_REGISTER_TEXT_SET_RULES(farsi_rules);

} // namespace

// The rule row of the Vietnamese set: it leaves out the parameterized
// products, the usage terms, "Relative" and five captions of the product
// windows; keeps "Start", "Stop", "Level", "Extensions" and "Logo" in
// English; writes the Vietnamese letters as precomposed characters, all but
// "Current Date", which carries two combining dots below as given.

#include "text_set_rules.h"

namespace {

const text_set_rules vietnamese_rules{
    .language = "Vietnamese",
    .language_index = 36,
    .not_supplied = {KW_ENTRY(append_to_stock), KW_ENTRY(contour), KW_ENTRY(default_value), KW_ENTRY(new_caption),
                     KW_ENTRY(relative), KW_ENTRY(rename), KW_ENTRY(usage_terms), KW_ENTRY(parameters),
                     KW_ENTRY(defined_product), KW_ENTRY(computed_product), KW_ENTRY(error_parsing_expression),
                     KW_ENTRY(error_evaluating_expression), KW_ENTRY(parameterized_products)},
    .kept_in_english = {KW_ENTRY(start), KW_ENTRY(stop), KW_ENTRY(level), KW_ENTRY(extensions), KW_ENTRY(logo)},
    .given =
        {
            {KW_ENTRY(angle), "Góc"},
            {KW_ENTRY(top), "Trên"},
            {KW_ENTRY(left), "Trái"},
            {KW_ENTRY(bottom), "Dưới"},
            {KW_ENTRY(right), "Phải"},
            {KW_ENTRY(edge_bands), "Dải cạnh"},
            {KW_ENTRY(grinding), "Mài"},
            {KW_ENTRY(trim), "Phần cắt bỏ"},
            {KW_ENTRY(offset), "Bù lại"},
            {KW_ENTRY(cuts), "Đường cắt"},
            {KW_ENTRY(waste), "Phế liệu"},
            {KW_ENTRY(pieces_upper), "MẢNH CẮT"},
            {KW_ENTRY(stock_upper), "TỒN KHO"},
            {KW_ENTRY(piece), "Mảnh cắt"},
            {KW_ENTRY(sheet), "Tấm"},
            {KW_ENTRY(bar), "Thanh vật liệu"},
            {KW_ENTRY(material), "Vật liệu"},
            {KW_ENTRY(length), "Chiều dài"},
            {KW_ENTRY(width), "Chiều rộng"},
            {KW_ENTRY(quantity), "Số lượng"},
            {KW_ENTRY(label), "Nhãn"},
            {KW_ENTRY(cut_thickness), "Độ rộng đường cắt"},
            {KW_ENTRY(texture_direction), "Sợi"},
            {KW_ENTRY(results), "Kết quả"},
            {KW_ENTRY(statistics), "Thống kê"},
            {KW_ENTRY(start), "Start"},
            {KW_ENTRY(stop), "Stop"},
            {KW_ENTRY(product), "Sản phẩm"},
            {KW_ENTRY(products), "Sản phẩm"},
            {KW_ENTRY(level), "Level"},
            {KW_ENTRY(extensions), "Extensions"},
            {KW_ENTRY(logo), "Logo"},
            // "ệ" as "ê" and U+0323, "ạ" as "a" and U+0323: 18 bytes.
            {KW_ENTRY(current_date), "Ngay hi\u00EA\u0323n ta\u0323i", 19},
        },
    .same_text = {{KW_ENTRY(waste), KW_ENTRY(waste_second)},
                  {KW_ENTRY(piece), KW_ENTRY(pieces)},
                  {KW_ENTRY(bar), KW_ENTRY(bars)},
                  {KW_ENTRY(label), KW_ENTRY(labels)},
                  {KW_ENTRY(product), KW_ENTRY(products)}},
    .allowed_beyond_ascii = "àáảãạăằắẳẵặâầấẩẫậèéẻẽẹêềếểễệìíỉĩịòóỏõọôồốổỗộơờớởỡợùúủũụưừứửữựỳýỷỹỵđ"
                            "ÀÁẢÃẠĂẰẮẲẴẶÂẦẤẨẪẬÈÉẺẼẸÊỀẾỂỄỆÌÍỈĨỊÒÓỎÕỌÔỒỐỔỖỘƠỜỚỞỠỢÙÚỦŨỤƯỪỨỬỮỰỲÝỶỸỴĐ"
                            "\u0323",
    .fill_limit_percent = 100,
    .terms_lines = 0,
};

KW_REGISTER_TEXT_SET_RULES(vietnamese_rules);

} // namespace

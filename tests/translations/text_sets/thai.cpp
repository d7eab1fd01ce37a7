// The rule row of the Thai set: it leaves the parameterized-products texts,
// the usage terms, four captions, "Append to stock" and "Relative" as they
// were, keeps "Level", "Extensions", "Start" and "Stop" in English, and
// writes the Thai letters, vowel signs, tone marks and the repetition and
// abbreviation marks beyond ASCII, never the Thai digits. Six of its texts
// fill 80 % or more of their entries, which the Thai tests hold to.

#include <string>

#include "text_set_rules.h"

namespace {

// The Thai block up to the last combining mark, Thai digits left out.
std::string thai_characters()
{
    // Collects the UTF-8 bytes of every allowed code point back to back, so the result is a byte
    // string, with three bytes per character, not one character per element.
    std::string allowed;
    // Writes one code point in the three-byte UTF-8 form, which is correct only from 0x0800 to
    // 0xFFFF; both loops stay inside that span. Because each c here is below 0x1000, c >> 12 is 0
    // and the lead byte is always 0xE0. For 0x0E01: 0x0E01 >> 6 is 0x38, which gives 0xB8, and
    // 0x0E01 & 0x3F is 0x01, which gives 0x81, so the bytes are E0 B8 81.
    const auto add = [&](char32_t c) {
        allowed += static_cast<char>(0xE0 | (c >> 12));
        allowed += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        allowed += static_cast<char>(0x80 | (c & 0x3F));
    };
    // Adds 58 code points, 0x0E01 through 0x0E3A inclusive. The five from 0x0E3B to 0x0E3F are
    // skipped before the second run.
    for (char32_t c = 0x0E01; c <= 0x0E3A; ++c)
        add(c);
    // Adds 15 more, 0x0E40 through 0x0E4E. Nothing from 0x0E4F on is added, so the Thai digits
    // past that bound are absent. Together with the first loop, this makes 73 code points and 219
    // bytes.
    for (char32_t c = 0x0E40; c <= 0x0E4E; ++c)
        add(c);
    // Returned by value to its only caller, the allowed_beyond_ascii initializer of thai_rules.
    return allowed;
}

// Because allowed_beyond_ascii calls thai_characters(), this row is initialized at run time, not
// as a constant. Several same_text pairs name entries this row gives no text for, such as rows,
// tables, price and value. pieces_upper heads two pairs, one with piece and one with pieces, and
// given gives pieces_upper and piece the same text "ชิ้น". The two adjacent literals of
// materials_do_not_match are joined by the compiler into one string. The Latin letters and digits
// in the date entries, "2 แผง" and "DXF" are ASCII, so they fall outside the list.
const text_set_rules thai_rules{
    .language = "Thai",
    .language_index = 33,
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
    .kept_in_english = {KW_ENTRY(level), KW_ENTRY(extensions), KW_ENTRY(start), KW_ENTRY(stop)},
    .given =
        {
            {KW_ENTRY(angle), "มุม"},
            {KW_ENTRY(top), "ด้านบน"},
            {KW_ENTRY(left), "ซ้าย"},
            {KW_ENTRY(bottom), "ด้านล่าง"},
            {KW_ENTRY(right), "ขวา"},
            {KW_ENTRY(edge_bands), "แถบขอบ"},
            {KW_ENTRY(grinding), "ที่บด"},
            {KW_ENTRY(trim), "การตัดแต่ง"},
            {KW_ENTRY(offset), "ออฟเซ็ต"},
            {KW_ENTRY(cuts), "ตัด"},
            {KW_ENTRY(waste), "เศษ"},
            {KW_ENTRY(pieces_upper), "ชิ้น"},
            {KW_ENTRY(stock_upper), "คลังสินค้า"},
            {KW_ENTRY(piece), "ชิ้น"},
            {KW_ENTRY(sheet), "แผ่น"},
            {KW_ENTRY(bar), "ราว"},
            {KW_ENTRY(material), "วัสดุ"},
            {KW_ENTRY(length), "ความยาว"},
            {KW_ENTRY(width), "ความกว้าง"},
            {KW_ENTRY(quantity), "ปริมาณ"},
            {KW_ENTRY(label), "ฉลาก"},
            {KW_ENTRY(cut_thickness), "ตัดความหนา"},
            {KW_ENTRY(texture_direction), "ทิศทางพื้นผิว"},
            {KW_ENTRY(results), "ผล"},
            {KW_ENTRY(statistics), "สถิติ"},
            {KW_ENTRY(start), "Start"},
            {KW_ENTRY(stop), "Stop"},
            {KW_ENTRY(product), "ผลิตภัณฑ์", 28},
            {KW_ENTRY(products), "ผลิตภัณฑ์"},
            {KW_ENTRY(level), "Level"},
            {KW_ENTRY(extensions), "Extensions"},
            {KW_ENTRY(restore_defaults_question),
             "สิ่งนี้จะคืนค่าพารามิเตอร์ทั้งหมดเป็นค่าเริ่มต้น การตั้งค่าทั้งหมดของคุณจะหายไป คุณแน่ใจหรือว่าต้องการทำสิ่งนี้", 330},
            {KW_ENTRY(some_invalid_values_removed), "ลบค่าที่ไม่ถูกต้องบางค่าออกแล้ว", 94},
            {KW_ENTRY(additional), "เพิ่มเติม", 28},
            {KW_ENTRY(materials_do_not_match),
             "ไม่ได้ดำเนินการปรับแต่งให้เหมาะสม! ตารางวัสดุจากอะไหล่และสต๊อกไม่ตรงกัน! "
             "สามารถตัดชิ้นส่วนได้เฉพาะจากวัสดุที่มีชื่อเดียวกันในสต็อกเท่านั้น เปลี่ยนชื่อวัสดุจากคอลัมน์ที่เกี่ยวข้อง!",
             526},
            {KW_ENTRY(as_text), "เป็นข้อความ", 34},
            {KW_ENTRY(error_loading_file), "เกิดข้อผิดพลาดในการโหลดไฟล์", 82},
            {KW_ENTRY(date_ymdhms), "วันที่ (y / d / m / H / m / s)"},
            {KW_ENTRY(creation_date_ymdhms), "วันที่สร้าง (Y / M / D- H: M: S)"},
            {KW_ENTRY(delete_all_data), "ลบข้อมูลทั้งหมดหรือไม่"},
            {KW_ENTRY(two_panels), "2 แผง"},
            {KW_ENTRY(export_to_dxf_format), "ส่งออกเป็นรูปแบบ DXF"},
            {KW_ENTRY(color_pattern), "สี / รูปแบบ"},
            {KW_ENTRY(others), "คนอื่น ๆ"},
            {KW_ENTRY(short_description_of_sheet), "คำอธิบายสั้น ๆ ของแผ่นงาน"},
            {KW_ENTRY(company_name), "ชื่อ บริษัท"},
            {KW_ENTRY(your_company), "บริษัท ของคุณ"},
        },
    .same_text =
        {
            {KW_ENTRY(waste), KW_ENTRY(waste_second)},
            {KW_ENTRY(pieces_upper), KW_ENTRY(piece)},
            {KW_ENTRY(pieces_upper), KW_ENTRY(pieces)},
            {KW_ENTRY(stock_upper), KW_ENTRY(stock)},
            {KW_ENTRY(bar), KW_ENTRY(bars)},
            {KW_ENTRY(material), KW_ENTRY(materials)},
            {KW_ENTRY(product), KW_ENTRY(products)},
            {KW_ENTRY(row), KW_ENTRY(rows)},
            {KW_ENTRY(tabular), KW_ENTRY(tables)},
            {KW_ENTRY(price), KW_ENTRY(value)},
            {KW_ENTRY(append), KW_ENTRY(append_second)},
            {KW_ENTRY(preview), KW_ENTRY(preview_second)},
        },
    .allowed_beyond_ascii = thai_characters(),
    .fill_limit_percent = 100,
    .terms_lines = 0,
};

// thai_rules is defined above this line in the same file, and ordinary namespace-scope variables
// in one file are initialized in the order they are defined. The row is therefore built before any
// such variable this line defines. The anonymous namespace gives both internal linkage.
KW_REGISTER_TEXT_SET_RULES(thai_rules);

} // namespace

// The rule row of the Korean set: it leaves the parameterized-products
// texts, the usage terms, four captions, "Append to stock" and "Relative" as
// they were, keeps "Start", "Stop" and "Level" in English, writes Hangul
// syllables only beyond ASCII, and fills no entry to 80 %.

#include <string>

#include "text_set_rules.h"

namespace {

// The precomposed Hangul syllables, three bytes each in UTF-8.
std::string hangul_syllables()
{
    // Collects the UTF-8 bytes of every syllable back to back with no separator, so the result is
    // one long string of 11172 three-byte sequences, 33516 bytes in all.
    std::string allowed;
    // Runs over U+AC00 through U+D7A3 inclusive, 0xD7A3 - 0xAC00 + 1 = 11172 code points; Hangul
    // jamo and compatibility letters outside this block are never added.
    for (char32_t c = 0xAC00; c <= 0xD7A3; ++c) {
        // Every code point here lies between U+0800 and U+FFFF, so the three-byte form applies:
        // the lead byte is the 1110 prefix over the top four bits, e.g. 0xAC00 >> 12 = 0xA gives
        // 0xEA.
        allowed += static_cast<char>(0xE0 | (c >> 12));
        // The second byte carries bits 6 to 11 under the 10 prefix: (0xAC00 >> 6) & 0x3F = 0x30,
        // so 0xB0.
        allowed += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        // The last byte carries the low six bits: 0xAC00 & 0x3F = 0, so 0x80, which completes EA
        // B0 80 for the first syllable.
        allowed += static_cast<char>(0x80 | (c & 0x3F));
    }
    return allowed;
}

// Because allowed_beyond_ascii comes from a function call, this object is built at dynamic
// initialization rather than as a constant; objects in one file are initialized in the order they
// are written, so it stays above the registration below. The Start, Stop and Level texts equal
// their English words, as kept_in_english lists them, and piece and pieces_upper share 조각 just as
// product and products share 제품.
const text_set_rules korean_rules{
    .language = "Korean",
    .language_index = 20,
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
    .kept_in_english = {KW_ENTRY(start), KW_ENTRY(stop), KW_ENTRY(level)},
    .given =
        {
            {KW_ENTRY(angle), "각도"},
            {KW_ENTRY(top), "상단"},
            {KW_ENTRY(left), "좌단"},
            {KW_ENTRY(bottom), "하단"},
            {KW_ENTRY(right), "우단"},
            {KW_ENTRY(edge_bands), "엣지 밴드"},
            {KW_ENTRY(grinding), "연마"},
            {KW_ENTRY(trim), "다듬기"},
            {KW_ENTRY(offset), "오프셋"},
            {KW_ENTRY(cuts), "컷"},
            {KW_ENTRY(waste), "스크랩"},
            {KW_ENTRY(pieces_upper), "조각"},
            {KW_ENTRY(stock_upper), "재고"},
            {KW_ENTRY(piece), "조각"},
            {KW_ENTRY(sheet), "시트"},
            {KW_ENTRY(bar), "바"},
            {KW_ENTRY(material), "자재"},
            {KW_ENTRY(length), "길이"},
            {KW_ENTRY(width), "폭"},
            {KW_ENTRY(quantity), "수량"},
            {KW_ENTRY(label), "라벨"},
            {KW_ENTRY(cut_thickness), "절단 두께"},
            {KW_ENTRY(texture_direction), "섬유"},
            {KW_ENTRY(results), "결과"},
            {KW_ENTRY(statistics), "통계"},
            {KW_ENTRY(start), "Start"},
            {KW_ENTRY(stop), "Stop"},
            {KW_ENTRY(product), "제품"},
            {KW_ENTRY(products), "제품"},
            {KW_ENTRY(level), "Level"},
            {KW_ENTRY(cannot_save_the_file), "파일을 저장할 수 없습니다 "},
            {KW_ENTRY(export_to_dxf_format), "DXF 형식으로 내보내기"},
            {KW_ENTRY(office_not_installed),
             "컴퓨터에 Microsoft Office가 설치되어 있지 않거나 잘못된 버전이 설치되었습니다!"},
            {KW_ENTRY(creation_date_ymdhms), "작성일 (Y / M / D- H : M : S)"},
            {KW_ENTRY(date_ymdhms), "날짜 (y / m / d / h / m / s)"},
            {KW_ENTRY(maximum_number_pieces_per_bar), "바(bar)당 최대 개수"},
        },
    .same_text =
        {
            {KW_ENTRY(pieces_upper), KW_ENTRY(piece)},
            {KW_ENTRY(pieces_upper), KW_ENTRY(pieces)},
            {KW_ENTRY(stock_upper), KW_ENTRY(stock)},
            {KW_ENTRY(bar), KW_ENTRY(bars)},
            {KW_ENTRY(label), KW_ENTRY(labels)},
            {KW_ENTRY(product), KW_ENTRY(products)},
            {KW_ENTRY(waste), KW_ENTRY(waste_second)},
        },
    .allowed_beyond_ascii = hangul_syllables(),
    .fill_limit_percent = 80,
    .terms_lines = 0,
};

// Registers the row under language_index 20, an index no other row shown uses.
KW_REGISTER_TEXT_SET_RULES(korean_rules);

} // namespace

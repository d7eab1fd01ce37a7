// What the Korean set shows beyond the rules every set keeps: it leaves
// "Relative", "Rename" and "New" to the language before it, writes "Start",
// "Stop" and "Level" as English does, keeps the trailing blank of "Cannot
// save the file", and writes Latin letters in a handful of texts only.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "translations/ui_language.h"
#include "ui_text_table_guard.h"

namespace {

class korean_texts : public ::testing::Test {
protected:
    void SetUp() override { fill_language_name_tables(); }
    ui_text_table_guard guard;
};

bool holds_hangul(const char* text)
{
    // Every Hangul syllable starts with a lead byte from 0xEA to 0xED.
    for (const char* p = text; *p; ++p) {
        const auto b = static_cast<unsigned char>(*p);
        if (b >= 0xEA && b <= 0xED)
            return true;
    }
    return false;
}

TEST_F(korean_texts, start_up_leaves_what_it_does_not_supply_english)
{
    load_ui_language("English");
    load_ui_language("한국인");

    EXPECT_STREQ(ui_texts.rename, "Rename");
    EXPECT_STREQ(ui_texts.new_caption, "New");
    EXPECT_STREQ(ui_texts.contour, "Contour");
    EXPECT_STREQ(ui_texts.parameterized_products, "Parameterized products");
    EXPECT_STREQ(ui_texts.cuts_relative, "컷 (Relative)");
    EXPECT_STREQ(ui_texts.start, "Start");
    EXPECT_STREQ(ui_texts.stop, "Stop");
    EXPECT_STREQ(ui_texts.level, "Level");
    EXPECT_STREQ(ui_texts.product, "제품");
    EXPECT_STREQ(ui_texts.products, "제품");
    EXPECT_STREQ(ui_texts.angle_1, "각도 1");
    EXPECT_STREQ(ui_texts.offset_y, "오프셋 Y");
    EXPECT_STREQ(ui_texts.waste_percent, "스크랩 %");
}

TEST_F(korean_texts, the_english_name_loads_the_same_set)
{
    load_ui_language("English");
    load_ui_language("한국인");
    const t_ui_texts by_native_name = ui_texts;
    load_ui_language("English");
    load_ui_language("Korean");
#define KW_SAME_TEXT_CHECK(entry, ...) EXPECT_STREQ(ui_texts.entry, by_native_name.entry) << #entry;
    KW_PLAIN_UI_TEXTS(KW_SAME_TEXT_CHECK)
    KW_COMPOSITE_UI_TEXTS(KW_SAME_TEXT_CHECK)
#undef KW_SAME_TEXT_CHECK
}

TEST_F(korean_texts, after_italian_the_entries_it_leaves_out_keep_the_italian_texts)
{
    load_ui_language("English");
    load_ui_language("Italiano");
    load_ui_language("한국인");

    EXPECT_STREQ(ui_texts.rename, "Rinomina");
    EXPECT_STREQ(ui_texts.new_caption, "Nuovo");
    EXPECT_STREQ(ui_texts.relative, "Relativo");
    EXPECT_STREQ(ui_texts.cuts_relative, "컷 (Relativo)");
    // Italian changed these; Korean writes the English words back.
    EXPECT_STREQ(ui_texts.start, "Start");
    EXPECT_STREQ(ui_texts.stop, "Stop");
}

TEST_F(korean_texts, italian_after_korean_leaves_no_korean_text)
{
    load_ui_language("English");
    load_ui_language("한국인");
    load_ui_language("Italiano");

    std::set<std::string> korean_left;
#define KW_HANGUL_CHECK(entry, ...)                                                                                    \
    if (holds_hangul(ui_texts.entry))                                                                                  \
        korean_left.insert(#entry);
    KW_PLAIN_UI_TEXTS(KW_HANGUL_CHECK)
    KW_COMPOSITE_UI_TEXTS(KW_HANGUL_CHECK)
#undef KW_HANGUL_CHECK
    EXPECT_EQ(korean_left, std::set<std::string>{});
}

TEST_F(korean_texts, cannot_save_keeps_its_trailing_blank_before_the_colon)
{
    load_ui_language("English");
    load_ui_language("한국인");

    const std::string message = std::string(ui_texts.cannot_save_the_file) + ": " + "plan.kwp";
    EXPECT_EQ(message, "파일을 저장할 수 없습니다 : plan.kwp");
    my_w_string shown;
    ui_text_to_unicode(ui_texts.cannot_save_the_file, 350, shown);
    EXPECT_EQ(shown.str().back(), u' ');
}

TEST_F(korean_texts, the_side_composites_join_with_a_bare_colon)
{
    load_ui_language("English");
    load_ui_language("한국인");

    const char* const edge_bands[] = {ui_texts.top_edge_bands, ui_texts.left_edge_bands, ui_texts.bottom_edge_bands,
                                      ui_texts.right_edge_bands};
    const char* const expected[] = {"상단:엣지 밴드", "좌단:엣지 밴드", "하단:엣지 밴드", "우단:엣지 밴드"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_STREQ(edge_bands[i], expected[i]);
        EXPECT_EQ(std::strlen(edge_bands[i]), 20u) << expected[i];
    }
    EXPECT_STREQ(ui_texts.left_grinding, "좌단:연마");
    EXPECT_STREQ(ui_texts.right_trim, "우단:다듬기");
}

// Latin letters stand in the three English words, the five texts that keep
// a Latin term or pattern, and the contact line's mail address.
TEST_F(korean_texts, latin_letters_stand_only_where_a_latin_term_is_kept)
{
    load_ui_language("English");
    load_ui_language("한국인");

    const std::set<std::string> allowed{
        "start", "stop", "level", "export_to_dxf_format", "office_not_installed", "creation_date_ymdhms", "date_ymdhms",
        "maximum_number_pieces_per_bar", "contact_line",
        // The element name a project file must hold, and the "x" between a
        // picture's sizes.
        "project_file_without_data_root", "picture_cannot_be_made",
        // The workbook readers' refusals that name the formats XLSX, XLS
        // and XML.
        "workbook_not_a_workbook", "workbook_not_xlsx_package", "workbook_part_not_xml", "xls_not_readable",
        "xls_needs_memory", "xls_reader_not_run", "xls_reader_timed_out", "xls_reader_cpu", "xls_reader_signal",
        "xls_reader_exit", "xls_reader_answer_too_large", "xls_reader_end_not_seen", "xls_reader_answer_malformed",
        "xls_text_not_whole",
        // Not in the set: the text loaded before.
        "append_to_stock", "contour", "default_value", "new_caption", "relative", "rename", "usage_terms", "parameters",
        "defined_product", "computed_product", "error_parsing_expression", "error_evaluating_expression",
        "parameterized_products"};
    std::set<std::string> with_latin;
#define KW_LATIN_CHECK(entry, ...)                                                                                     \
    for (const char* p = ui_texts.entry; *p; ++p)                                                                      \
        if ((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z')) {                                                    \
            with_latin.insert(#entry);                                                                                 \
            break;                                                                                                     \
        }
    KW_PLAIN_UI_TEXTS(KW_LATIN_CHECK)
#undef KW_LATIN_CHECK
    for (const std::string& entry : with_latin)
        EXPECT_TRUE(allowed.count(entry)) << entry;
}

TEST_F(korean_texts, error_loading_file_is_the_fullest_text)
{
    load_ui_language("English");
    load_ui_language("한국인");
    EXPECT_EQ(std::strlen(ui_texts.error_loading_file) + 1, 59u);
}

} // namespace

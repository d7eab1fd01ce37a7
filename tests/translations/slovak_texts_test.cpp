// What the Slovak set shows beyond the rules every set keeps: it leaves
// "Relative", the usage terms and a few product-window captions to the
// language loaded before, writes "Info" in Slovak within its small entry,
// and its "Tables" caption carries a trailing blank that must survive.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "translations/ui_language.h"
#include "ui_text_table_guard.h"

namespace {

class slovak_texts : public ::testing::Test {
protected:
    void SetUp() override
    {
        fill_language_name_tables();
        load_ui_language("English");
    }
    ui_text_table_guard guard;
};

// Start-up loads English first, then the stored language.
TEST_F(slovak_texts, after_start_up_the_left_out_entries_stay_english)
{
    load_ui_language("Slovák");
    EXPECT_STREQ(ui_texts.rename, "Rename");
    EXPECT_STREQ(ui_texts.new_caption, "New");
    EXPECT_STREQ(ui_texts.parameters, "Parameters");
    EXPECT_STREQ(ui_texts.cuts_relative, "Rezy (Relative)");
    EXPECT_STREQ(ui_texts.product, "Produkt");
    EXPECT_STREQ(ui_texts.products, "Produkty");
}

TEST_F(slovak_texts, over_italian_the_left_out_entries_keep_the_italian_texts)
{
    load_ui_language("Italiano");
    const t_ui_texts italian = ui_texts;
    load_ui_language("Slovak");
    const struct {
        const char* slovak;
        const char* italian;
    } left_out[] = {
        {ui_texts.append_to_stock, italian.append_to_stock},
        {ui_texts.contour, italian.contour},
        {ui_texts.default_value, italian.default_value},
        {ui_texts.new_caption, italian.new_caption},
        {ui_texts.relative, italian.relative},
        {ui_texts.rename, italian.rename},
        {ui_texts.usage_terms, italian.usage_terms},
        {ui_texts.parameters, italian.parameters},
        {ui_texts.defined_product, italian.defined_product},
        {ui_texts.computed_product, italian.computed_product},
        {ui_texts.error_parsing_expression, italian.error_parsing_expression},
        {ui_texts.error_evaluating_expression, italian.error_evaluating_expression},
        {ui_texts.parameterized_products, italian.parameterized_products},
    };
    for (const auto& e : left_out)
        EXPECT_STREQ(e.slovak, e.italian);
    EXPECT_STREQ(ui_texts.rename, "Rinomina");
    EXPECT_STREQ(ui_texts.cuts_relative, "Rezy (Relativo)");
    EXPECT_STREQ(ui_texts.top_trim, "Top:Zastrihnúť");
}

// Russian translates "Top" and "Offset"; Slovak writes their English words
// back, and the composites built from them follow.
TEST_F(slovak_texts, over_russian_top_and_offset_and_their_composites_turn_english)
{
    load_ui_language("Русский");
    ASSERT_STREQ(ui_texts.top, "Сверху");
    ASSERT_STREQ(ui_texts.offset, "Компенсировать");
    load_ui_language("Slovák");
    EXPECT_STREQ(ui_texts.top, "Top");
    EXPECT_STREQ(ui_texts.offset, "Offset");
    EXPECT_STREQ(ui_texts.top_edge_bands, "Top:Kapely na okrajoch");
    EXPECT_STREQ(ui_texts.top_grinding, "Top:brúsenie hrúbka");
    EXPECT_STREQ(ui_texts.top_trim, "Top:Zastrihnúť");
    EXPECT_STREQ(ui_texts.offset_x, "Offset X");
    EXPECT_STREQ(ui_texts.offset_y, "Offset Y");
    // Neither set supplies "Relative": the English word from start-up stays.
    EXPECT_STREQ(ui_texts.cuts_relative, "Rezy (Relative)");
}

TEST_F(slovak_texts, tables_keeps_its_trailing_blank_and_info_is_slovak)
{
    load_ui_language("Slovák");
    EXPECT_EQ(std::strlen(ui_texts.tables), 9u);
    EXPECT_STREQ(ui_texts.tables, "tabuľky ");
    // Slovak "Informácie": eleven bytes of the entry's thirty.
    EXPECT_STREQ(ui_texts.info, "Informácie");
    EXPECT_EQ(std::strlen(ui_texts.info), 11u);
}

TEST_F(slovak_texts, composites_join_the_slovak_and_the_kept_english_words)
{
    load_ui_language("Slovák");
    const struct {
        const char* entry;
        const char* expected;
    } cases[] = {
        {ui_texts.angle_1, "Uho 1"},
        {ui_texts.top_edge_bands, "Top:Kapely na okrajoch"},
        {ui_texts.left_grinding, "Ľavý:brúsenie hrúbka"},
        {ui_texts.bottom_trim, "Spodná:Zastrihnúť"},
        {ui_texts.right_edge_bands, "Právo:Kapely na okrajoch"},
        {ui_texts.offset_x, "Offset X"},
        {ui_texts.offset_y, "Offset Y"},
        {ui_texts.waste_percent, "Odpad %"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.entry, c.expected);
}

} // namespace

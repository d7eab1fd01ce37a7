// What the Swedish set shows beyond the rules every set keeps: it leaves
// "Relative" and the product captions to the language loaded before, so the
// composite of "Cuts" and "Relative" depends on that language, and its
// "Tables" caption carries a trailing blank that must survive storing.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "translations/ui_language.h"
#include "ui_text_table_guard.h"

namespace {

class swedish_texts : public ::testing::Test {
protected:
    void SetUp() override { fill_language_name_tables(); }
    ui_text_table_guard guard;
};

// Start-up loads English first, then the stored language.
TEST_F(swedish_texts, after_start_up_the_left_out_entries_and_the_relative_cuts_stay_english)
{
    load_ui_language("English");
    const std::string english_cuts_relative = ui_texts.cuts_relative;
    load_ui_language("Svenska");
    EXPECT_EQ(std::string(ui_texts.cuts_relative), english_cuts_relative);
    EXPECT_STREQ(ui_texts.append_to_stock, "Append to stock");
    EXPECT_STREQ(ui_texts.rename, "Rename");
    EXPECT_STREQ(ui_texts.new_caption, "New");
    EXPECT_STREQ(ui_texts.relative, "Relative");
    EXPECT_STREQ(ui_texts.product, "Produkt");
    EXPECT_STREQ(ui_texts.products, "Produkter");
}

TEST_F(swedish_texts, over_spanish_append_to_stock_keeps_the_spanish_text)
{
    load_ui_language("English");
    load_ui_language("Español");
    load_ui_language("Svenska");
    EXPECT_STREQ(ui_texts.append_to_stock, "Agregar al stock.");
    EXPECT_STREQ(ui_texts.left, "Vänster");
}

TEST_F(swedish_texts, over_italian_the_relative_cuts_join_cuts_with_the_italian_word)
{
    load_ui_language("English");
    load_ui_language("Italiano");
    load_ui_language("Svenska");
    EXPECT_STREQ(ui_texts.relative, "Relativo");
    EXPECT_STREQ(ui_texts.cuts_relative, "Cuts (Relativo)");
}

TEST_F(swedish_texts, tables_keeps_its_trailing_blank)
{
    load_ui_language("English");
    load_ui_language("Swedish");
    EXPECT_EQ(std::strlen(ui_texts.tables), std::strlen("Tabeller "));
    EXPECT_STREQ(ui_texts.tables, "Tabeller ");
}

TEST_F(swedish_texts, composites_join_the_swedish_and_the_kept_english_words)
{
    load_ui_language("English");
    load_ui_language("Svenska");
    const struct {
        const char* entry;
        const char* expected;
    } cases[] = {
        {ui_texts.angle_1, "Vinke 1"},
        {ui_texts.angle_2, "Vinke 2"},
        {ui_texts.top_edge_bands, "Topp:Band för kanter"},
        {ui_texts.left_grinding, "Vänster:slipning tjocklek"},
        {ui_texts.bottom_trim, "Botten:Trim"},
        {ui_texts.right_edge_bands, "Höger:Band för kanter"},
        {ui_texts.offset_x, "Offset X"},
        {ui_texts.offset_y, "Offset Y"},
        {ui_texts.waste_percent, "Avfal %"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.entry, c.expected);
}

// The fullest text of the set, written to the size its description states.
TEST_F(swedish_texts, the_restore_question_is_163_bytes)
{
    load_ui_language("English");
    load_ui_language("Svenska");
    EXPECT_EQ(std::strlen(ui_texts.restore_defaults_question), 163u);
}

} // namespace

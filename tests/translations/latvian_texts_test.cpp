// What the Latvian set shows beyond the rules every set keeps: the entries
// it leaves out read as the language before left them, so the composite of
// "Cuts" and "Relative" joins the Latvian word with a foreign one; and the
// texts with a trailing blank or zero-width spaces reach the table whole.

#include <gtest/gtest.h>

#include <string>

#include "translations/ui_language.h"
#include "translations/ui_texts.h"
#include "ui_text_table_guard.h"

namespace {

class latvian_texts : public ::testing::Test {
protected:
    void SetUp() override
    {
        fill_language_name_tables();
        // What start-up does with Latvian stored as the language.
        load_ui_language("English");
        load_ui_language("Latviešu");
    }
    ui_text_table_guard guard;
};

TEST_F(latvian_texts, after_start_up_the_left_out_entries_read_english)
{
    EXPECT_STREQ(ui_texts.rename, "Rename");
    EXPECT_STREQ(ui_texts.new_caption, "New");
    EXPECT_STREQ(ui_texts.contour, "Contour");
    EXPECT_STREQ(ui_texts.relative, "Relative");
    EXPECT_STREQ(ui_texts.cuts_relative, "Griezumi (Relative)");
    EXPECT_STREQ(ui_texts.product, "Produkts");
    EXPECT_STREQ(ui_texts.products, "Produkti");
}

TEST_F(latvian_texts, the_english_name_loads_the_same_set)
{
    const t_ui_texts by_native_name = ui_texts;
    load_ui_language("English");
    load_ui_language("Latvian");
    EXPECT_EQ(std::string(ui_texts.cuts_relative), by_native_name.cuts_relative);
    EXPECT_EQ(std::string(ui_texts.not_all_pieces_optimized), by_native_name.not_all_pieces_optimized);
}

TEST_F(latvian_texts, composites_join_the_latvian_sources)
{
    const struct {
        const char* entry;
        const char* expected;
    } cases[] = {
        {ui_texts.angle_1, "Leņķis 1"},
        {ui_texts.top_edge_bands, "Augša:Malu apmales"},
        {ui_texts.left_grinding, "Pa kreisi:Slīpēšanas biezums"},
        {ui_texts.bottom_trim, "Apakša:Apgriezt"},
        {ui_texts.right_trim, "Labajā:Apgriezt"},
        {ui_texts.offset_y, "Ofseta Y"},
        {ui_texts.waste_percent, "Atlikumi %"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.entry, c.expected);
}

// Latvian does not supply "Relative": over Italian the composite keeps the
// Italian word, and the other left-out entries their Italian texts, while
// "Product" and "Products" turn Latvian.
TEST_F(latvian_texts, over_italian_the_relative_cuts_keep_relativo)
{
    load_ui_language("Italiano");
    load_ui_language("Latviešu");
    EXPECT_STREQ(ui_texts.cuts_relative, "Griezumi (Relativo)");
    EXPECT_STREQ(ui_texts.rename, "Rinomina");
    EXPECT_STREQ(ui_texts.new_caption, "Nuovo");
    EXPECT_STREQ(ui_texts.product, "Produkts");
    EXPECT_STREQ(ui_texts.products, "Produkti");
    EXPECT_EQ(std::string(ui_texts.usage_terms).rfind("Termini della licenza:\n", 0), 0u);
}

// Nothing trims or normalises: the blank after "galdi" and the two
// zero-width spaces are in the table and in what the windows show.
TEST_F(latvian_texts, trailing_blank_and_zero_width_spaces_are_stored_and_shown_whole)
{
    EXPECT_EQ(std::string(ui_texts.tables), "galdi ");
    my_w_string shown;
    ui_text_to_unicode(ui_texts.tables, shown);
    EXPECT_EQ(shown.str(), u"galdi ");

    const std::string hint = ui_texts.same_trim_all_edges_hint;
    EXPECT_EQ(hint.size(), 104u);
    EXPECT_NE(hint.find("v\u0113rt\u012Bbu \u200B\u200Bvienai malai"), std::string::npos);

    ui_text_to_unicode(ui_texts.same_trim_all_edges_hint, shown);
    EXPECT_EQ(shown.str(), u"Ja j\u016Bs iestat\u0101t apgrie\u0161anas v\u0113rt\u012Bbu \u200B\u200B"
                           u"vienai malai, tad visas malas sa\u0146ems to pa\u0161u v\u0113rt\u012Bbu.");
}

TEST_F(latvian_texts, bar_and_bars_read_the_same)
{
    EXPECT_STREQ(ui_texts.bar, "Stieņi / caurules");
    EXPECT_STREQ(ui_texts.bars, "Stieņi / caurules");
}

} // namespace

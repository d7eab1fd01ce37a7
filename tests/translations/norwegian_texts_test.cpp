// What the Norwegian set shows beyond the rules every set keeps: it keeps
// "Cuts" in English and leaves "Relative" alone, so its composite of the two
// is whatever the language before it left; "Tables" carries a trailing blank
// that nothing may trim; and its message on pieces left out names the menu
// path to a saved report.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "translations/ui_language.h"
#include "ui_text_table_guard.h"

namespace {

class norwegian_texts : public ::testing::Test {
protected:
    void SetUp() override { fill_language_name_tables(); }
    ui_text_table_guard guard;
};

TEST_F(norwegian_texts, start_up_leaves_its_untranslated_entries_and_the_cuts_composite_english)
{
    load_ui_language("English");
    const std::string english_cuts_relative = ui_texts.cuts_relative;
    load_ui_language("Norsk");

    EXPECT_STREQ(ui_texts.relative, "Relative");
    EXPECT_STREQ(ui_texts.new_caption, "New");
    EXPECT_STREQ(ui_texts.rename, "Rename");
    EXPECT_STREQ(ui_texts.contour, "Contour");
    EXPECT_STREQ(ui_texts.cuts, "Cuts");
    EXPECT_EQ(std::string(ui_texts.cuts_relative), english_cuts_relative);
    EXPECT_STREQ(ui_texts.cuts_relative, "Cuts (Relative)");

    // What the set does supply is Norwegian, in the composites too.
    EXPECT_STREQ(ui_texts.product, "Produkt");
    EXPECT_STREQ(ui_texts.products, "Produkter");
    EXPECT_STREQ(ui_texts.price_per_unit, "Prisen per enhet");
    EXPECT_STREQ(ui_texts.left_grinding, "Venstre:sliping tykkelse");
    EXPECT_STREQ(ui_texts.top_edge_bands, "Topp:Bands for kanter");
    EXPECT_STREQ(ui_texts.bottom_trim, "Bottom:Trim");
    EXPECT_STREQ(ui_texts.angle_1, "Vinke 1");
    EXPECT_STREQ(ui_texts.offset_y, "Offset Y");
    EXPECT_STREQ(ui_texts.waste_percent, "Avfal %");
}

TEST_F(norwegian_texts, the_english_name_loads_the_same_set)
{
    load_ui_language("English");
    load_ui_language("Norsk");
    const t_ui_texts by_native_name = ui_texts;
    load_ui_language("English");
    load_ui_language("Norwegian");
    // Only the texts count: bytes behind a terminator are whatever they were.
#define KW_SAME_TEXT_CHECK(entry, ...) EXPECT_STREQ(ui_texts.entry, by_native_name.entry) << #entry;
    KW_PLAIN_UI_TEXTS(KW_SAME_TEXT_CHECK)
    KW_COMPOSITE_UI_TEXTS(KW_SAME_TEXT_CHECK)
#undef KW_SAME_TEXT_CHECK
    EXPECT_STREQ(ui_texts.tables, "tabeller ");
}

TEST_F(norwegian_texts, after_italian_the_cuts_composite_joins_english_cuts_with_the_italian_relative)
{
    load_ui_language("English");
    load_ui_language("Italiano");
    load_ui_language("Norsk");

    EXPECT_STREQ(ui_texts.relative, "Relativo");
    EXPECT_STREQ(ui_texts.new_caption, "Nuovo");
    EXPECT_STREQ(ui_texts.rename, "Rinomina");
    EXPECT_STREQ(ui_texts.contour, "Contorno");
    EXPECT_STREQ(ui_texts.parameterized_products, "Prodotti parametrici");
    EXPECT_STREQ(ui_texts.cuts_relative, "Cuts (Relativo)");
    // Entries Italian changed and Norwegian keeps in English come back.
    EXPECT_STREQ(ui_texts.start, "Start");
    EXPECT_STREQ(ui_texts.info, "Info");
}

TEST_F(norwegian_texts, tables_keeps_its_trailing_blank_stored_and_shown)
{
    load_ui_language("English");
    load_ui_language("Norsk");

    EXPECT_EQ(std::string(ui_texts.tables), "tabeller ");
    my_w_string shown;
    ui_text_to_unicode(ui_texts.tables, 350, shown);
    EXPECT_EQ(shown.str(), u"tabeller ");
}

// "Tables" is the one text of the set that starts or ends with a blank.
TEST_F(norwegian_texts, tables_is_the_only_text_with_an_outer_blank)
{
    load_ui_language("English");
    load_ui_language("Norsk");

    std::vector<std::string> with_blank;
#define KW_OUTER_BLANK_CHECK(entry, ...)                                    \
    {                                                                       \
        const std::string text(ui_texts.entry);                             \
        if (!text.empty() && (text.front() == ' ' || text.back() == ' '))   \
            with_blank.push_back(#entry);                                   \
    }
    KW_PLAIN_UI_TEXTS(KW_OUTER_BLANK_CHECK)
    KW_COMPOSITE_UI_TEXTS(KW_OUTER_BLANK_CHECK)
#undef KW_OUTER_BLANK_CHECK
    EXPECT_EQ(with_blank, std::vector<std::string>{"tables"});
}

TEST_F(norwegian_texts, pieces_left_out_message_names_the_menu_path_and_asks_for_the_file)
{
    load_ui_language("English");
    load_ui_language("Norsk");

    const std::string message = ui_texts.not_all_pieces_optimized;
    EXPECT_EQ(message.size(), 414u);
    EXPECT_NE(message.find("Hjelp | Service | Lagre alt"), std::string::npos);
    EXPECT_NE(message.find("e-post"), std::string::npos);
    EXPECT_EQ(message.rfind("Ikke alle deler er optimert.", 0), 0u);
    // The path's last step is what the Help menu's Save all item reads.
    EXPECT_STREQ(ui_texts.save_all, "Lagre alt");
    EXPECT_STREQ(ui_texts.help, "Hjelp");
}

} // namespace

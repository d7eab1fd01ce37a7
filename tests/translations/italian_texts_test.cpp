// What the Italian set shows beyond the rules every set keeps: accented
// letters of two bytes, side composites joined by the bare colon, the terms
// in ten lines, and a clean return to English.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "language_text_checks.h"
#include "text_set_checker.h"
#include "translations/ui_language.h"
#include "ui_text_table_guard.h"

namespace {

// Each test starts as start-up does, with English loaded and then Italian over it; the guard
// member is built before SetUp runs, so it exists before either load.
class italian_texts : public ::testing::Test {
protected:
    void SetUp() override
    {
        fill_language_name_tables();
        // English comes first, so any entry Italian leaves out holds the English text.
        load_ui_language("English");
        load_ui_language("Italiano");
    }
    ui_text_table_guard guard;
};

// "Quantità" has eight characters but nine bytes, because the accented letter takes two UTF-8
// bytes; "Sì" likewise takes three.
TEST_F(italian_texts, accented_letters_take_two_bytes_and_show_as_one_character)
{
    const struct {
        const char* entry;
        std::size_t bytes;
        std::u16string shown;
    } cases[] = {
        {ui_texts.quantity, 9, u"Quantit\u00E0"},
        {ui_texts.yes, 3, u"S\u00EC"},
        {ui_texts.materials_do_not_match, 266, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::string(c.entry).size(), c.bytes) << c.entry;
        // An empty expected string marks a case where only the byte length is checked.
        if (c.shown.empty())
            continue;
        my_w_string shown;
        ui_text_to_unicode(c.entry, 350, shown);
        EXPECT_EQ(shown.str(), c.shown);
    }
    my_w_string shown;
    // The searched prefix is 15 ASCII characters and so 15 code units; the two units after it must
    // be one È and a blank, so the two-byte letter shows as one character.
    ui_text_to_unicode(ui_texts.materials_do_not_match, shown);
    EXPECT_EQ(shown.str().substr(shown.str().find(u"corrispondono! ") + 15, 2), u"\u00C8 ");
}

TEST_F(italian_texts, composites_are_all_italian)
{
    const struct {
        const char* entry;
        const char* expected;
    } cases[] = {
        {ui_texts.top_trim, "Sopra:Rifila"},
        {ui_texts.left_trim, "Sinistra:Rifila"},
        {ui_texts.bottom_trim, "Sotto:Rifila"},
        {ui_texts.right_trim, "Destra:Rifila"},
        {ui_texts.top_edge_bands, "Sopra:Bande laterali"},
        {ui_texts.right_grinding, "Destra:Rettifica"},
        {ui_texts.angle_1, "Angolo 1"},
        {ui_texts.angle_2, "Angolo 2"},
        {ui_texts.offset_x, "Scostamento X"},
        {ui_texts.offset_y, "Scostamento Y"},
        {ui_texts.waste_percent, "Scarto %"},
        {ui_texts.cuts_relative, "Tagli (Relativo)"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.entry, c.expected);
}

TEST_F(italian_texts, terms_show_ten_lines_within_their_entry)
{
    const std::string terms = ui_texts.usage_terms;
    // Nine line breaks mean ten lines.
    EXPECT_EQ(std::count(terms.begin(), terms.end(), '\n'), 9);
    // Staying strictly under the entry's size leaves room for the terminator, so the terms were
    // not cut short.
    EXPECT_LT(terms.size(), sizeof ui_texts.usage_terms);
    // An rfind from position 0 only matches at the start, so this checks the prefix.
    EXPECT_EQ(terms.rfind("Termini della licenza:\n", 0), 0u);
    EXPECT_EQ(terms.find('\r'), std::string::npos);
}

TEST_F(italian_texts, english_again_leaves_the_table_as_english_alone_left_it)
{
    // Clearing the table first makes the snapshot what English alone leaves, not what English
    // leaves over SetUp's Italian.
    ui_texts = t_ui_texts{};
    load_ui_language("English");
    const std::vector<std::string> english = table_texts();
    load_ui_language("Italian");
    // Italian has to change something, or the last check would prove nothing.
    EXPECT_NE(table_texts(), english);
    load_ui_language("English");
    EXPECT_EQ(table_texts(), english);
}

} // namespace

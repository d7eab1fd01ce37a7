// What the Ukrainian set shows beyond the rules every set keeps: the entries
// it leaves out read as the language before left them, so the composite of
// "Cuts" and "Relative" joins the Ukrainian words with a foreign one; and
// the texts with a leading blank, a closing colon, a literal "%", the numero
// sign or zero-width spaces reach the table and the screen whole.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "text_set_checker.h"
#include "translations/ui_language.h"
#include "translations/ui_texts.h"
#include "ui_text_table_guard.h"

namespace {

class ukrainian_texts : public ::testing::Test {
protected:
    void SetUp() override
    {
        fill_language_name_tables();
        // What start-up does with Ukrainian stored as the language.
        load_ui_language("English");
        load_ui_language("українська");
    }
    ui_text_table_guard guard;
};

TEST_F(ukrainian_texts, after_start_up_the_left_out_entries_read_english)
{
    EXPECT_STREQ(ui_texts.rename, "Rename");
    EXPECT_STREQ(ui_texts.new_caption, "New");
    EXPECT_STREQ(ui_texts.contour, "Contour");
    EXPECT_STREQ(ui_texts.parameters, "Parameters");
    EXPECT_STREQ(ui_texts.cuts_relative, "Список різів (Relative)");
    EXPECT_EQ(std::string(ui_texts.usage_terms).rfind("Terms of the license:\n", 0), 0u);
}

TEST_F(ukrainian_texts, the_english_name_loads_the_same_set_and_capitals_do_not)
{
    const t_ui_texts by_native_name = ui_texts;
    load_ui_language("English");
    load_ui_language("Ukrainian");
    EXPECT_EQ(std::string(ui_texts.cuts_relative), by_native_name.cuts_relative);
    EXPECT_EQ(std::string(ui_texts.allow_rotation_hint), by_native_name.allow_rotation_hint);

    // The native name is written in small letters and compared byte for
    // byte: a capital first letter names no language and loads English.
    load_ui_language("Українська");
    EXPECT_STREQ(ui_texts.cuts, "Cuts");
}

TEST_F(ukrainian_texts, composites_join_the_ukrainian_sources)
{
    const struct {
        const char* entry;
        const char* expected;
    } cases[] = {
        {ui_texts.angle_2, "Кут 2"},
        {ui_texts.top_edge_bands, "Зверху:Кромка"},
        {ui_texts.left_grinding, "Зліва:Шліфування"},
        {ui_texts.bottom_trim, "Внизу:Обрізка"},
        {ui_texts.right_trim, "Зправа:Обрізка"},
        {ui_texts.offset_x, "Зсув X"},
        {ui_texts.waste_percent, "Залишок %"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.entry, c.expected);
}

// Over Italian the entries Ukrainian leaves out keep the Italian texts,
// while "Start" and "Stop" go back to the English words the set writes.
TEST_F(ukrainian_texts, over_italian_the_left_out_entries_stay_italian)
{
    load_ui_language("Italiano");
    ASSERT_STREQ(ui_texts.start, "Avvia");
    load_ui_language("українська");
    EXPECT_STREQ(ui_texts.rename, "Rinomina");
    EXPECT_STREQ(ui_texts.relative, "Relativo");
    EXPECT_STREQ(ui_texts.new_caption, "Nuovo");
    EXPECT_STREQ(ui_texts.cuts_relative, "Список різів (Relativo)");
    EXPECT_STREQ(ui_texts.start, "Start");
    EXPECT_STREQ(ui_texts.stop, "Stop");
    EXPECT_STREQ(ui_texts.current_version, "Current version");
    EXPECT_STREQ(ui_texts.shape, "Shape");
}

TEST_F(ukrainian_texts, product_and_products_read_the_same)
{
    EXPECT_STREQ(ui_texts.product, "Вироби");
    EXPECT_STREQ(ui_texts.products, "Вироби");
}

// Nothing trims: the blanks and the colon are in the table and on screen.
TEST_F(ukrainian_texts, blanks_and_colon_are_stored_and_shown_whole)
{
    my_w_string shown;
    EXPECT_EQ(std::string(ui_texts.maximum_number_pieces_per_bar), " MAX деталей на смугу");
    ui_text_to_unicode(ui_texts.maximum_number_pieces_per_bar, shown);
    EXPECT_EQ(shown.str(), u" MAX \u0434\u0435\u0442\u0430\u043B\u0435\u0439 \u043D\u0430 "
                           u"\u0441\u043C\u0443\u0433\u0443");

    EXPECT_EQ(std::string(ui_texts.total_utilized_length), "Вся використана довжина: ");
    ui_text_to_unicode(ui_texts.total_utilized_length, shown);
    EXPECT_EQ(shown.str().substr(shown.str().size() - 2), u": ");
}

TEST_F(ukrainian_texts, bar_fills_25_of_its_30_bytes_and_is_stored_whole)
{
    EXPECT_EQ(sizeof ui_texts.bar, 30u);
    EXPECT_EQ(std::string(ui_texts.bar).size(), 25u);
    EXPECT_STREQ(ui_texts.bar, "Прутки / труби");
    EXPECT_STREQ(ui_texts.bars, "Прутки / труби");
}

// The literal "%", the numero sign and the zero-width spaces each stand in
// one text only, and the display string keeps every one of them.
TEST_F(ukrainian_texts, percent_numero_and_zero_width_spaces_stand_only_where_given)
{
    const std::string percent = "%";
    const std::string numero = "\u2116";
    const std::string zero_width = "\u200B";
    for (const ui_text_entry_info& e : plain_ui_text_entries()) {
        std::string text = reinterpret_cast<const char*>(&ui_texts) + e.offset;
        // The marks where a text puts its values are no percent signs.
        for (char digit = '1'; digit <= '9'; ++digit)
            for (std::size_t at = text.find({'%', digit}); at != std::string::npos; at = text.find({'%', digit}))
                text.erase(at, 2);
        EXPECT_EQ(text.find(percent) != std::string::npos, e.offset == KW_ENTRY(utilization_of_parts)) << e.name;
        EXPECT_EQ(text.find(numero) != std::string::npos, e.offset == KW_ENTRY(piece_index)) << e.name;
        EXPECT_EQ(text.find(zero_width) != std::string::npos, e.offset == KW_ENTRY(allow_rotation_hint)) << e.name;
    }

    my_w_string shown;
    ui_text_to_unicode(ui_texts.utilization_of_parts, shown);
    EXPECT_EQ(shown.str().back(), u'%');
    ui_text_to_unicode(ui_texts.piece_index, shown);
    EXPECT_EQ(shown.str().front(), u'\u2116');
    EXPECT_EQ(std::string(ui_texts.piece_index).substr(0, 3), "\xE2\x84\x96");

    ui_text_to_unicode(ui_texts.allow_rotation_hint, shown);
    EXPECT_NE(shown.str().find(u"\u0434\u0435\u0442\u0430\u043B\u0456 \u200B\u200B\u043F"), std::u16string::npos);
}

// Latin letters stand only in the five English words, the short runs the
// workshops know ("MAX", "Min", "DXF", the office suite's name) and the
// support address.
TEST_F(ukrainian_texts, latin_letters_stand_only_in_the_kept_words_and_short_runs)
{
    // Also the element name a project file must hold and the "x" between a
    // picture's sizes.
    // And the workbook formats the readers' refusals name.
    const std::set<std::string> allowed_runs = {"MAX", "Min", "DXF", "Microsoft", "Office", "data", "x",
                                                "XLSX", "XLS", "XML"};
    const std::set<std::size_t> english_words = {KW_ENTRY(start), KW_ENTRY(stop), KW_ENTRY(level),
                                                 KW_ENTRY(current_version), KW_ENTRY(shape),
                                                 KW_ENTRY(contact_line)};
    const auto is_latin = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    for (const ui_text_entry_info& e : plain_ui_text_entries()) {
        const std::string text = reinterpret_cast<const char*>(&ui_texts) + e.offset;
        if (english_words.count(e.offset) || english_snapshot()[entry_position(e.offset)] == text)
            continue; // kept in English, or an entry the set leaves alone
        for (std::size_t i = 0; i < text.size();) {
            if (!is_latin(text[i])) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < text.size() && is_latin(text[end]))
                ++end;
            EXPECT_TRUE(allowed_runs.count(text.substr(i, end - i))) << e.name << ": " << text.substr(i, end - i);
            i = end;
        }
    }
}

} // namespace

// What the Turkish set shows beyond the rules every set keeps: its seven
// English words come back over another language, the composite of "Cuts"
// and "Relative" stays English after start-up, the dotted and the dotless I
// stay apart, and a question or an exclamation stays one.

#include <gtest/gtest.h>

#include <string>

#include "text_set_checker.h"
#include "translations/ui_language.h"
#include "translations/ui_texts.h"
#include "ui_text_table_guard.h"

namespace {

class turkish_texts : public ::testing::Test {
protected:
    void SetUp() override
    {
        fill_language_name_tables();
        // What start-up does with Turkish stored as the language.
        load_ui_language("English");
        load_ui_language("Türkçe");
    }
    ui_text_table_guard guard;
};

TEST_F(turkish_texts, after_start_up_the_left_out_entries_and_the_relative_cuts_read_english)
{
    const struct {
        const char* entry;
        const char* expected;
    } cases[] = {
        {ui_texts.rename, "Rename"},
        {ui_texts.new_caption, "New"},
        {ui_texts.contour, "Contour"},
        {ui_texts.parameters, "Parameters"},
        {ui_texts.default_value, "Default value"},
        {ui_texts.parameterized_products, "Parameterized products"},
        {ui_texts.append_to_stock, "Append to stock"},
        // "Cuts" is written as the English word and "Relative" left alone.
        {ui_texts.cuts_relative, "Cuts (Relative)"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.entry, c.expected);
}

TEST_F(turkish_texts, the_english_name_loads_the_same_set)
{
    const t_ui_texts by_native_name = ui_texts;
    load_ui_language("English");
    load_ui_language("Turkish");
    EXPECT_EQ(std::string(ui_texts.left_trim), by_native_name.left_trim);
    EXPECT_EQ(std::string(ui_texts.import_caption), by_native_name.import_caption);
}

TEST_F(turkish_texts, over_italian_the_seven_english_words_come_back)
{
    load_ui_language("Italiano");
    ASSERT_STREQ(ui_texts.cuts, "Tagli");
    load_ui_language("Türkçe");

    const struct {
        const char* entry;
        const char* expected;
    } cases[] = {
        {ui_texts.cuts, "Cuts"},
        {ui_texts.level, "Level"},
        {ui_texts.index, "Index"},
        {ui_texts.restore, "Restore"},
        {ui_texts.current_version, "Current version"},
        {ui_texts.start, "Start"},
        {ui_texts.stop, "Stop"},
        // Left alone: still Italian.
        {ui_texts.rename, "Rinomina"},
        {ui_texts.new_caption, "Nuovo"},
        {ui_texts.relative, "Relativo"},
        {ui_texts.cuts_relative, "Cuts (Relativo)"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.entry, c.expected);
}

TEST_F(turkish_texts, left_composites_join_so_with_a_bare_colon)
{
    EXPECT_STREQ(ui_texts.left_trim, "So:Süs");
    EXPECT_STREQ(ui_texts.left_edge_bands, "So:Kenarları için Gruplar");
    EXPECT_STREQ(ui_texts.left_grinding, "So:taşlama kalınlığındaki");
    EXPECT_STREQ(ui_texts.top_trim, "Üst:Süs");
    EXPECT_STREQ(ui_texts.offset_x, "Telafi etmek X");
    EXPECT_STREQ(ui_texts.waste_percent, "Atık %");
}

TEST_F(turkish_texts, singular_and_plural_products_differ)
{
    EXPECT_STREQ(ui_texts.product, "Ürün");
    EXPECT_STREQ(ui_texts.products, "Ürünler");
}

TEST_F(turkish_texts, the_two_appends_and_the_two_previews_read_differently)
{
    EXPECT_STREQ(ui_texts.append_second, "ekleme");
    EXPECT_STREQ(ui_texts.append, "Ekle");
    EXPECT_STREQ(ui_texts.preview, "Ön izleme");
    EXPECT_STREQ(ui_texts.preview_second, "önizleme");
}

// The dotted capital İ (U+0130) and the plain I are different letters: the
// import caption begins with the one, statistics with the other.
TEST_F(turkish_texts, dotted_and_dotless_i_stay_apart)
{
    EXPECT_EQ(std::string(ui_texts.import_caption), "\xC4\xB0thalat");
    EXPECT_EQ(ui_texts.statistics[0], 'I');
    EXPECT_STREQ(ui_texts.statistics, "Istatistik");

    my_w_string shown;
    ui_text_to_unicode(ui_texts.import_caption, shown);
    EXPECT_EQ(shown.str(), u"\u0130thalat");
    ui_text_to_unicode(ui_texts.cut_thickness, shown);
    EXPECT_EQ(shown.str(), u"Kesme kal\u0131nl\u0131\u011F\u0131");
}

TEST_F(turkish_texts, tables_keeps_its_trailing_blank)
{
    EXPECT_EQ(std::string(ui_texts.tables), "Tablolar ");
}

// A question stays a question and an exclamation an exclamation.
TEST_F(turkish_texts, closing_question_and_exclamation_marks_are_kept)
{
    const text_set_snapshot& english = english_snapshot();
    const auto& entries = plain_ui_text_entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string& english_text = *english[i];
        const char last = english_text.empty() ? '\0' : english_text.back();
        if (last != '?' && last != '!')
            continue;
        const std::string text = reinterpret_cast<const char*>(&ui_texts) + entries[i].offset;
        ASSERT_FALSE(text.empty()) << entries[i].name;
        EXPECT_EQ(text.back(), last) << entries[i].name << ": " << text;
    }
}

} // namespace

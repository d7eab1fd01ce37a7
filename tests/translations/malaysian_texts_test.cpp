// What the Malaysian set shows beyond the rules every set keeps: with
// "Offset" and "Cuts" kept in English, their composites read as in English
// after start-up; the singular and plural of four words read the same over
// any language; the rotation hint keeps its closing blank; and every byte
// of the set is ASCII.

#include <gtest/gtest.h>

#include <string>

#include "text_set_checker.h"
#include "translations/ui_language.h"
#include "translations/ui_language_loaders.h"
#include "translations/ui_texts.h"
#include "ui_text_table_guard.h"

namespace {

class malaysian_texts : public ::testing::Test {
protected:
    void SetUp() override
    {
        fill_language_name_tables();
        // What start-up does with Malaysian stored as the language.
        load_ui_language("English");
        load_ui_language("Malaysia");
    }
    ui_text_table_guard guard;
};

TEST_F(malaysian_texts, after_start_up_the_left_out_entries_read_english)
{
    EXPECT_STREQ(ui_texts.rename, "Rename");
    EXPECT_STREQ(ui_texts.new_caption, "New");
    EXPECT_STREQ(ui_texts.contour, "Contour");
    EXPECT_STREQ(ui_texts.parameterized_products, "Parameterized products");
}

TEST_F(malaysian_texts, the_english_name_loads_the_same_set)
{
    const t_ui_texts by_native_name = ui_texts;
    load_ui_language("English");
    load_ui_language("Malaysian");
    EXPECT_EQ(std::string(ui_texts.allow_rotation_hint), by_native_name.allow_rotation_hint);
    EXPECT_EQ(std::string(ui_texts.utilization), by_native_name.utilization);
}

// "Offset" and "Cuts" keep their English words, so their composites equal
// the English ones; the waste composite joins "Scrap".
TEST_F(malaysian_texts, composites_of_the_kept_words_equal_the_english_ones)
{
    t_ui_texts english{};
    {
        ui_text_table_guard keep;
        load_ui_language("English");
        english = ui_texts;
    }
    EXPECT_STREQ(ui_texts.offset_x, english.offset_x);
    EXPECT_STREQ(ui_texts.offset_y, english.offset_y);
    EXPECT_STREQ(ui_texts.offset_x, "Offset X");
    EXPECT_STREQ(ui_texts.cuts_relative, english.cuts_relative);
    EXPECT_STREQ(ui_texts.cuts_relative, "Cuts (Relative)");
    EXPECT_STREQ(ui_texts.waste_percent, "Scrap %");
    EXPECT_STREQ(ui_texts.top_trim, "Teratas:Memotong");
    EXPECT_STREQ(ui_texts.left_edge_bands, "Meninggalkan:Band tepi");
}

TEST_F(malaysian_texts, over_italian_the_relative_cuts_join_relativo)
{
    load_ui_language("Italiano");
    load_ui_language("Malaysia");
    EXPECT_STREQ(ui_texts.cuts_relative, "Cuts (Relativo)");
    EXPECT_STREQ(ui_texts.rename, "Rinomina");
    EXPECT_STREQ(ui_texts.offset_y, "Offset Y");
}

// Whatever language was shown before, the singular and the plural of the
// four words read the same once Malaysian is loaded.
TEST_F(malaysian_texts, singular_and_plural_read_the_same_over_any_language)
{
    for (const char* before : {"English", "Italiano", "Deutsch", "Latviešu", "Malaysia"}) {
        load_ui_language(before);
        load_ui_language("Malaysia");
        EXPECT_STREQ(ui_texts.product, "Produk") << before;
        EXPECT_STREQ(ui_texts.products, "Produk") << before;
        EXPECT_STREQ(ui_texts.material, ui_texts.materials) << before;
        EXPECT_STREQ(ui_texts.label, ui_texts.labels) << before;
        EXPECT_STREQ(ui_texts.bar, ui_texts.bars) << before;
    }
}

TEST_F(malaysian_texts, the_rotation_hint_keeps_its_closing_comma_and_blank)
{
    const std::string hint = ui_texts.allow_rotation_hint;
    EXPECT_EQ(hint.size(), 168u);
    EXPECT_EQ(hint.substr(hint.size() - 2), ", ");
    my_w_string shown;
    ui_text_to_unicode(ui_texts.allow_rotation_hint, shown);
    EXPECT_EQ(shown.str().substr(shown.str().size() - 2), u", ");
}

// Utilization has its own Malaysian word within its 100 bytes.
TEST_F(malaysian_texts, utilization_is_written_within_its_entry)
{
    const std::string text = ui_texts.utilization;
    EXPECT_STRNE(ui_texts.utilization, "Utilization");
    EXPECT_FALSE(text.empty());
    EXPECT_LT((text.size() + 1) * 100, 100u * 80u);
}

TEST_F(malaysian_texts, every_text_is_plain_ascii)
{
    const text_set_snapshot set = capture_text_set(load_ui_texts_malaysian);
    for (std::size_t i = 0; i < set.size(); ++i) {
        if (!set[i])
            continue;
        for (char c : *set[i])
            EXPECT_LT(static_cast<unsigned char>(c), 0x80u) << plain_ui_text_entries()[i].name;
    }
}

} // namespace

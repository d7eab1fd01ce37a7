// What the Polish set shows beyond the rules every set keeps: it leaves
// "Relative", the usage terms and a few product-window captions to the
// language loaded before, its "Trim" ends in a full stop that the four trim
// composites carry, and its two names load the same table.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "translations/language_names.h"
#include "translations/ui_language.h"
#include "ui_text_table_guard.h"

namespace {

class polish_texts : public ::testing::Test {
protected:
    void SetUp() override
    {
        fill_language_name_tables();
        load_ui_language("English");
    }
    ui_text_table_guard guard;
};

// Start-up loads English first, then the stored language.
TEST_F(polish_texts, after_start_up_the_left_out_entries_stay_english)
{
    const std::string english_terms = ui_texts.usage_terms;
    load_ui_language("Polski");
    EXPECT_STREQ(ui_texts.rename, "Rename");
    EXPECT_STREQ(ui_texts.new_caption, "New");
    EXPECT_STREQ(ui_texts.contour, "Contour");
    EXPECT_EQ(std::string(ui_texts.usage_terms), english_terms);
    EXPECT_STREQ(ui_texts.cuts_relative, "Lista cięć (Relative)");
}

TEST_F(polish_texts, over_romanian_the_romanian_captions_and_relative_stay)
{
    load_ui_language("Română");
    load_ui_language("Polski");
    EXPECT_STREQ(ui_texts.rename, "Redenumire");
    EXPECT_STREQ(ui_texts.relative, "Relativ");
    EXPECT_STREQ(ui_texts.new_caption, "Nou");
    EXPECT_STREQ(ui_texts.contour, "Contur");
    EXPECT_STREQ(ui_texts.append_to_stock, "Adăugați la stoc");
    // Romanian leaves these to English, and so does Polish.
    EXPECT_STREQ(ui_texts.default_value, "Default value");
    EXPECT_STREQ(ui_texts.parameterized_products, "Parameterized products");
    EXPECT_STREQ(ui_texts.cuts_relative, "Lista cięć (Relativ)");
}

TEST_F(polish_texts, product_and_products_are_polish_whatever_was_loaded_before)
{
    for (int index = 0; index < language_count; ++index) {
        load_ui_language(language_names_native[index]);
        load_ui_language("Polski");
        EXPECT_STREQ(ui_texts.product, "Produkt") << language_names_native[index];
        EXPECT_STREQ(ui_texts.products, "Produkty") << language_names_native[index];
    }
}

TEST_F(polish_texts, native_and_english_names_leave_the_same_table)
{
    load_ui_language("Italiano");
    load_ui_language("Polski");
    const t_ui_texts by_native = ui_texts;
    load_ui_language("Italiano");
    load_ui_language("Polish");
    EXPECT_EQ(std::memcmp(&by_native, &ui_texts, sizeof ui_texts), 0);
}

TEST_F(polish_texts, composites_are_polish_and_the_trim_ones_end_in_a_full_stop)
{
    load_ui_language("Polski");
    const struct {
        const char* entry;
        const char* expected;
    } cases[] = {
        {ui_texts.angle_1, "Kąt 1"},
        {ui_texts.angle_2, "Kąt 2"},
        {ui_texts.top_edge_bands, "Góra:Taśmy na krawędziach"},
        {ui_texts.left_grinding, "Lewa:Naddatek na szlifowanie"},
        {ui_texts.top_trim, "Góra:Przytnij."},
        {ui_texts.left_trim, "Lewa:Przytnij."},
        {ui_texts.bottom_trim, "Dolny:Przytnij."},
        {ui_texts.right_trim, "Prawo:Przytnij."},
        {ui_texts.offset_x, "Zrównoważyć X"},
        {ui_texts.offset_y, "Zrównoważyć Y"},
        {ui_texts.waste_percent, "Odpad %"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.entry, c.expected);
}

} // namespace

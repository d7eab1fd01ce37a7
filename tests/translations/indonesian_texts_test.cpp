// What the Indonesian set shows beyond the rules every set keeps: one word
// for "Product" and "Products", the parameterized-products texts left as the
// language before had them, and the Indonesian word for cuts joined with a
// foreign "Relative".

#include <gtest/gtest.h>

#include <string>

#include "translations/ui_language.h"
#include "translations/ui_texts.h"
#include "ui_text_table_guard.h"

namespace {

class indonesian_texts : public ::testing::Test {
protected:
    void SetUp() override
    {
        fill_language_name_tables();
        // What start-up does with Indonesian stored as the language.
        load_ui_language("English");
        load_ui_language("Indonesia");
    }
    ui_text_table_guard guard;
};

TEST_F(indonesian_texts, start_up_leaves_the_parameterized_products_texts_english)
{
    const struct {
        const char* entry;
        const char* expected;
    } cases[] = {
        // Not in the set: English from the start-up load.
        {ui_texts.parameterized_products, "Parameterized products"},
        {ui_texts.parameters, "Parameters"},
        {ui_texts.default_value, "Default value"},
        {ui_texts.defined_product, "Defined product"},
        {ui_texts.computed_product, "Computed product"},
        {ui_texts.error_parsing_expression, "Error parsing expression"},
        {ui_texts.error_evaluating_expression, "Error evaluating expression"},
        {ui_texts.rename, "Rename"},
        // The other captions of the product windows.
        {ui_texts.product, "Produk"},
        {ui_texts.products, "Produk"},
        {ui_texts.product_name, "Nama produk"},
        {ui_texts.new_product, "Produk baru"},
        {ui_texts.incorrect_value, "Nilai salah"},
        {ui_texts.cuts_relative, "Garis potong (Relative)"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.entry, c.expected);
}

TEST_F(indonesian_texts, the_english_name_loads_the_same_set)
{
    const t_ui_texts by_native_name = ui_texts;
    load_ui_language("English");
    load_ui_language("Indonesian");
    EXPECT_EQ(std::string(ui_texts.materials_do_not_match), by_native_name.materials_do_not_match);
    EXPECT_EQ(std::string(ui_texts.cuts_relative), by_native_name.cuts_relative);
}

TEST_F(indonesian_texts, over_italian_the_left_out_entries_stay_italian)
{
    load_ui_language("Italiano");
    load_ui_language("Indonesia");
    EXPECT_STREQ(ui_texts.rename, "Rinomina");
    EXPECT_STREQ(ui_texts.parameterized_products, "Prodotti parametrici");
    EXPECT_STREQ(ui_texts.cuts_relative, "Garis potong (Relativo)");
    // Both forms of the word are rewritten, whatever was shown before.
    EXPECT_STREQ(ui_texts.product, "Produk");
    EXPECT_STREQ(ui_texts.products, "Produk");
    EXPECT_STREQ(ui_texts.top_trim, "Atas:Pangkas");
    EXPECT_STREQ(ui_texts.left_edge_bands, "Kiri:Pita tepi");
    EXPECT_STREQ(ui_texts.bottom_grinding, "Bawah:Gerinda");
    EXPECT_STREQ(ui_texts.offset_x, "Pergeseran X");
    EXPECT_STREQ(ui_texts.waste_percent, "Sisa %");
}

} // namespace

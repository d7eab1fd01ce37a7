// What the Afrikaans set shows beyond the rules every set keeps: the
// parameterized-products texts stay as they were while the rest of the
// product windows turn Afrikaans, the entries it leaves alone keep the
// language shown before it, and its diacritics take two bytes each.

#include <gtest/gtest.h>

#include <string>

#include "translations/ui_language.h"
#include "ui_text_table_guard.h"

namespace {

class afrikaans_texts : public ::testing::Test {
protected:
    void SetUp() override { fill_language_name_tables(); }
    ui_text_table_guard guard;
};

TEST_F(afrikaans_texts, start_up_leaves_the_parameterized_products_texts_english)
{
    load_ui_language("English");
    load_ui_language("Afrikaans");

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
        {ui_texts.new_caption, "New"},
        {ui_texts.rename, "Rename"},
        // The other captions of the product windows.
        {ui_texts.products, "Produkte"},
        {ui_texts.product, "Produk"},
        {ui_texts.product_name, "Produknaam"},
        {ui_texts.new_product, "Nuwe produk"},
        {ui_texts.show_all_simple_products, "Wys alle eenvoudige produkte"},
        {ui_texts.incorrect_value, "Verkeerde waarde"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.entry, c.expected);
}

TEST_F(afrikaans_texts, entries_it_leaves_alone_keep_the_italian_shown_before)
{
    load_ui_language("English");
    load_ui_language("Italiano");
    load_ui_language("Afrikaans");

    EXPECT_STREQ(ui_texts.rename, "Rinomina");
    EXPECT_STREQ(ui_texts.new_caption, "Nuovo");
    EXPECT_STREQ(ui_texts.relative, "Relativo");
    EXPECT_STREQ(ui_texts.parameterized_products, "Prodotti parametrici");
    EXPECT_EQ(std::string(ui_texts.usage_terms).rfind("Termini della licenza:\n", 0), 0u);
    // Everything the set does supply is Afrikaans again, composites too.
    EXPECT_STREQ(ui_texts.cuts, "Snitte");
    EXPECT_STREQ(ui_texts.top_trim, "Bo:Afsny");
    EXPECT_STREQ(ui_texts.right_edge_bands, "Regs:Randbande");
    EXPECT_STREQ(ui_texts.bottom_grinding, "Onder:Slyp");
    EXPECT_STREQ(ui_texts.offset_x, "Verskuiwing X");
    EXPECT_STREQ(ui_texts.waste_percent, "Afval %");
}

TEST_F(afrikaans_texts, diacritics_take_two_bytes_and_show_as_one_character)
{
    load_ui_language("English");
    load_ui_language("Afrikaans");

    const struct {
        const char* entry;
        std::size_t bytes;
        std::u16string shown;
    } cases[] = {
        {ui_texts.file, 5, u"L\u00EAer"},
        {ui_texts.mirror, 7, u"Spie\u00EBl"},
        {ui_texts.customer, 7, u"Kli\u00EBnt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::string(c.entry).size(), c.bytes) << c.entry;
        my_w_string shown;
        ui_text_to_unicode(c.entry, 350, shown);
        EXPECT_EQ(shown.str(), c.shown);
    }
}

} // namespace

// What the Albanian set shows after start-up and after a switch. Its native
// and English names are the same word, so one name reaches it; the entries
// it leaves out show the set loaded before it.

#include <gtest/gtest.h>

#include "language_text_checks.h"
#include "translations/ui_language.h"
#include "translations/ui_texts.h"
#include "ui_text_table_guard.h"

namespace {

class albanian_texts : public ::testing::Test {
protected:
    void SetUp() override
    {
        fill_language_name_tables();
        // What start-up does with Albanian stored as the language.
        load_ui_language("English");
        load_ui_language("Albanian");
    }
    ui_text_table_guard guard;
};

TEST_F(albanian_texts, start_up_leaves_parameterized_products_english_and_product_captions_albanian)
{
    const expected_text cases[] = {
        {ui_texts.parameterized_products, "Parameterized products"},
        {ui_texts.parameters, "Parameters"},
        {ui_texts.default_value, "Default value"},
        {ui_texts.defined_product, "Defined product"},
        {ui_texts.computed_product, "Computed product"},
        {ui_texts.error_parsing_expression, "Error parsing expression"},
        {ui_texts.error_evaluating_expression, "Error evaluating expression"},
        {ui_texts.new_caption, "New"},
        {ui_texts.products, "Produkte"},
        {ui_texts.product, "Produkt"},
        {ui_texts.new_product, "Produkt i ri"},
        {ui_texts.product_name, "Emri i produktit"},
        {ui_texts.choose_product, "Zgjidh produktin"},
        {ui_texts.show_all_simple_products, "Shfaq të gjitha produktet e thjeshta"},
        {ui_texts.product_already_exists, "Produkti ekziston tashmë. Zgjidhni një emër tjetër."},
        {ui_texts.quantity, "Sasia"},
        {ui_texts.incorrect_value, "Vlera e gabuar"},
        {ui_texts.cuts_relative, "Prerjet (Relative)"},
        {ui_texts.top_trim, "Lart:Shkurtimi"},
        {ui_texts.bottom_edge_bands, "Poshtë:Shiritat e buzëve"},
        {ui_texts.angle_1, "Këndi 1"},
        {ui_texts.waste_percent, "Mbetja %"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.entry, c.text);
}

TEST_F(albanian_texts, a_switch_from_italian_keeps_the_italian_texts_albanian_leaves_out)
{
    load_ui_language("Italiano");
    load_ui_language("Albanian");
    EXPECT_STREQ(ui_texts.parameterized_products, "Prodotti parametrici");
    EXPECT_STREQ(ui_texts.rename, "Rinomina");
    EXPECT_STREQ(ui_texts.cuts_relative, "Prerjet (Relativo)");
    EXPECT_STREQ(ui_texts.right_grinding, "Djathtas:Lëmimi");
}

TEST_F(albanian_texts, a_switch_to_hungarian_rewrites_the_albanian_kept_words)
{
    // "Info" and "Logo" read as English in Albanian; Hungarian spells both
    // its own way, so the switch must write them.
    load_ui_language("Magyar");
    EXPECT_STREQ(ui_texts.info, "Információ");
    EXPECT_STREQ(ui_texts.logo, "Logó");
    EXPECT_STREQ(ui_texts.cuts_relative, "Vágások (Relative)");
}

} // namespace

// What the Dutch set shows beyond the rules every set keeps: the
// parameterized products stay in English after start-up while the rest of
// the product windows turn Dutch, and the composites, "Relative" included,
// are wholly Dutch even over a language that had its own "Relative".

#include <gtest/gtest.h>

#include <string>

#include "translations/ui_language.h"
#include "ui_text_table_guard.h"

namespace {

class dutch_texts : public ::testing::Test {
protected:
    void SetUp() override
    {
        fill_language_name_tables();
        // What start-up does with Dutch stored as the language.
        load_ui_language("English");
        load_ui_language("Nederlands");
    }
    ui_text_table_guard guard;
};

TEST_F(dutch_texts, parameterized_products_stay_english_while_the_product_windows_turn_dutch)
{
    const struct {
        const char* entry;
        const char* expected;
    } cases[] = {
        {ui_texts.parameterized_products, "Parameterized products"},
        {ui_texts.parameters, "Parameters"},
        {ui_texts.default_value, "Default value"},
        {ui_texts.defined_product, "Defined product"},
        {ui_texts.computed_product, "Computed product"},
        {ui_texts.error_parsing_expression, "Error parsing expression"},
        {ui_texts.error_evaluating_expression, "Error evaluating expression"},
        {ui_texts.rename, "Rename"},
        {ui_texts.new_caption, "New"},
        {ui_texts.products, "Producten"},
        {ui_texts.product_name, "Productnaam"},
        {ui_texts.new_product, "Nieuw product"},
        {ui_texts.choose_product, "Product kiezen"},
        {ui_texts.show_all_simple_products, "Alle eenvoudige producten tonen"},
        {ui_texts.product_already_exists, "Het product bestaat al. Kies een andere naam."},
        {ui_texts.quantity, "Aantal"},
        {ui_texts.incorrect_value, "Onjuiste waarde"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.entry, c.expected);
}

TEST_F(dutch_texts, the_english_name_loads_the_same_set)
{
    const t_ui_texts by_native_name = ui_texts;
    load_ui_language("English");
    load_ui_language("Dutch");
    EXPECT_EQ(std::string(ui_texts.cuts_relative), by_native_name.cuts_relative);
    EXPECT_EQ(std::string(ui_texts.materials_do_not_match), by_native_name.materials_do_not_match);
}

TEST_F(dutch_texts, composites_are_all_dutch)
{
    const struct {
        const char* entry;
        const char* expected;
    } cases[] = {
        {ui_texts.cuts_relative, "Sneden (Relatief)"},
        {ui_texts.top_trim, "Boven:Bijsnijden"},
        {ui_texts.left_edge_bands, "Links:Kantenband"},
        {ui_texts.bottom_grinding, "Onder:Slijpen"},
        {ui_texts.right_trim, "Rechts:Bijsnijden"},
        {ui_texts.angle_2, "Hoek 2"},
        {ui_texts.offset_x, "Verschuiving X"},
        {ui_texts.waste_percent, "Afval %"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.entry, c.expected);
}

// Dutch supplies "Relative", so a switch from Italian leaves no Italian word
// in the composite; the entries Dutch leaves out keep their Italian texts.
TEST_F(dutch_texts, over_italian_the_relative_cuts_are_dutch_and_the_left_out_entries_italian)
{
    load_ui_language("Italiano");
    load_ui_language("Nederlands");
    EXPECT_STREQ(ui_texts.cuts_relative, "Sneden (Relatief)");
    EXPECT_STREQ(ui_texts.rename, "Rinomina");
    EXPECT_STREQ(ui_texts.new_caption, "Nuovo");
    EXPECT_STREQ(ui_texts.parameterized_products, "Prodotti parametrici");
    EXPECT_EQ(std::string(ui_texts.usage_terms).rfind("Termini della licenza:\n", 0), 0u);
}

} // namespace

// What the French set shows beyond the rules every set keeps: after start-up
// the parameterized-product texts it leaves alone read in English beside the
// French captions of the product windows, a switch from Italian keeps the
// Italian texts of those entries, and the side composites join French words
// with the bare colon.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language_text_checks.h"
#include "text_set_checker.h"
#include "translations/ui_language.h"
#include "ui_text_table_guard.h"

namespace {

class french_texts : public ::testing::Test {
protected:
    void SetUp() override
    {
        fill_language_name_tables();
        load_ui_language("English");
        load_ui_language("Français");
    }
    ui_text_table_guard guard;
};

TEST_F(french_texts, start_up_leaves_the_parameterized_product_texts_in_english)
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
        // The other captions of the product windows are French.
        {ui_texts.products, "Produits"},
        {ui_texts.product, "Produit"},
        {ui_texts.new_product, "Nouveau produit"},
        {ui_texts.product_name, "Nom du produit"},
        {ui_texts.choose_product, "Choisir un produit"},
        {ui_texts.show_all_simple_products, "Afficher tous les produits simples"},
        {ui_texts.incorrect_value, "Valeur incorrecte"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.entry, c.expected);
}

TEST_F(french_texts, english_name_loads_the_same_set)
{
    const std::vector<std::string> by_native_name = table_texts();
    load_ui_language("English");
    load_ui_language("French");
    EXPECT_EQ(table_texts(), by_native_name);
}

TEST_F(french_texts, side_composites_join_french_words_with_the_bare_colon)
{
    const struct {
        const char* entry;
        const char* expected;
    } cases[] = {
        {ui_texts.top_trim, "Haut:Rognage"},
        {ui_texts.left_edge_bands, "Gauche:Chants"},
        {ui_texts.bottom_grinding, "Bas:Meulage"},
        {ui_texts.right_trim, "Droite:Rognage"},
        {ui_texts.angle_1, "Angle 1"},
        {ui_texts.offset_y, "D\u00E9calage Y"},
        {ui_texts.waste_percent, "Chute %"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.entry, c.expected);
}

// The no-break space before a two-part mark is one character of two bytes,
// so a wrapped message keeps the mark on the line of its last word.
TEST_F(french_texts, no_break_space_before_two_part_marks_shows_as_one_character)
{
    EXPECT_EQ(std::string(ui_texts.delete_all_data).size(), 32u);
    my_w_string shown;
    ui_text_to_unicode(ui_texts.delete_all_data, 100, shown);
    EXPECT_EQ(shown.str(), u"Supprimer toutes les donn\u00E9es\u00A0?");
    ui_text_to_unicode(ui_texts.cannot_be_empty, shown);
    EXPECT_EQ(shown.str(), u"ne peut pas \u00EAtre vide\u00A0!");
}

// The entries French leaves alone keep the language shown before it.
TEST_F(french_texts, a_switch_from_italian_keeps_the_italian_texts_french_lacks)
{
    load_ui_language("Italiano");
    load_ui_language("Français");
    EXPECT_STREQ(ui_texts.rename, "Rinomina");
    EXPECT_STREQ(ui_texts.new_caption, "Nuovo");
    EXPECT_STREQ(ui_texts.parameterized_products, "Prodotti parametrici");
    EXPECT_EQ(std::string(ui_texts.usage_terms).rfind("Termini della licenza:\n", 0), 0u);
    EXPECT_STREQ(ui_texts.products, "Produits");
    EXPECT_STREQ(ui_texts.cuts_relative, "Coupes (Relativo)");
}

} // namespace

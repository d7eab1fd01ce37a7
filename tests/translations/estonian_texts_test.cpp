// What the Estonian set shows: after start-up the entries it leaves out
// ("Rename", "New", "Contour", the parameterized products, "Relative") stay
// English while the rest of the product windows turn Estonian, and a switch
// from another written set keeps that set's texts for the same entries.

#include <gtest/gtest.h>

#include <string>

#include "language_text_checks.h"
#include "translations/ui_language.h"
#include "translations/ui_texts.h"
#include "ui_text_table_guard.h"

namespace {

class estonian_texts : public ::testing::Test {
protected:
    void SetUp() override { fill_language_name_tables(); }
    ui_text_table_guard guard;
};

TEST_F(estonian_texts, start_up_leaves_the_left_out_entries_english_and_the_product_windows_estonian)
{
    // Start-up loads English first, then the stored language; both names
    // of Estonian must reach the same set.
    for (const char* name : {"Eestlane", "Estonian"}) {
        SCOPED_TRACE(name);
        ui_texts = t_ui_texts{};
        load_ui_language("English");
        load_ui_language(name);
        const expected_text english[] = {
            {ui_texts.rename, "Rename"},
            {ui_texts.new_caption, "New"},
            {ui_texts.contour, "Contour"},
            {ui_texts.append_to_stock, "Append to stock"},
            {ui_texts.relative, "Relative"},
            {ui_texts.parameterized_products, "Parameterized products"},
            {ui_texts.parameters, "Parameters"},
            {ui_texts.default_value, "Default value"},
            {ui_texts.defined_product, "Defined product"},
            {ui_texts.computed_product, "Computed product"},
            {ui_texts.error_parsing_expression, "Error parsing expression"},
            {ui_texts.error_evaluating_expression, "Error evaluating expression"},
        };
        for (const auto& c : english)
            EXPECT_STREQ(c.entry, c.text);
        const expected_text estonian[] = {
            {ui_texts.incorrect_value, "Vale väärtus"},
            {ui_texts.products, "Tooted"},
            {ui_texts.product, "Toode"},
            {ui_texts.new_product, "Uus toode"},
            {ui_texts.product_name, "Toote nimi"},
            {ui_texts.choose_product, "Vali toode"},
            {ui_texts.show_all_simple_products, "Näita kõiki lihttooteid"},
            {ui_texts.product_already_exists, "Selline toode on juba olemas. Valige teine nimi."},
            {ui_texts.quantity, "Kogus"},
            {ui_texts.delete_caption, "Kustuta"},
            {ui_texts.cancel, "Loobu"},
        };
        for (const auto& c : estonian)
            EXPECT_STREQ(c.entry, c.text);
    }
}

TEST_F(estonian_texts, composites_join_estonian_words_with_the_english_relative)
{
    load_ui_language("English");
    load_ui_language("Eestlane");
    const expected_text cases[] = {
        {ui_texts.cuts_relative, "Lõiked (Relative)"},
        {ui_texts.top_trim, "Üleval:Äärelõige"},
        {ui_texts.left_edge_bands, "Vasak:Servakandid"},
        {ui_texts.bottom_grinding, "All:Lihvimine"},
        {ui_texts.offset_x, "Nihe X"},
        {ui_texts.waste_percent, "Jääk %"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.entry, c.text);
}

// A menu switch never passes through English: what Estonian leaves out
// shows the language seen before it, "Relative" inside the composite too.
TEST_F(estonian_texts, a_switch_from_italian_keeps_the_italian_texts_estonian_leaves_out)
{
    load_ui_language("English");
    load_ui_language("Italiano");
    const std::string italian_relative = ui_texts.relative;
    ASSERT_NE(italian_relative, "Relative");
    load_ui_language("Eestlane");
    EXPECT_STREQ(ui_texts.rename, "Rinomina");
    EXPECT_STREQ(ui_texts.new_caption, "Nuovo");
    EXPECT_STREQ(ui_texts.parameterized_products, "Prodotti parametrici");
    EXPECT_STREQ(ui_texts.contour, "Contorno");
    EXPECT_EQ(std::string(ui_texts.cuts_relative), "Lõiked (" + italian_relative + ")");
    EXPECT_STREQ(ui_texts.products, "Tooted");
}

TEST_F(estonian_texts, a_switch_from_spanish_keeps_the_spanish_append_to_stock)
{
    load_ui_language("English");
    load_ui_language("Español");
    load_ui_language("Eestlane");
    EXPECT_STREQ(ui_texts.append_to_stock, "Agregar al stock.");
    EXPECT_STREQ(ui_texts.stock, "Laoseis");
}

} // namespace

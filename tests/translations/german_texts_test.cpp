// What the German set shows after start-up: the parameterized-products
// entries, which it leaves out, stay as the set loaded before left them,
// while every other caption of the product windows is German.

#include <gtest/gtest.h>

#include "language_text_checks.h"
#include "translations/ui_language.h"
#include "translations/ui_texts.h"
#include "ui_text_table_guard.h"

namespace {

class german_texts : public ::testing::Test {
protected:
    void SetUp() override { fill_language_name_tables(); }
    ui_text_table_guard guard;
};

TEST_F(german_texts, start_up_leaves_parameterized_products_english_and_product_captions_german)
{
    // Start-up loads English first, then the stored language; both names
    // of German must reach the same set.
    for (const char* name : {"Deutsch", "German"}) {
        SCOPED_TRACE(name);
        ui_texts = t_ui_texts{};
        load_ui_language("English");
        load_ui_language(name);
        const expected_text english[] = {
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
        const expected_text german[] = {
            {ui_texts.products, "Produkte"},
            {ui_texts.product, "Produkt"},
            {ui_texts.new_product, "Neues Produkt"},
            {ui_texts.product_name, "Produktname"},
            {ui_texts.choose_product, "Produkt auswählen"},
            {ui_texts.all_predefined_products, "Alle vordefinierten Produkte"},
            {ui_texts.show_all_simple_products, "Alle einfachen Produkte anzeigen"},
            {ui_texts.enter_product_name, "Geben Sie den Namen des Produkts ein"},
            {ui_texts.product_already_exists, "Das Produkt ist bereits vorhanden. Wählen Sie einen anderen Namen."},
            {ui_texts.extra_components, "Zusatzteile"},
            {ui_texts.quantity, "Anzahl"},
            {ui_texts.material, "Material"},
            {ui_texts.image, "Bild"},
            {ui_texts.delete_caption, "Löschen"},
            {ui_texts.print, "Drucken"},
            {ui_texts.cancel, "Abbrechen"},
            {ui_texts.incorrect_value, "Falscher Wert"},
        };
        for (const auto& c : german)
            EXPECT_STREQ(c.entry, c.text);
    }
}

TEST_F(german_texts, a_switch_from_italian_keeps_the_italian_texts_german_leaves_out)
{
    // A menu switch never passes through English: what German leaves out
    // shows the language seen before it.
    load_ui_language("English");
    load_ui_language("Italiano");
    load_ui_language("Deutsch");
    EXPECT_STREQ(ui_texts.parameterized_products, "Prodotti parametrici");
    EXPECT_STREQ(ui_texts.rename, "Rinomina");
    EXPECT_STREQ(ui_texts.new_caption, "Nuovo");
    EXPECT_STREQ(ui_texts.products, "Produkte");
    EXPECT_STREQ(ui_texts.top_trim, "Oben:Besäumung");
    EXPECT_STREQ(ui_texts.waste_percent, "Verschnitt %");
}

} // namespace

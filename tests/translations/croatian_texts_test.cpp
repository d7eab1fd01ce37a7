// What the Croatian set shows after start-up and after a switch: the
// entries it leaves out show the set loaded before it, English after
// start-up, so the composite of "Cuts" and "Relative" is half Croatian.

#include <gtest/gtest.h>

#include "language_text_checks.h"
#include "translations/ui_language.h"
#include "translations/ui_texts.h"
#include "ui_text_table_guard.h"

namespace {

class croatian_texts : public ::testing::Test {
protected:
    void SetUp() override { fill_language_name_tables(); }
    ui_text_table_guard guard;
};

TEST_F(croatian_texts, start_up_leaves_parameterized_products_english_and_product_captions_croatian)
{
    // Start-up loads English first, then the stored language; both names
    // of Croatian must reach the same set.
    for (const char* name : {"Hrvatski", "Croatian"}) {
        SCOPED_TRACE(name);
        ui_texts = t_ui_texts{};
        load_ui_language("English");
        load_ui_language(name);
        const expected_text cases[] = {
            {ui_texts.parameterized_products, "Parameterized products"},
            {ui_texts.parameters, "Parameters"},
            {ui_texts.default_value, "Default value"},
            {ui_texts.defined_product, "Defined product"},
            {ui_texts.computed_product, "Computed product"},
            {ui_texts.error_parsing_expression, "Error parsing expression"},
            {ui_texts.error_evaluating_expression, "Error evaluating expression"},
            {ui_texts.rename, "Rename"},
            {ui_texts.products, "Proizvodi"},
            {ui_texts.product, "Proizvod"},
            {ui_texts.new_product, "Novi proizvod"},
            {ui_texts.product_name, "Naziv proizvoda"},
            {ui_texts.choose_product, "Odaberi proizvod"},
            {ui_texts.show_all_simple_products, "Prikaži sve jednostavne proizvode"},
            {ui_texts.product_already_exists, "Proizvod već postoji. Odaberite drugi naziv."},
            {ui_texts.extra_components, "Dodatne komponente"},
            {ui_texts.quantity, "Količina"},
            {ui_texts.incorrect_value, "Netočna vrijednost"},
            {ui_texts.cuts_relative, "Rezovi (Relative)"},
            {ui_texts.top_trim, "Gore:Obrezivanje"},
            {ui_texts.left_edge_bands, "Lijevo:Rubne trake"},
            {ui_texts.offset_y, "Pomak Y"},
            {ui_texts.waste_percent, "Otpad %"},
        };
        for (const auto& c : cases)
            EXPECT_STREQ(c.entry, c.text);
    }
}

TEST_F(croatian_texts, a_switch_from_italian_keeps_the_italian_texts_croatian_leaves_out)
{
    load_ui_language("English");
    load_ui_language("Italiano");
    load_ui_language("Hrvatski");
    EXPECT_STREQ(ui_texts.parameterized_products, "Prodotti parametrici");
    EXPECT_STREQ(ui_texts.rename, "Rinomina");
    EXPECT_STREQ(ui_texts.new_caption, "Nuovo");
    EXPECT_STREQ(ui_texts.cuts_relative, "Rezovi (Relativo)");
    EXPECT_STREQ(ui_texts.bottom_grinding, "Dolje:Brušenje");
}

} // namespace

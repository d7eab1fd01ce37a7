// What the Hungarian set shows after start-up and after a switch: the
// entries it leaves out show the set loaded before it, English after
// start-up, so the composite of "Cuts" and "Relative" is half Hungarian.

#include <gtest/gtest.h>

#include "language_text_checks.h"
#include "translations/ui_language.h"
#include "translations/ui_texts.h"
#include "ui_text_table_guard.h"

namespace {

class hungarian_texts : public ::testing::Test {
protected:
    void SetUp() override { fill_language_name_tables(); }
    ui_text_table_guard guard;
};

TEST_F(hungarian_texts, start_up_leaves_parameterized_products_english_and_product_captions_hungarian)
{
    // Start-up loads English first, then the stored language; both names
    // of Hungarian must reach the same set.
    for (const char* name : {"Magyar", "Hungarian"}) {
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
            {ui_texts.products, "Termékek"},
            {ui_texts.product, "Termék"},
            {ui_texts.new_product, "Új termék"},
            {ui_texts.product_name, "Terméknév"},
            {ui_texts.choose_product, "Termék kiválasztása"},
            {ui_texts.show_all_simple_products, "Minden egyszerű termék megjelenítése"},
            {ui_texts.product_already_exists, "A termék már létezik. Válasszon másik nevet."},
            {ui_texts.extra_components, "Kiegészítő elemek"},
            {ui_texts.quantity, "Mennyiség"},
            {ui_texts.incorrect_value, "Helytelen érték"},
            {ui_texts.cuts_relative, "Vágások (Relative)"},
            {ui_texts.top_trim, "Fent:Szélezés"},
            {ui_texts.left_edge_bands, "Bal:Élzárók"},
            {ui_texts.offset_x, "Eltolás X"},
            {ui_texts.waste_percent, "Hulladék %"},
        };
        for (const auto& c : cases)
            EXPECT_STREQ(c.entry, c.text);
    }
}

TEST_F(hungarian_texts, a_switch_from_croatian_rewrites_every_croatian_text)
{
    // Both sets leave out the same entries, so nothing Croatian survives;
    // what neither supplies stays English.
    load_ui_language("English");
    load_ui_language("Hrvatski");
    load_ui_language("Magyar");
    EXPECT_STREQ(ui_texts.cuts_relative, "Vágások (Relative)");
    EXPECT_STREQ(ui_texts.right_grinding, "Jobb:Csiszolás");
    EXPECT_STREQ(ui_texts.info, "Információ");
    EXPECT_STREQ(ui_texts.logo, "Logó");
    EXPECT_STREQ(ui_texts.rename, "Rename");
}

TEST_F(hungarian_texts, a_switch_from_italian_keeps_the_italian_texts_hungarian_leaves_out)
{
    load_ui_language("English");
    load_ui_language("Italiano");
    load_ui_language("Magyar");
    EXPECT_STREQ(ui_texts.parameterized_products, "Prodotti parametrici");
    EXPECT_STREQ(ui_texts.new_caption, "Nuovo");
    EXPECT_STREQ(ui_texts.cuts_relative, "Vágások (Relativo)");
}

} // namespace

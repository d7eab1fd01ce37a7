// What the Czech set shows after start-up: the parameterized-products
// entries and "Relative", which it leaves out, stay English, while the
// other captions of the product windows and the composites are Czech.

#include <gtest/gtest.h>

#include "translations/ui_language.h"
#include "translations/ui_texts.h"
#include "ui_text_table_guard.h"

namespace {

class czech_texts : public ::testing::Test {
protected:
    void SetUp() override { fill_language_name_tables(); }
    ui_text_table_guard guard;
};

// Each name is loaded straight after English, as at start-up, so an entry Czech leaves out should
// read the English text the first load put there.
TEST_F(czech_texts, start_up_leaves_parameterized_products_and_relative_english)
{
    for (const char* name : {"Český", "Czech"}) {
        SCOPED_TRACE(name);
        load_ui_language("English");
        load_ui_language(name);
        EXPECT_STREQ(ui_texts.parameterized_products, "Parameterized products");
        EXPECT_STREQ(ui_texts.default_value, "Default value");
        EXPECT_STREQ(ui_texts.error_evaluating_expression, "Error evaluating expression");
        EXPECT_STREQ(ui_texts.products, "Produkty");
        EXPECT_STREQ(ui_texts.new_product, "Nový produkt");
        EXPECT_STREQ(ui_texts.incorrect_value, "Nesprávná hodnota");
        // The composite joins the Czech word for "Cuts" with whatever the relative entry holds;
        // Czech leaves that entry out, so English shows inside the brackets.
        EXPECT_STREQ(ui_texts.cuts_relative, "Řezy (Relative)");
        EXPECT_STREQ(ui_texts.top_edge_bands, "Nahoře:Olepovací hrany");
        EXPECT_STREQ(ui_texts.right_trim, "Vpravo:Ořez");
        EXPECT_STREQ(ui_texts.offset_y, "Posun Y");
        EXPECT_STREQ(ui_texts.waste_percent, "Odpad %");
    }
}

// Polish also leaves out "Rename" and "Relative", so the English texts from the first load last
// through both switches.
TEST_F(czech_texts, after_polish_the_entries_both_leave_out_stay_english)
{
    load_ui_language("English");
    load_ui_language("Polski");
    load_ui_language("Český");
    EXPECT_STREQ(ui_texts.rename, "Rename");
    EXPECT_STREQ(ui_texts.cuts_relative, "Řezy (Relative)");
    // Entries Czech does supply replace the Polish texts.
    EXPECT_STREQ(ui_texts.accept, "Přijmout");
    EXPECT_STREQ(ui_texts.bottom_trim, "Dole:Ořez");
}

} // namespace

// What the Greek set shows after start-up and after a switch: the entries
// it leaves out show the set loaded before it, English after start-up, so
// the composite of "Cuts" and "Relative" is half Greek.

#include <gtest/gtest.h>

#include "language_text_checks.h"
#include "translations/ui_language.h"
#include "translations/ui_texts.h"
#include "ui_text_table_guard.h"

namespace {

class greek_texts : public ::testing::Test {
protected:
    void SetUp() override { fill_language_name_tables(); }
    ui_text_table_guard guard;
};

TEST_F(greek_texts, start_up_leaves_parameterized_products_english_and_product_captions_greek)
{
    // Start-up loads English first, then the stored language; both names
    // of Greek must reach the same set.
    for (const char* name : {"Ελληνικά", "Greek"}) {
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
            {ui_texts.products, "Προϊόντα"},
            {ui_texts.product, "Προϊόν"},
            {ui_texts.new_product, "Νέο προϊόν"},
            {ui_texts.choose_product, "Επιλογή προϊόντος"},
            {ui_texts.quantity, "Ποσότητα"},
            {ui_texts.incorrect_value, "Λανθασμένη τιμή"},
            {ui_texts.cuts_relative, "Κοπές (Relative)"},
            {ui_texts.top_trim, "Πάνω:Ξάκρισμα"},
            {ui_texts.right_edge_bands, "Δεξιά:Ταινίες σόκορου"},
            {ui_texts.offset_y, "Μετατόπιση Y"},
            {ui_texts.waste_percent, "Φύρα %"},
            {ui_texts.stock_upper, "ΑΠΟΘΕΜΑ"},
        };
        for (const auto& c : cases)
            EXPECT_STREQ(c.entry, c.text);
    }
}

TEST_F(greek_texts, a_switch_from_bulgarian_keeps_the_bulgarian_relative)
{
    // Bulgarian writes "Relative" and Greek does not: the composite mixes
    // the two scripts, and every Greek-supplied text replaces the Cyrillic.
    load_ui_language("English");
    load_ui_language("българин");
    load_ui_language("Ελληνικά");
    EXPECT_STREQ(ui_texts.cuts_relative, "Κοπές (Относително)");
    EXPECT_STREQ(ui_texts.bottom_grinding, "Κάτω:Λείανση");
    EXPECT_STREQ(ui_texts.rename, "Rename");
}

} // namespace

// What the Finnish set shows beyond the rules every set keeps: the entries
// it leaves out ("Rename", "New", "Contour", "Relative" and the
// parameterized products among them) keep whatever the language before left
// there, so after start-up they read English and after a menu switch they
// read the language seen before, composite captions included.

#include <gtest/gtest.h>

#include <string>

#include "translations/ui_language.h"
#include "translations/ui_texts.h"
#include "ui_text_table_guard.h"

namespace {

class finnish_texts : public ::testing::Test {
protected:
    void SetUp() override
    {
        fill_language_name_tables();
        load_ui_language("English");
    }
    ui_text_table_guard guard;
};

TEST_F(finnish_texts, start_up_leaves_the_late_captions_english_under_either_name)
{
    // Start-up loads English first, then the stored language; both names of
    // Finnish must reach the same set.
    for (const char* name : {"Suomen", "Finnish"}) {
        SCOPED_TRACE(name);
        ui_texts = t_ui_texts{};
        load_ui_language("English");
        const std::string english_terms = ui_texts.usage_terms;
        load_ui_language(name);
        EXPECT_STREQ(ui_texts.rename, "Rename");
        EXPECT_STREQ(ui_texts.new_caption, "New");
        EXPECT_STREQ(ui_texts.contour, "Contour");
        EXPECT_STREQ(ui_texts.append_to_stock, "Append to stock");
        EXPECT_STREQ(ui_texts.default_value, "Default value");
        EXPECT_STREQ(ui_texts.parameterized_products, "Parameterized products");
        EXPECT_EQ(ui_texts.usage_terms, english_terms);
        // The product windows' own captions are Finnish around them.
        EXPECT_STREQ(ui_texts.products, "Tuotteet");
        EXPECT_STREQ(ui_texts.product, "Tuote");
        EXPECT_STREQ(ui_texts.new_product, "Uusi tuote");
        EXPECT_STREQ(ui_texts.incorrect_value, "Väärä arvo");
        EXPECT_STREQ(ui_texts.cuts_relative, "Leikkaukset (Relative)");
    }
}

TEST_F(finnish_texts, after_italian_the_left_out_entries_and_relative_stay_italian)
{
    // A menu switch never passes through English.
    load_ui_language("Italiano");
    load_ui_language("Suomen");
    EXPECT_STREQ(ui_texts.rename, "Rinomina");
    EXPECT_STREQ(ui_texts.new_caption, "Nuovo");
    EXPECT_STREQ(ui_texts.relative, "Relativo");
    EXPECT_STREQ(ui_texts.cuts_relative, "Leikkaukset (Relativo)");
    EXPECT_STREQ(ui_texts.parameterized_products, "Prodotti parametrici");
    EXPECT_STREQ(ui_texts.cuts, "Leikkaukset");
    EXPECT_STREQ(ui_texts.stock_upper, "VARASTO");
}

TEST_F(finnish_texts, after_spanish_append_to_stock_keeps_the_spanish_text)
{
    load_ui_language("Español");
    const std::string spanish_append = ui_texts.append_to_stock;
    load_ui_language("Suomen");
    EXPECT_EQ(ui_texts.append_to_stock, spanish_append);
    EXPECT_STREQ(ui_texts.append_to_stock, "Agregar al stock.");
    EXPECT_STREQ(ui_texts.stock, "Varasto");
}

} // namespace

// What the Danish set shows after start-up and after menu switches: the
// entries it leaves out keep the text of the set loaded before it, and the
// composites join Danish sources with whatever those entries hold.

#include <gtest/gtest.h>

#include "translations/ui_language.h"
#include "translations/ui_texts.h"
#include "ui_text_table_guard.h"

namespace {

class danish_texts : public ::testing::Test {
protected:
    void SetUp() override { fill_language_name_tables(); }
    ui_text_table_guard guard;
};

TEST_F(danish_texts, start_up_leaves_the_late_captions_english)
{
    // Both names of Danish reach the same set.
    for (const char* name : {"Dansk", "Danish"}) {
        SCOPED_TRACE(name);
        ui_texts = t_ui_texts{};
        load_ui_language("English");
        load_ui_language(name);
        EXPECT_STREQ(ui_texts.rename, "Rename");
        EXPECT_STREQ(ui_texts.new_caption, "New");
        EXPECT_STREQ(ui_texts.contour, "Contour");
        EXPECT_STREQ(ui_texts.relative, "Relative");
        EXPECT_STREQ(ui_texts.append_to_stock, "Append to stock");
        EXPECT_STREQ(ui_texts.parameterized_products, "Parameterized products");
        EXPECT_STREQ(ui_texts.incorrect_value, "Forkert værdi");
        EXPECT_STREQ(ui_texts.products, "Produkter");
        EXPECT_STREQ(ui_texts.cuts_relative, "Snit (Relative)");
    }
}

TEST_F(danish_texts, composites_join_the_danish_sources)
{
    load_ui_language("English");
    load_ui_language("Dansk");
    EXPECT_STREQ(ui_texts.top_edge_bands, "Øverst:Kantbånd");
    EXPECT_STREQ(ui_texts.right_grinding, "Højre:Slibning");
    EXPECT_STREQ(ui_texts.bottom_trim, "Nederst:Afskæring");
    EXPECT_STREQ(ui_texts.waste_percent, "Spild %");
    EXPECT_STREQ(ui_texts.angle_2, "Vinkel 2");
    EXPECT_STREQ(ui_texts.offset_y, "Forskydning Y");
}

TEST_F(danish_texts, a_switch_from_italian_keeps_the_italian_texts_danish_leaves_out)
{
    // A menu switch never passes through English.
    load_ui_language("English");
    load_ui_language("Italiano");
    load_ui_language("Dansk");
    EXPECT_STREQ(ui_texts.rename, "Rinomina");
    EXPECT_STREQ(ui_texts.new_caption, "Nuovo");
    EXPECT_STREQ(ui_texts.contour, "Contorno");
    EXPECT_STREQ(ui_texts.cuts_relative, "Snit (Relativo)");
    EXPECT_STREQ(ui_texts.products, "Produkter");
}

TEST_F(danish_texts, a_switch_from_spanish_keeps_its_append_to_stock)
{
    load_ui_language("English");
    load_ui_language("Español");
    load_ui_language("Dansk");
    EXPECT_STREQ(ui_texts.append_to_stock, "Agregar al stock.");
    EXPECT_STREQ(ui_texts.stock, "Lager");
}

TEST_F(danish_texts, a_switch_to_italian_leaves_no_danish_text)
{
    load_ui_language("English");
    load_ui_language("Dansk");
    load_ui_language("Italiano");
    EXPECT_STREQ(ui_texts.products, "Prodotti");
    EXPECT_STREQ(ui_texts.top_edge_bands, "Sopra:Bande laterali");
    EXPECT_STREQ(ui_texts.cuts_relative, "Tagli (Relativo)");
}

} // namespace

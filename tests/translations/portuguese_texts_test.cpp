// What the Portuguese set shows beyond the rules every set keeps: the
// thirteen entries it leaves keep whatever the language before left there,
// its fifteen English texts overwrite another language's own words, and
// "Product" reads the plural whatever came before.

#include <gtest/gtest.h>

#include <string>

#include "text_set_checker.h"
#include "translations/ui_language.h"
#include "ui_text_table_guard.h"

namespace {

class portuguese_texts : public ::testing::Test {
protected:
    void SetUp() override
    {
        fill_language_name_tables();
        load_ui_language("English");
    }
    ui_text_table_guard guard;
};

// The loop reloads English before each name, so the second name starts from the same state as the
// first. Otherwise it would only reload a table the first name had already filled, and the check
// would pass even if that name loaded nothing.
TEST_F(portuguese_texts, both_names_load_the_set)
{
    for (const char* name : {"Português", "Portuguese"}) {
        load_ui_language("English");
        load_ui_language(name);
        EXPECT_STREQ(ui_texts.cuts, "Cortes") << name;
        EXPECT_STREQ(ui_texts.stock_upper, "ARMAZÉM") << name;
    }
}

// SetUp has already loaded English, so this test reproduces start-up: the entries Portuguese
// leaves out must still hold their English texts.
TEST_F(portuguese_texts, start_up_leaves_the_thirteen_entries_english)
{
    // The copy is taken before Portuguese loads. Afterwards the entry holds only what the load
    // left there, so it could not serve as the reference.
    const std::string english_terms = ui_texts.usage_terms;
    load_ui_language("Português");
    EXPECT_STREQ(ui_texts.rename, "Rename");
    EXPECT_STREQ(ui_texts.new_caption, "New");
    EXPECT_STREQ(ui_texts.contour, "Contour");
    EXPECT_STREQ(ui_texts.append_to_stock, "Append to stock");
    EXPECT_STREQ(ui_texts.parameterized_products, "Parameterized products");
    // Comparing the char array with a std::string uses the string's equality, so this compares the
    // text, not the pointers.
    EXPECT_EQ(ui_texts.usage_terms, english_terms);
    EXPECT_STREQ(ui_texts.cuts_relative, "Cortes (Relative)");
}

// Italian supplies all thirteen of these entries. Each one still reading Italian after the
// Portuguese load shows that Portuguese writes none of them.
TEST_F(portuguese_texts, after_italian_the_thirteen_entries_stay_italian)
{
    load_ui_language("Italiano");
    load_ui_language("Português");
    const struct {
        const char* entry;
        const char* expected;
    } cases[] = {
        {ui_texts.append_to_stock, "Aggiungi all'assortimento"},
        {ui_texts.contour, "Contorno"},
        {ui_texts.default_value, "Valore predefinito"},
        {ui_texts.new_caption, "Nuovo"},
        {ui_texts.relative, "Relativo"},
        {ui_texts.rename, "Rinomina"},
        {ui_texts.parameters, "Parametri"},
        {ui_texts.defined_product, "Prodotto definito"},
        {ui_texts.computed_product, "Prodotto calcolato"},
        {ui_texts.error_parsing_expression, "Errore di analisi dell'espressione"},
        {ui_texts.error_evaluating_expression, "Errore di valutazione dell'espressione"},
        {ui_texts.parameterized_products, "Prodotti parametrici"},
        {ui_texts.cuts_relative, "Cortes (Relativo)"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.entry, c.expected);
    // rfind with position 0 returns 0 only when the text starts with the heading. This is a prefix
    // check on the Italian terms.
    EXPECT_EQ(std::string(ui_texts.usage_terms).rfind("Termini della licenza:\n", 0), 0u);
}

// The ASSERTs stop the test if Italian did not change these entries. Without them, the English
// checks below could pass without showing any overwrite.
TEST_F(portuguese_texts, english_words_overwrite_another_languages_own)
{
    load_ui_language("Italiano");
    ASSERT_STREQ(ui_texts.all, "Tutti");
    ASSERT_STREQ(ui_texts.shape, "Forma");
    ASSERT_STREQ(ui_texts.level, "Livello");
    load_ui_language("Português");
    EXPECT_STREQ(ui_texts.all, "All");
    EXPECT_STREQ(ui_texts.shape, "Shape");
    EXPECT_STREQ(ui_texts.level, "Level");
    EXPECT_STREQ(ui_texts.edge_band_addition_hint, "This value will be added to the edge bands on each side");
}

// Both entries are checked after English and after Italian. So the plural in the singular entry
// comes from Portuguese itself, not from a leftover.
TEST_F(portuguese_texts, product_reads_the_plural_whatever_came_before)
{
    for (const char* before : {"English", "Italiano"}) {
        load_ui_language(before);
        load_ui_language("Portuguese");
        EXPECT_STREQ(ui_texts.product, "Produtos") << before;
        EXPECT_STREQ(ui_texts.products, "Produtos") << before;
    }
}

// Each composite is checked as a whole string, so it must hold the Portuguese side word, the bare
// colon and the Portuguese part, with no blank between them.
TEST_F(portuguese_texts, composites_join_portuguese_sources_with_the_bare_colon)
{
    load_ui_language("Português");
    const struct {
        const char* entry;
        const char* expected;
    } cases[] = {
        {ui_texts.angle_1, "Ângulo 1"},
        {ui_texts.angle_2, "Ângulo 2"},
        {ui_texts.top_edge_bands, "Topo:Bandas para bordas"},
        {ui_texts.left_grinding, "Esquerda:espessura de moagem"},
        {ui_texts.bottom_trim, "Fundo:Aparar"},
        {ui_texts.right_trim, "Direito:Aparar"},
        {ui_texts.offset_x, "Desvio X"},
        {ui_texts.offset_y, "Desvio Y"},
        {ui_texts.waste_percent, "Sucatear %"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.entry, c.expected);
}

TEST_F(portuguese_texts, the_fullest_text_fills_half_of_its_entry)
{
    load_ui_language("Português");
    // "Barras / tubos" and its terminator: 15 of the 30 bytes of "Bar".
    EXPECT_EQ(std::string(ui_texts.bar).size() + 1, 15u);
    // The plural entry holds the same text as the singular one.
    EXPECT_EQ(std::string(ui_texts.bars), ui_texts.bar);
    // A capital with its accent takes two bytes and shows as one character.
    EXPECT_EQ(std::string(ui_texts.angle).size(), 7u);
    my_w_string shown;
    // Converted to UTF-16, the two accent bytes become the single unit U+00C2, so the shown text
    // is one unit shorter than the stored bytes.
    ui_text_to_unicode(ui_texts.angle, shown);
    EXPECT_EQ(shown.str(), u"\u00C2ngulo");
}

} // namespace

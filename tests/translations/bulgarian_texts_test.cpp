// What the Bulgarian set shows beyond the rules every set keeps: the
// parameterized products stay as the set loaded before left them, while
// the composites, "Relative" included, are wholly Bulgarian.

#include <gtest/gtest.h>

#include <string>

#include "language_text_checks.h"
#include "translations/ui_language.h"
#include "translations/ui_texts.h"
#include "ui_text_table_guard.h"

namespace {

class bulgarian_texts : public ::testing::Test {
protected:
    void SetUp() override { fill_language_name_tables(); }
    ui_text_table_guard guard;
};

TEST_F(bulgarian_texts, start_up_leaves_the_entries_not_supplied_english_and_the_composites_bulgarian)
{
    // Start-up loads English first, then the stored language; both names
    // of Bulgarian must reach the same set.
    for (const char* name : {"българин", "Bulgarian"}) {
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
            {ui_texts.new_caption, "New"},
            {ui_texts.append_to_stock, "Append to stock"},
            {ui_texts.products, "Продукти"},
            {ui_texts.product, "Продукт"},
            {ui_texts.new_product, "Нов продукт"},
            {ui_texts.choose_product, "Избери продукт"},
            {ui_texts.incorrect_value, "Неправилна стойност"},
            {ui_texts.relative, "Относително"},
            {ui_texts.cuts_relative, "Резове (Относително)"},
            {ui_texts.top_trim, "Горе:Обрязване"},
            {ui_texts.left_edge_bands, "Ляво:Кантове"},
            {ui_texts.bottom_grinding, "Долу:Шлайфане"},
            {ui_texts.angle_2, "Ъгъл 2"},
            {ui_texts.offset_x, "Отместване X"},
            {ui_texts.waste_percent, "Отпадък %"},
        };
        for (const auto& c : cases)
            EXPECT_STREQ(c.entry, c.text);
    }
}

TEST_F(bulgarian_texts, a_switch_from_italian_writes_its_own_relative_and_keeps_the_italian_rest)
{
    load_ui_language("English");
    load_ui_language("Italiano");
    load_ui_language("българин");
    EXPECT_STREQ(ui_texts.cuts_relative, "Резове (Относително)");
    EXPECT_STREQ(ui_texts.rename, "Rinomina");
    EXPECT_STREQ(ui_texts.parameterized_products, "Prodotti parametrici");
}

TEST_F(bulgarian_texts, a_switch_to_croatian_keeps_the_bulgarian_relative)
{
    // Croatian leaves "Relative" out, so the word Bulgarian wrote stays.
    load_ui_language("English");
    load_ui_language("Bulgarian");
    load_ui_language("Hrvatski");
    EXPECT_STREQ(ui_texts.cuts_relative, "Rezovi (Относително)");
    EXPECT_EQ(std::string(ui_texts.products), "Proizvodi");
}

} // namespace

// What the Lithuanian set shows beyond the rules every set keeps: the
// thirteen entries it leaves keep whatever the language before left there
// ("Relative" inside the "Cuts" composite too), one word serves for the
// stock and the waste, and the rotation hint keeps its trailing blank.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "text_set_checker.h"
#include "translations/ui_language.h"
#include "ui_text_table_guard.h"

namespace {

// SetUp loads only English, so each test picks what comes before Lithuanian.
class lithuanian_texts : public ::testing::Test {
protected:
    void SetUp() override
    {
        fill_language_name_tables();
        load_ui_language("English");
    }
    ui_text_table_guard guard;
};

TEST_F(lithuanian_texts, both_names_load_the_set)
{
    // The native name and the English name must reach the same set; each round starts again from
    // English.
    for (const char* name : {"Lietuvių", "Lithuanian"}) {
        load_ui_language("English");
        load_ui_language(name);
        EXPECT_STREQ(ui_texts.cuts, "Pjūviai") << name;
        EXPECT_STREQ(ui_texts.piece, "Detalė") << name;
    }
}

TEST_F(lithuanian_texts, start_up_leaves_the_thirteen_entries_english)
{
    // The English terms are taken before the Lithuanian load, because Lithuanian leaves this entry
    // as it was.
    const std::string english_terms = ui_texts.usage_terms;
    load_ui_language("Lietuvių");
    EXPECT_STREQ(ui_texts.rename, "Rename");
    EXPECT_STREQ(ui_texts.new_caption, "New");
    EXPECT_STREQ(ui_texts.contour, "Contour");
    EXPECT_STREQ(ui_texts.append_to_stock, "Append to stock");
    EXPECT_STREQ(ui_texts.parameterized_products, "Parameterized products");
    // The character array is compared with the std::string by content, not by address.
    EXPECT_EQ(ui_texts.usage_terms, english_terms);
    EXPECT_STREQ(ui_texts.cuts_relative, "Pjūviai (Relative)");
}

TEST_F(lithuanian_texts, after_italian_relative_stays_italian_in_the_cuts_composite)
{
    // The table now holds English and then Italian, so every entry Lithuanian skips shows the
    // Italian text.
    load_ui_language("Italiano");
    load_ui_language("Lietuvių");
    EXPECT_STREQ(ui_texts.relative, "Relativo");
    EXPECT_STREQ(ui_texts.rename, "Rinomina");
    EXPECT_STREQ(ui_texts.new_caption, "Nuovo");
    EXPECT_STREQ(ui_texts.cuts_relative, "Pjūviai (Relativo)");
    EXPECT_EQ(std::string(ui_texts.usage_terms).rfind("Termini della licenza:\n", 0), 0u);
}

TEST_F(lithuanian_texts, product_and_products_are_overwritten_whatever_came_before)
{
    // Including Lietuvių in the list checks a reload of the set over itself.
    for (const char* before : {"English", "Italiano", "Español", "Português", "Lietuvių"}) {
        load_ui_language("English");
        load_ui_language(before);
        load_ui_language("Lietuvių");
        EXPECT_STREQ(ui_texts.product, "Produktas") << before;
        EXPECT_STREQ(ui_texts.products, "Produktai") << before;
    }
}

TEST_F(lithuanian_texts, stock_and_waste_share_one_word)
{
    load_ui_language("Lietuvių");
    EXPECT_STREQ(ui_texts.stock, "Atliekos");
    EXPECT_STREQ(ui_texts.waste, "Atliekos");
    EXPECT_STREQ(ui_texts.waste_second, "Atliekos");
    EXPECT_STREQ(ui_texts.stock_upper, "ATLIEKOS");
    // The uppercase and percent composites repeat the same shared word.
    EXPECT_STREQ(ui_texts.waste_percent, "Atliekos %");
}

TEST_F(lithuanian_texts, rotation_hint_keeps_its_trailing_blank)
{
    load_ui_language("Lietuvių");
    const std::string hint = ui_texts.allow_rotation_hint;
    // The count includes the terminator, so the text itself is 121 bytes.
    EXPECT_EQ(hint.size() + 1, 122u);
    // The assert stops the test before substr is called with a position below zero, which would
    // happen on a text shorter than two bytes.
    ASSERT_GE(hint.size(), 2u);
    EXPECT_EQ(hint.substr(hint.size() - 2), ", ");
}

TEST_F(lithuanian_texts, quotation_marks_only_in_the_office_message)
{
    load_ui_language("Lietuvių");
    // The Lithuanian quotation marks are multi-byte UTF-8 sequences, so rfind and strstr search
    // for whole byte sequences.
    EXPECT_EQ(std::string(ui_texts.office_not_installed).rfind("„Microsoft Office“ ", 0), 0u);
    // Each plain entry is reached by its byte offset into the table; the office message is
    // recognised by comparing its offsetof value.
    const auto* table = reinterpret_cast<const char*>(&ui_texts);
    for (const ui_text_entry_info& e : plain_ui_text_entries()) {
        if (e.offset == offsetof(t_ui_texts, office_not_installed))
            continue;
        const char* text = table + e.offset;
        EXPECT_EQ(std::strstr(text, "„"), nullptr) << e.name;
        EXPECT_EQ(std::strstr(text, "“"), nullptr) << e.name;
    }
}

TEST_F(lithuanian_texts, reloading_leaves_the_table_as_the_first_load_did)
{
    load_ui_language("Lietuvių");
    const t_ui_texts first = ui_texts;
    load_ui_language("Lietuvių");
    // memcmp compares every byte of the table, including the bytes after each terminator, so a
    // second load must reproduce the first load exactly.
    EXPECT_EQ(std::memcmp(&first, &ui_texts, sizeof first), 0);
}

} // namespace

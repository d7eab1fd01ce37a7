// Switches between two written sets: what the second leaves out keeps the
// first one's text, and the "Cuts (Relative)" composite is joined from what
// the table then holds.

#include <gtest/gtest.h>

#include <string>

#include "translations/ui_language.h"
#include "ui_text_table_guard.h"

namespace {

class language_sequences : public ::testing::Test {
protected:
    void SetUp() override { fill_language_name_tables(); }
    ui_text_table_guard guard;
};

std::string after(const char* first, const char* second, const char* entry_of_table)
{
    load_ui_language("English");
    load_ui_language(first);
    load_ui_language(second);
    return entry_of_table;
}

TEST_F(language_sequences, romanian_then_portuguese_keeps_the_romanian_rename_and_new)
{
    load_ui_language("English");
    load_ui_language("Română");
    const std::string rename = ui_texts.rename;
    const std::string new_caption = ui_texts.new_caption;
    ASSERT_NE(rename, "Rename");
    ASSERT_NE(new_caption, "New");
    load_ui_language("Português");
    EXPECT_EQ(std::string(ui_texts.rename), rename);
    EXPECT_EQ(std::string(ui_texts.new_caption), new_caption);
}

TEST_F(language_sequences, cuts_relative_is_wholly_dutch_and_keeps_english_relative_elsewhere)
{
    const struct {
        const char* language;
        const char* expected_relative;
    } cases[] = {
        {"Nederlands", nullptr}, // Dutch writes its own "Relative"
        {"Français", "Relative"},
        {"Deutsch", "Relative"},
        {"Afrikaans", "Relative"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        load_ui_language("English");
        load_ui_language(c.language);
        const std::string cuts = ui_texts.cuts;
        const std::string relative = ui_texts.relative;
        if (c.expected_relative)
            EXPECT_EQ(relative, c.expected_relative);
        else
            EXPECT_NE(relative, "Relative");
        EXPECT_NE(cuts, "Cuts");
        EXPECT_EQ(std::string(ui_texts.cuts_relative), cuts + " (" + relative + ")");
    }
    // Over Dutch, a set without its own "Relative" keeps the Dutch one.
    const std::string dutch_relative = after("English", "Nederlands", ui_texts.relative);
    EXPECT_EQ(after("Nederlands", "Deutsch", ui_texts.relative), dutch_relative);
}

} // namespace

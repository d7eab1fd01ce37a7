// What the Slovenian set shows beyond the rules every set keeps: it
// supplies "Relative" and every other composite source, so the composites
// are wholly Slovenian after any language; the twelve entries it leaves out
// keep the language before; one hint holds two zero-width spaces.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "language_text_checks.h"
#include "text_set_checker.h"
#include "text_set_rules.h"
#include "translations/ui_language_loaders.h"
#include "translations/language_names.h"
#include "translations/ui_language.h"
#include "ui_text_table_guard.h"

namespace {

class slovenian_texts : public ::testing::Test {
protected:
    void SetUp() override
    {
        fill_language_name_tables();
        load_ui_language("English");
    }
    ui_text_table_guard guard;
};

// Start-up loads English first, then the stored language.
TEST_F(slovenian_texts, after_start_up_the_left_out_entries_stay_english)
{
    load_ui_language("Slovenščina");
    EXPECT_STREQ(ui_texts.rename, "Rename");
    EXPECT_STREQ(ui_texts.new_caption, "New");
    EXPECT_STREQ(ui_texts.contour, "Contour");
    EXPECT_STREQ(ui_texts.relative, "Sorodno");
    EXPECT_STREQ(ui_texts.start, "Start");
    EXPECT_STREQ(ui_texts.stop, "Stop");
}

TEST_F(slovenian_texts, over_spanish_append_to_stock_keeps_the_spanish_text)
{
    load_ui_language("Español");
    load_ui_language("Slovenian");
    EXPECT_STREQ(ui_texts.append_to_stock, "Agregar al stock.");
    EXPECT_STREQ(ui_texts.relative, "Sorodno");
}

// Neither Spanish nor Swedish supplies "Relative": the Slovenian word stays
// and their composite of "Cuts" and "Relative" ends with it.
TEST_F(slovenian_texts, spanish_or_swedish_after_it_keeps_sorodno)
{
    for (const char* next : {"Español", "Svenska"}) {
        SCOPED_TRACE(next);
        load_ui_language("Slovenščina");
        load_ui_language(next);
        EXPECT_STREQ(ui_texts.relative, "Sorodno");
        EXPECT_NE(std::string(ui_texts.cuts_relative).find("(Sorodno)"), std::string::npos);
    }
}

TEST_F(slovenian_texts, every_composite_is_wholly_slovenian_after_any_language)
{
    const expected_text composites[] = {
        {ui_texts.angle_1, "Kot 1"},
        {ui_texts.angle_2, "Kot 2"},
        {ui_texts.top_edge_bands, "Na vrh:Robni trakovi"},
        {ui_texts.left_edge_bands, "Levo:Robni trakovi"},
        {ui_texts.bottom_edge_bands, "Spodaj:Robni trakovi"},
        {ui_texts.right_edge_bands, "Desno:Robni trakovi"},
        {ui_texts.top_grinding, "Na vrh:Brušenje"},
        {ui_texts.left_grinding, "Levo:Brušenje"},
        {ui_texts.bottom_grinding, "Spodaj:Brušenje"},
        {ui_texts.right_grinding, "Desno:Brušenje"},
        {ui_texts.top_trim, "Na vrh:Porezati"},
        {ui_texts.left_trim, "Levo:Porezati"},
        {ui_texts.bottom_trim, "Spodaj:Porezati"},
        {ui_texts.right_trim, "Desno:Porezati"},
        {ui_texts.offset_x, "Odmik X"},
        {ui_texts.offset_y, "Odmik Y"},
        {ui_texts.waste_percent, "Odpadki %"},
        {ui_texts.cuts_relative, "Kosi (Sorodno)"},
    };
    for (int index = 0; index < language_count; ++index) {
        SCOPED_TRACE(language_names_native[index]);
        load_ui_language(language_names_native[index]);
        load_ui_language("Slovenščina");
        for (const auto& c : composites)
            EXPECT_STREQ(c.entry, c.text);
    }
}

TEST_F(slovenian_texts, the_zero_width_spaces_are_stored_whole)
{
    load_ui_language("Slovenščina");
    const std::string hint = ui_texts.find_optimal_size_hint;
    EXPECT_NE(hint.find("in \u200B\u200Bplošče."), std::string::npos);
    std::size_t count = 0;
    for (std::size_t at = hint.find("\u200B"); at != std::string::npos; at = hint.find("\u200B", at + 1))
        ++count;
    EXPECT_EQ(count, 2u);
}

// The set's fullest text: 50 bytes and the terminator in a 100-byte entry.
TEST_F(slovenian_texts, the_invalid_values_message_is_the_fullest_text)
{
    const text_set_snapshot set = capture_text_set(load_ui_texts_slovenian);
    const auto& entries = plain_ui_text_entries();
    EXPECT_EQ(set[entry_position(KW_ENTRY(some_invalid_values_removed))]->size(), 50u);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (set[i]) {
            EXPECT_LE((set[i]->size() + 1) * 100, entries[i].capacity * 51) << entries[i].name;
        }
}

} // namespace

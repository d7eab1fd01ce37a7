// What the Thai set shows beyond the rules every set keeps: it leaves
// "Relative", "Rename" and "New" to the language before it, writes "Start"
// and "Stop" as English does even after a language that translates them,
// fills exactly six entries to 80 % or more without losing a byte, and keeps
// the writing rules of Thai (no full stop, no question mark, no Thai digits,
// blanks only where they part or mark something).

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "text_set_checker.h"
#include "translations/ui_language.h"
#include "ui_text_table_guard.h"

namespace {

class thai_texts : public ::testing::Test {
protected:
    void SetUp() override { fill_language_name_tables(); }
    ui_text_table_guard guard;
};

TEST_F(thai_texts, start_up_leaves_what_it_does_not_supply_english)
{
    load_ui_language("English");
    load_ui_language("คนไทย");

    EXPECT_STREQ(ui_texts.rename, "Rename");
    EXPECT_STREQ(ui_texts.new_caption, "New");
    EXPECT_STREQ(ui_texts.contour, "Contour");
    EXPECT_STREQ(ui_texts.parameters, "Parameters");
    EXPECT_STREQ(ui_texts.cuts_relative, "ตัด (Relative)");
    EXPECT_STREQ(ui_texts.top_edge_bands, "ด้านบน:แถบขอบ");
    EXPECT_STREQ(ui_texts.bottom_grinding, "ด้านล่าง:ที่บด");
    EXPECT_STREQ(ui_texts.right_trim, "ขวา:การตัดแต่ง");
    EXPECT_STREQ(ui_texts.product, "ผลิตภัณฑ์");
    EXPECT_STREQ(ui_texts.products, "ผลิตภัณฑ์");
    EXPECT_STREQ(ui_texts.waste_percent, "เศษ %");
}

TEST_F(thai_texts, the_english_name_loads_the_same_set)
{
    load_ui_language("English");
    load_ui_language("คนไทย");
    const t_ui_texts by_native_name = ui_texts;
    load_ui_language("English");
    load_ui_language("Thai");
#define KW_SAME_TEXT_CHECK(entry, ...) EXPECT_STREQ(ui_texts.entry, by_native_name.entry) << #entry;
    KW_PLAIN_UI_TEXTS(KW_SAME_TEXT_CHECK)
    KW_COMPOSITE_UI_TEXTS(KW_SAME_TEXT_CHECK)
#undef KW_SAME_TEXT_CHECK
}

TEST_F(thai_texts, after_italian_start_and_stop_are_english_and_the_untranslated_entries_italian)
{
    load_ui_language("English");
    load_ui_language("Italiano");
    ASSERT_STRNE(ui_texts.stop, "Stop");
    load_ui_language("คนไทย");

    EXPECT_STREQ(ui_texts.start, "Start");
    EXPECT_STREQ(ui_texts.stop, "Stop");
    EXPECT_STREQ(ui_texts.rename, "Rinomina");
    EXPECT_STREQ(ui_texts.new_caption, "Nuovo");
    EXPECT_STREQ(ui_texts.relative, "Relativo");
    EXPECT_STREQ(ui_texts.cuts_relative, "ตัด (Relativo)");
}

// The six full entries, with their byte counts, terminator included.
TEST_F(thai_texts, exactly_six_texts_fill_80_percent_and_they_are_stored_whole)
{
    load_ui_language("English");
    load_ui_language("คนไทย");

    const struct {
        const char* entry;
        const char* stored;
        std::size_t bytes;
    } full[] = {
        {"additional", ui_texts.additional, 28},
        {"as_text", ui_texts.as_text, 34},
        {"error_loading_file", ui_texts.error_loading_file, 82},
        {"some_invalid_values_removed", ui_texts.some_invalid_values_removed, 94},
        {"restore_defaults_question", ui_texts.restore_defaults_question, 330},
        {"materials_do_not_match", ui_texts.materials_do_not_match, 526},
    };
    std::set<std::string> expected;
    for (const auto& f : full) {
        EXPECT_EQ(std::strlen(f.stored) + 1, f.bytes) << f.entry;
        expected.insert(f.entry);
    }

    std::set<std::string> at_80_percent;
    const text_set_snapshot set = capture_text_set(ui_language_loaders[33]);
    for (std::size_t i = 0; i < set.size(); ++i) {
        const ui_text_entry_info& e = plain_ui_text_entries()[i];
        if (set[i] && (set[i]->size() + 1) * 100 >= e.capacity * 80)
            at_80_percent.insert(e.name);
    }
    EXPECT_EQ(at_80_percent, expected);
}

// Thai sets no full stop and no question mark, writes ASCII digits, and puts
// no blank at either end or twice in a row. The contact line's mail address
// is the one dot.
TEST_F(thai_texts, keeps_the_thai_writing_rules)
{
    const text_set_snapshot set = capture_text_set(ui_language_loaders[33]);
    for (std::size_t i = 0; i < set.size(); ++i) {
        if (!set[i])
            continue;
        const std::string& text = *set[i];
        const std::string name = plain_ui_text_entries()[i].name;
        if (name != "contact_line") {
            EXPECT_EQ(text.find('.'), std::string::npos) << name;
        }
        EXPECT_EQ(text.find('?'), std::string::npos) << name;
        EXPECT_EQ(text.find("  "), std::string::npos) << name;
        EXPECT_NE(text.front(), ' ') << name;
        EXPECT_NE(text.back(), ' ') << name;
        // Thai digits U+0E50..U+0E59 are E0 B9 90..99 in UTF-8.
        for (std::size_t k = 0; k + 2 < text.size(); ++k)
            EXPECT_FALSE(text.compare(k, 2, "\xE0\xB9") == 0 && static_cast<unsigned char>(text[k + 2]) >= 0x90 &&
                         static_cast<unsigned char>(text[k + 2]) <= 0x99)
                << name;
    }
    EXPECT_STREQ(set[entry_position(KW_ENTRY(delete_all_data))]->c_str(), "ลบข้อมูลทั้งหมดหรือไม่");
    const std::string inventory = *set[entry_position(KW_ENTRY(delete_inventory_question))];
    EXPECT_EQ(inventory.substr(inventory.size() - std::strlen("หรือไม่")), "หรือไม่");
    // The one repetition mark with no blank before it.
    EXPECT_NE(set[entry_position(KW_ENTRY(not_all_pieces_optimized))]->find("ต่างๆ "), std::string::npos);
}

} // namespace

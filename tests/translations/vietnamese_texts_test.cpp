// What the Vietnamese set shows beyond the rules every set keeps: the entries
// it leaves out read as the language before left them; "Current Date" keeps
// its two combining marks byte for byte while every other text is
// precomposed; the hint on how different the last stage's pieces may be
// reads in Vietnamese rather than blank; and over Ukrainian it leaves no
// Ukrainian text behind.

#include <gtest/gtest.h>

#include <string>

#include "text_set_checker.h"
#include "translations/ui_language.h"
#include "translations/ui_language_loaders.h"
#include "translations/ui_texts.h"
#include "ui_text_table_guard.h"

namespace {

class vietnamese_texts : public ::testing::Test {
protected:
    void SetUp() override
    {
        fill_language_name_tables();
        // What start-up does with Vietnamese stored as the language.
        load_ui_language("English");
        load_ui_language("Tiếng Việt");
    }
    ui_text_table_guard guard;
};

std::string table_text(const ui_text_entry_info& e)
{
    return reinterpret_cast<const char*>(&ui_texts) + e.offset;
}

TEST_F(vietnamese_texts, after_start_up_the_left_out_entries_read_english)
{
    EXPECT_STREQ(ui_texts.rename, "Rename");
    EXPECT_STREQ(ui_texts.new_caption, "New");
    EXPECT_STREQ(ui_texts.contour, "Contour");
    EXPECT_STREQ(ui_texts.cuts_relative, "Đường cắt (Relative)");
    EXPECT_STREQ(ui_texts.product, "Sản phẩm");
    EXPECT_STREQ(ui_texts.products, "Sản phẩm");
}

TEST_F(vietnamese_texts, the_english_name_loads_the_same_set)
{
    const t_ui_texts by_native_name = ui_texts;
    load_ui_language("English");
    load_ui_language("Vietnamese");
    EXPECT_EQ(std::string(ui_texts.current_date), by_native_name.current_date);
    EXPECT_EQ(std::string(ui_texts.cuts_relative), by_native_name.cuts_relative);
}

TEST_F(vietnamese_texts, composites_join_the_vietnamese_sources)
{
    const struct {
        const char* entry;
        const char* expected;
    } cases[] = {
        {ui_texts.angle_1, "Góc 1"},
        {ui_texts.top_edge_bands, "Trên:Dải cạnh"},
        {ui_texts.left_grinding, "Trái:Mài"},
        {ui_texts.bottom_trim, "Dưới:Phần cắt bỏ"},
        {ui_texts.right_edge_bands, "Phải:Dải cạnh"},
        {ui_texts.offset_y, "Bù lại Y"},
        {ui_texts.waste_percent, "Phế liệu %"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.entry, c.expected);
}

TEST_F(vietnamese_texts, over_italian_the_left_out_entries_stay_italian)
{
    load_ui_language("Italiano");
    ASSERT_STREQ(ui_texts.stop, "Ferma");
    load_ui_language("Tiếng Việt");
    EXPECT_STREQ(ui_texts.rename, "Rinomina");
    EXPECT_STREQ(ui_texts.relative, "Relativo");
    EXPECT_STREQ(ui_texts.cuts_relative, "Đường cắt (Relativo)");
    EXPECT_STREQ(ui_texts.start, "Start");
    EXPECT_STREQ(ui_texts.stop, "Stop");
    EXPECT_STREQ(ui_texts.extensions, "Extensions");
    EXPECT_STREQ(ui_texts.logo, "Logo");
}

// The marks are stored as given, not composed: 18 bytes, "ê" then U+0323,
// "a" then U+0323, and the display string keeps them as separate marks.
TEST_F(vietnamese_texts, current_date_keeps_its_two_combining_marks)
{
    const std::string stored = ui_texts.current_date;
    EXPECT_EQ(stored.size(), 18u);
    EXPECT_EQ(stored, "Ngay hi\xC3\xAA\xCC\xA3n ta\xCC\xA3i");
    EXPECT_EQ(stored.find("\xE1\xBB\x87"), std::string::npos); // no precomposed "ệ"

    my_w_string shown;
    ui_text_to_unicode(ui_texts.current_date, shown);
    EXPECT_EQ(shown.str(), u"Ngay hi\u00EA\u0323n ta\u0323i");
}

// Every other text of the set is precomposed: no combining mark anywhere
// else in the table, composites included.
TEST_F(vietnamese_texts, no_other_text_holds_a_combining_mark)
{
    const std::string dot_below = "\xCC\xA3";
    for (const auto* entries : {&plain_ui_text_entries(), &composite_ui_text_entries()})
        for (const ui_text_entry_info& e : *entries) {
            if (e.offset == KW_ENTRY(current_date))
                continue;
            const std::string text = table_text(e);
            for (std::size_t i = 0; i + 1 < text.size(); ++i) {
                const auto lead = static_cast<unsigned char>(text[i]);
                const auto next = static_cast<unsigned char>(text[i + 1]);
                // U+0300..U+036F are CC 80..CD AF in UTF-8.
                EXPECT_FALSE((lead == 0xCC && next >= 0x80) || (lead == 0xCD && next <= 0xAF))
                    << e.name << " holds a combining mark";
            }
        }
}

// The hint on the last stage says what the English one says instead of
// showing nothing while the set is loaded.
TEST_F(vietnamese_texts, the_last_stage_difference_hint_is_written_in_vietnamese)
{
    const std::string hint = ui_texts.last_stage_difference_hint;
    EXPECT_FALSE(hint.empty());
    EXPECT_NE(hint.rfind("Chỉ định", 0), std::string::npos);
    EXPECT_NE(hint.find(" 0 "), std::string::npos);
    EXPECT_NE(hint, english_snapshot()[entry_position(KW_ENTRY(last_stage_difference_hint))]);
    EXPECT_LT(hint.size() + 1, sizeof ui_texts.last_stage_difference_hint);

    // Over Italian as well: the hint is rewritten, not left Italian or blank.
    load_ui_language("Italiano");
    load_ui_language("Vietnamese");
    EXPECT_EQ(std::string(ui_texts.last_stage_difference_hint), hint);
}

// Ukrainian and Vietnamese supply the same entries: after the switch every
// entry Ukrainian wrote holds the Vietnamese text, the thirteen left out by
// both hold what they held before Ukrainian, and no Cyrillic letter is left
// anywhere in the table.
TEST_F(vietnamese_texts, over_ukrainian_every_ukrainian_text_is_rewritten)
{
    const text_set_snapshot ukrainian = capture_text_set(load_ui_texts_ukrainian);
    const text_set_snapshot vietnamese = capture_text_set(load_ui_texts_vietnamese);

    load_ui_language("English");
    load_ui_language("Italiano");
    const t_ui_texts before_ukrainian = ui_texts;
    load_ui_language("українська");
    ASSERT_STREQ(ui_texts.cuts, "Список різів");
    load_ui_language("Tiếng Việt");

    const auto& entries = plain_ui_text_entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(ukrainian[i].has_value(), vietnamese[i].has_value()) << entries[i].name;
        if (ukrainian[i])
            EXPECT_EQ(table_text(entries[i]), *vietnamese[i]) << entries[i].name;
        else
            EXPECT_EQ(table_text(entries[i]),
                      reinterpret_cast<const char*>(&before_ukrainian) + entries[i].offset)
                << entries[i].name;
    }
    for (const auto* all : {&plain_ui_text_entries(), &composite_ui_text_entries()})
        for (const ui_text_entry_info& e : *all) {
            const std::string text = table_text(e);
            // Cyrillic letters are D0 xx .. D3 xx in UTF-8.
            for (char c : text)
                EXPECT_FALSE(static_cast<unsigned char>(c) >= 0xD0 && static_cast<unsigned char>(c) <= 0xD3)
                    << e.name << " keeps a Cyrillic letter";
        }
    EXPECT_STREQ(ui_texts.cuts_relative, "Đường cắt (Relativo)");
}

} // namespace

// What the Farsi set shows beyond the rules every set keeps: "Stop" fills
// its entry to the last byte, "Relative" is its own so it replaces what a
// language before it left there, "Import" and "Optimization" keep the Arabic
// letters they were given, and the texts are stored in logical order with
// nothing added for the reading direction.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "text_set_checker.h"
#include "translations/ui_language.h"
#include "ui_text_table_guard.h"

namespace {

class farsi_texts : public ::testing::Test {
protected:
    void SetUp() override { fill_language_name_tables(); }
    ui_text_table_guard guard;
};

TEST_F(farsi_texts, stop_fills_its_entry_and_the_next_entry_stays_whole)
{
    load_ui_language("English");
    load_ui_language("فارسی");

    static_assert(sizeof ui_texts.stop == 20);
    EXPECT_STREQ(ui_texts.stop, "متوقف کردن");
    EXPECT_EQ(std::strlen(ui_texts.stop), 19u);
    EXPECT_STREQ(ui_texts.start, "شروع کنید");
    EXPECT_EQ(std::strlen(ui_texts.start), 17u);
    // The entry behind "Stop" holds its own text, not a spill of "Stop".
    EXPECT_STREQ(ui_texts.tabular, "جدولی");

    my_w_string shown;
    ui_text_to_unicode(ui_texts.stop, sizeof ui_texts.stop, shown);
    EXPECT_EQ(shown.str(), u"متوقف کردن");
}

TEST_F(farsi_texts, start_up_leaves_what_it_does_not_supply_english_and_relative_farsi)
{
    load_ui_language("English");
    load_ui_language("فارسی");

    EXPECT_STREQ(ui_texts.new_caption, "New");
    EXPECT_STREQ(ui_texts.rename, "Rename");
    EXPECT_STREQ(ui_texts.contour, "Contour");
    EXPECT_STREQ(ui_texts.append_to_stock, "Append to stock");
    EXPECT_STREQ(ui_texts.default_value, "Default value");
    EXPECT_STREQ(ui_texts.relative, "نسبت فامیلی");
    EXPECT_STREQ(ui_texts.product, "تولید - محصول");
    EXPECT_STREQ(ui_texts.products, "محصولات");
    EXPECT_STREQ(ui_texts.top_edge_bands, "بالا:نوارهای لبه");
    EXPECT_STREQ(ui_texts.left_trim, "ترک کرد:برش بزنید");
    EXPECT_STREQ(ui_texts.right_grinding, "درست:سنگ زنی");
}

TEST_F(farsi_texts, the_english_name_loads_the_same_set)
{
    load_ui_language("English");
    load_ui_language("فارسی");
    const t_ui_texts by_native_name = ui_texts;
    load_ui_language("English");
    load_ui_language("Farsi");
#define KW_SAME_TEXT_CHECK(entry, ...) EXPECT_STREQ(ui_texts.entry, by_native_name.entry) << #entry;
    KW_PLAIN_UI_TEXTS(KW_SAME_TEXT_CHECK)
    KW_COMPOSITE_UI_TEXTS(KW_SAME_TEXT_CHECK)
#undef KW_SAME_TEXT_CHECK
}

TEST_F(farsi_texts, after_norwegian_relative_is_farsi_and_the_composite_joins_in_logical_order)
{
    load_ui_language("English");
    load_ui_language("Norsk");
    load_ui_language("فارسی");

    EXPECT_STREQ(ui_texts.relative, "نسبت فامیلی");
    EXPECT_EQ(std::string(ui_texts.cuts_relative), std::string("برش ها") + " (" + "نسبت فامیلی" + ")");
}

TEST_F(farsi_texts, norwegian_after_farsi_keeps_the_farsi_relative)
{
    load_ui_language("English");
    load_ui_language("فارسی");
    load_ui_language("Norsk");

    EXPECT_STREQ(ui_texts.relative, "نسبت فامیلی");
    EXPECT_STREQ(ui_texts.cuts_relative, "Cuts (نسبت فامیلی)");
    EXPECT_STREQ(ui_texts.stop, "Stop");
}

// The Arabic kaf (U+0643, D9 83) and yeh (U+064A, D9 8A) stand in these two
// texts only; every other text has the Persian keheh and yeh.
TEST_F(farsi_texts, import_and_optimization_keep_their_arabic_letters)
{
    load_ui_language("English");
    load_ui_language("فارسی");
    EXPECT_STREQ(ui_texts.import_caption, "\xD9\x88\xD8\xA7\xD8\xB1\xD8\xAF \xD9\x83\xD8\xB1\xD8\xAF\xD9\x86");
    EXPECT_STREQ(ui_texts.optimization, "\xD8\xA8\xD9\x87\xD9\x8A\xD9\x86\xD9\x87 \xD8\xB3\xD8\xA7\xD8\xB2\xD9\x8A");

    std::set<std::string> with_arabic_letters;
    const text_set_snapshot set = capture_text_set(ui_language_loaders[12]);
    for (std::size_t i = 0; i < set.size(); ++i)
        if (set[i] && (set[i]->find("\xD9\x83") != std::string::npos || set[i]->find("\xD9\x8A") != std::string::npos))
            with_arabic_letters.insert(plain_ui_text_entries()[i].name);
    EXPECT_EQ(with_arabic_letters, (std::set<std::string>{"import_caption", "optimization"}));
}

TEST_F(farsi_texts, export_to_dxf_puts_the_latin_name_last_with_no_mark_between)
{
    load_ui_language("English");
    load_ui_language("فارسی");
    EXPECT_EQ(std::string(ui_texts.export_to_dxf_format), std::string("صادرات به فرمت") + " DXF");
}

} // namespace

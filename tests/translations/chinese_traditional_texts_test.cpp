// What the Chinese (Traditional) set shows beyond the rules every set keeps:
// it supplies "Relative", so its composite of "Cuts" and "Relative" is
// wholly Chinese, and it covers exactly the entries the simplified set
// covers, so a switch between the two leaves nothing of the other behind.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "text_set_checker.h"
#include "translations/ui_language.h"
#include "translations/ui_language_loaders.h"
#include "ui_text_table_guard.h"

namespace {

class chinese_traditional_texts : public ::testing::Test {
protected:
    void SetUp() override { fill_language_name_tables(); }
    ui_text_table_guard guard;
};

TEST_F(chinese_traditional_texts, start_up_leaves_the_product_window_captions_english_and_the_composites_chinese)
{
    load_ui_language("English");
    load_ui_language("中國傳統的）");

    EXPECT_STREQ(ui_texts.new_caption, "New");
    EXPECT_STREQ(ui_texts.rename, "Rename");
    EXPECT_STREQ(ui_texts.computed_product, "Computed product");

    EXPECT_STREQ(ui_texts.incorrect_value, "數值不正確");
    EXPECT_STREQ(ui_texts.product, "產品");
    EXPECT_STREQ(ui_texts.products, "產品");
    EXPECT_STREQ(ui_texts.cuts_relative, "切割 (相對)");
    EXPECT_STREQ(ui_texts.left_edge_bands, "左:封邊");
    EXPECT_STREQ(ui_texts.top_trim, "上:修邊");
    EXPECT_STREQ(ui_texts.waste_percent, "廢料 %");
}

TEST_F(chinese_traditional_texts, covers_the_entries_of_the_simplified_set)
{
    const text_set_snapshot simplified = capture_text_set(load_ui_texts_chinese_simplified);
    const text_set_snapshot traditional = capture_text_set(load_ui_texts_chinese_traditional);
    ASSERT_EQ(simplified.size(), traditional.size());
    for (std::size_t i = 0; i < simplified.size(); ++i)
        EXPECT_EQ(simplified[i].has_value(), traditional[i].has_value()) << plain_ui_text_entries()[i].name;
}

TEST_F(chinese_traditional_texts, a_switch_from_simplified_leaves_no_simplified_text)
{
    load_ui_language("English");
    load_ui_language("Chinese (Traditional)");
    const auto straight = std::make_unique<t_ui_texts>(ui_texts);

    load_ui_language("English");
    load_ui_language("Chinese (Simplified)");
    load_ui_language("Chinese (Traditional)");
#define KW_SAME_TEXT_CHECK(entry, ...) EXPECT_STREQ(ui_texts.entry, straight->entry) << #entry;
    KW_PLAIN_UI_TEXTS(KW_SAME_TEXT_CHECK)
    KW_COMPOSITE_UI_TEXTS(KW_SAME_TEXT_CHECK)
#undef KW_SAME_TEXT_CHECK
}

} // namespace

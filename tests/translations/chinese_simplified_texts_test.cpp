// What the Chinese (Simplified) set shows beyond the rules every set keeps:
// the plain name "Chinese" picks it, it supplies "Relative" so its composite
// of "Cuts" and "Relative" is wholly Chinese whatever came before, and the
// product-window captions it leaves out stay as they were.

#include <gtest/gtest.h>

#include <string>

#include "translations/ui_language.h"
#include "ui_text_table_guard.h"

namespace {

class chinese_simplified_texts : public ::testing::Test {
protected:
    void SetUp() override { fill_language_name_tables(); }
    ui_text_table_guard guard;
};

TEST_F(chinese_simplified_texts, start_up_leaves_the_product_window_captions_english_and_the_composites_chinese)
{
    load_ui_language("English");
    load_ui_language("简体中文）");

    EXPECT_STREQ(ui_texts.new_caption, "New");
    EXPECT_STREQ(ui_texts.rename, "Rename");
    EXPECT_STREQ(ui_texts.parameterized_products, "Parameterized products");
    EXPECT_STREQ(ui_texts.default_value, "Default value");

    EXPECT_STREQ(ui_texts.incorrect_value, "数值不正确");
    EXPECT_STREQ(ui_texts.product, "产品");
    EXPECT_STREQ(ui_texts.products, "产品");
    EXPECT_STREQ(ui_texts.cuts_relative, "切割 (相对)");
    EXPECT_STREQ(ui_texts.top_edge_bands, "上:封边");
    EXPECT_STREQ(ui_texts.right_grinding, "右:磨削");
    EXPECT_STREQ(ui_texts.bottom_trim, "下:修边");
    EXPECT_STREQ(ui_texts.angle_2, "角度 2");
    EXPECT_STREQ(ui_texts.offset_x, "偏移 X");
    EXPECT_STREQ(ui_texts.waste_percent, "废料 %");
}

TEST_F(chinese_simplified_texts, the_plain_and_the_english_names_load_the_same_set)
{
    for (const char* name : {"Chinese", "Chinese (Simplified)"}) {
        load_ui_language("English");
        load_ui_language("简体中文）");
        const t_ui_texts by_native_name = ui_texts;
        load_ui_language("English");
        load_ui_language(name);
#define KW_SAME_TEXT_CHECK(entry, ...) EXPECT_STREQ(ui_texts.entry, by_native_name.entry) << name << ' ' << #entry;
        KW_PLAIN_UI_TEXTS(KW_SAME_TEXT_CHECK)
        KW_COMPOSITE_UI_TEXTS(KW_SAME_TEXT_CHECK)
#undef KW_SAME_TEXT_CHECK
    }
}

TEST_F(chinese_simplified_texts, after_italian_relative_is_chinese_and_the_captions_left_out_stay_italian)
{
    load_ui_language("English");
    load_ui_language("Italiano");
    load_ui_language("Chinese");

    EXPECT_STREQ(ui_texts.relative, "相对");
    EXPECT_STREQ(ui_texts.cuts_relative, "切割 (相对)");
    EXPECT_STREQ(ui_texts.rename, "Rinomina");
    EXPECT_STREQ(ui_texts.new_caption, "Nuovo");
}

} // namespace

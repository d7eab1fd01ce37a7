// What the Arabic set shows beyond the rules every set keeps: it leaves
// "Product" and "Relative" to the language before it, so after start-up
// "Product" is English while "Products" is Arabic, and its composites join
// the Arabic words in logical order with the fixed ASCII joiners, no
// direction mark added.

#include <gtest/gtest.h>

#include <string>

#include "translations/ui_language.h"
#include "ui_text_table_guard.h"

namespace {

class arabic_texts : public ::testing::Test {
protected:
    void SetUp() override { fill_language_name_tables(); }
    ui_text_table_guard guard;
};

TEST_F(arabic_texts, start_up_leaves_product_english_and_products_arabic)
{
    load_ui_language("English");
    load_ui_language("العربية");

    EXPECT_STREQ(ui_texts.product, "Product");
    EXPECT_STREQ(ui_texts.products, "منتجات");
    EXPECT_STREQ(ui_texts.incorrect_value, "قيمة غير صحيحة");
    EXPECT_STREQ(ui_texts.rename, "Rename");
    EXPECT_STREQ(ui_texts.parameterized_products, "Parameterized products");
    EXPECT_STREQ(ui_texts.default_value, "Default value");
    EXPECT_STREQ(ui_texts.cuts_relative, "القطوع (Relative)");
}

TEST_F(arabic_texts, the_english_name_loads_the_same_set)
{
    load_ui_language("English");
    load_ui_language("العربية");
    const t_ui_texts by_native_name = ui_texts;
    load_ui_language("English");
    load_ui_language("Arabic");
#define KW_SAME_TEXT_CHECK(entry, ...) EXPECT_STREQ(ui_texts.entry, by_native_name.entry) << #entry;
    KW_PLAIN_UI_TEXTS(KW_SAME_TEXT_CHECK)
    KW_COMPOSITE_UI_TEXTS(KW_SAME_TEXT_CHECK)
#undef KW_SAME_TEXT_CHECK
}

TEST_F(arabic_texts, after_italian_product_and_relative_stay_italian)
{
    load_ui_language("English");
    load_ui_language("Italiano");
    load_ui_language("العربية");

    EXPECT_STREQ(ui_texts.product, "Prodotto");
    EXPECT_STREQ(ui_texts.products, "منتجات");
    EXPECT_STREQ(ui_texts.cuts_relative, "القطوع (Relativo)");
}

// The side and the kind meet at a bare colon, each part in logical order;
// the rendering, not the text, sets the right-to-left runs.
TEST_F(arabic_texts, the_composites_join_in_logical_order_with_no_direction_mark)
{
    load_ui_language("English");
    load_ui_language("العربية");

    EXPECT_STREQ(ui_texts.top_edge_bands, "أعلى:أشرطة الحواف");
    EXPECT_STREQ(ui_texts.left_grinding, "يسار:التجليخ");
    EXPECT_STREQ(ui_texts.right_trim, "يمين:التشذيب");
    EXPECT_STREQ(ui_texts.angle_1, "الزاوية 1");
    EXPECT_STREQ(ui_texts.offset_x, "الإزاحة X");
    EXPECT_STREQ(ui_texts.waste_percent, "الفضلة %");
    EXPECT_STREQ(ui_texts.export_to_dxf_format, "تصدير بصيغة DXF");

    my_w_string shown;
    ui_text_to_unicode(ui_texts.top_edge_bands, 150, shown);
    for (char16_t c : shown.str())
        EXPECT_FALSE(c == u'\u200E' || c == u'\u200F' || c == u'\u061C' || (c >= u'\u202A' && c <= u'\u202E') ||
                     (c >= u'\u2066' && c <= u'\u2069'));
}

} // namespace

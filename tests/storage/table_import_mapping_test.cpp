/*
 * Tests how the headings of an imported table map to part and stock fields, and how a saved order
 * maps back to headings. import_order_and_mapping_from_headings fills the order with one field
 * code per heading, using -1 for unknown or blank headings. It also sets each field's column
 * position in the mapping, using -1 for fields not found. import_headings_from_order turns a saved
 * order back into headings in the current language. The fixture loads the English texts before
 * each test, because headings are matched against the translated field names.
 */
#include "storage/table_import_mapping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../translations/ui_text_table_guard.h"
#include "tests/support/text_checks.h"
#include "translations/ui_language.h"

namespace {

// UTF-8 copies, so the lists compare with plain strings and failures print readably.
std::vector<std::string> texts(const std::vector<my_w_string>& items)
{
    std::vector<std::string> out;
    for (const my_w_string& item : items)
        out.push_back(utf8(item));
    return out;
}

std::vector<my_w_string> headings(std::initializer_list<const char*> list)
{
    std::vector<my_w_string> out;
    for (const char* text : list)
        out.emplace_back(text);
    return out;
}

class TableImportMapping : public ::testing::Test {
protected:
    void SetUp() override { load_ui_language("English"); }

    ui_text_table_guard guard_;
};

TEST_F(TableImportMapping, ChooserListsFollowTheGrainOption)
{
    using v = std::vector<std::string>;
    EXPECT_EQ(texts(import_chooser_items(t_import_kind::parts, false)),
              (v{"", "Length", "Width", "Quantity", "Material", "Rotation", "Label", "Edge bands-Top",
                 "Edge bands-Left", "Edge bands-Right", "Edge bands-Bottom", "Grinding-Top", "Grinding-Left",
                 "Grinding-Right", "Grinding-Bottom", "Customer"}));
    // With the grain option, the entry at index 5 reads Texture instead.
    EXPECT_EQ(texts(import_chooser_items(t_import_kind::parts, true))[5], "Texture");
    EXPECT_EQ(texts(import_chooser_items(t_import_kind::stock, false)),
              (v{"", "Length", "Width", "Quantity", "Material", "Label", "Price", "Trim-Top", "Trim-Left",
                 "Trim-Right", "Trim-Bottom", "Priority"}));
    EXPECT_EQ(texts(import_chooser_items(t_import_kind::stock, true))[5], "Texture");
}

TEST_F(TableImportMapping, LengthAloneInColumnThree)
{
    // The order starts with stale entries and width with a stale position, to show that both are
    // replaced rather than merged.
    std::vector<std::int32_t> order{7, 7};
    t_parts_columns mapping;
    mapping.width.position = 9;
    import_order_and_mapping_from_headings(headings({"#", "", "Colour", "Length", ""}), order, mapping);

    // "#" gives code 0, the index field, and Length gives code 1; the blank and unknown headings
    // give -1.
    EXPECT_EQ(order, (std::vector<std::int32_t>{0, -1, -1, 1, -1}));
    EXPECT_EQ(mapping.index.position, 0);
    EXPECT_EQ(mapping.length.position, 3);
    for (const column_member<t_parts_columns>& column : t_parts_columns::columns()) {
        if (column.entry != &t_parts_columns::index && column.entry != &t_parts_columns::length) {
            EXPECT_EQ((mapping.*column.entry).position, -1) << column.name;
        }
    }

    // The next import starts from that order, in the language now in use.
    copy_ui_text(ui_texts.length, "Lunghezza");
    // Six columns for a five-entry order; entry 3 holds code 1, so it takes the current length
    // text.
    const auto next = import_headings_from_order(t_import_kind::parts, order, 6);
    ASSERT_EQ(next.size(), 6u);
    EXPECT_EQ(utf8(*next[0]), "#");
    EXPECT_FALSE(next[1].has_value());  // -1 names no field: the heading stays
    EXPECT_EQ(utf8(*next[3]), "Lunghezza");
    EXPECT_EQ(utf8(*next[5]), "");  // past the order
}

TEST_F(TableImportMapping, EveryFieldAndItsCodeWithTheLaterDuplicateMapped)
{
    std::vector<std::int32_t> order;
    t_parts_columns parts;
    import_order_and_mapping_from_headings(
        headings({"#", "Texture", "Rotation", "Edge bands-Bottom", "Grinding-Right", "Customer", "Texture"}), order,
        parts);
    // For parts, Texture is code 6, Rotation 5, Edge bands-Bottom 10, Grinding-Right 15 and
    // Customer 16. The second Texture, at column 6, overwrites the first, so grain maps to 6.
    EXPECT_EQ(order, (std::vector<std::int32_t>{0, 6, 5, 10, 15, 16, 6}));
    EXPECT_EQ(parts.grain.position, 6);
    EXPECT_EQ(parts.allow_rotation.position, 2);
    EXPECT_EQ(parts.edge_band_bottom.position, 3);
    EXPECT_EQ(parts.grinding_right.position, 4);
    EXPECT_EQ(parts.length.position, -1);

    t_stock_columns stock;
    // Stock has its own codes, so the same text can differ: Texture is 5 here against 6 for parts.
    import_order_and_mapping_from_headings(
        headings({"#", "Price", "Priority", "Trim-Left", "Texture", "Length", "Label"}), order, stock);
    EXPECT_EQ(order, (std::vector<std::int32_t>{0, 12, 11, 8, 5, 1, 6}));
    EXPECT_EQ(stock.price.position, 1);
    EXPECT_EQ(stock.trim_left.position, 3);
    EXPECT_EQ(stock.length.position, 5);
}

TEST_F(TableImportMapping, CodesAndTextsBothWays)
{
    // Every code from 1 to 16 for parts and from 1 to 12 for stock has a text that maps back to
    // it.
    for (int code = 1; code <= 16; ++code)
        EXPECT_EQ(import_field_code(t_import_kind::parts, import_field_text(t_import_kind::parts, code)), code);
    for (int code = 1; code <= 12; ++code)
        EXPECT_EQ(import_field_code(t_import_kind::stock, import_field_text(t_import_kind::stock, code)), code);
    // Codes outside those ranges give empty text, and empty or foreign texts give -1; Rotation is
    // a parts field, so stock does not know it.
    EXPECT_TRUE(import_field_text(t_import_kind::parts, 17).is_empty());
    EXPECT_TRUE(import_field_text(t_import_kind::stock, 0).is_empty());
    EXPECT_EQ(import_field_code(t_import_kind::parts, my_w_string()), -1);
    EXPECT_EQ(import_field_code(t_import_kind::stock, my_w_string("Rotation")), -1);
}

}  // namespace

/*
 * Checks the stock grid's row operations directly, without a host: writing an item array to rows
 * and reading it back, testing for emptiness, cleaning rows, checking one typed value, deleting,
 * appending, resetting and importing from a mapped import grid. Each grid comes from stock_grid(n)
 * in grids_fixture, and the row numbers used in the checks show that its first data row is row 2.
 * Cleaning returns 0 for a kept row and a nonzero code for one it removes. The import tests build
 * their own grid and column mapping instead of using the stock layout.
 */
#include "grids/grain_images.h"
#include "grids/import_grid_converters.h"
#include "grids/stock_grid_operations.h"
#include "grid_fixtures.h"

namespace {

class stock_rows : public grids_fixture {
protected:
    const t_stock_columns& c = columns.stock;

    void set(TProfGrid& grid, const column_entry& entry, int data_row, const QString& text)
    {
        grid.set_text(entry.position, grid.FixedRows() + data_row, text);
    }
    // Cleans every data row, from the first below the header to the last.
    int clean(TProfGrid& grid) { return clean_stock_grid_rows(grid, c, grid.FixedRows(), grid.RowCount() - 1); }
};

// Builds an item from texts parsed the same way typed sizes are; any field not given keeps its
// default.
t_stock_fractional_or_true_shape item(const char* length, const char* width, int quantity)
{
    t_stock_fractional_or_true_shape s;
    s.length.parse_text(length);
    s.width.parse_text(width);
    s.quantity = quantity;
    return s;
}

TEST_F(stock_rows, an_empty_list_gives_one_blank_checked_row_and_items_show_zeros_as_the_part_says)
{
    auto grid = stock_grid(3);
    t_stock_fractional_or_true_shape_array stock;
    // An empty array leaves one blank, checked data row numbered 1.
    stock_array_to_grid(*grid, stock, c);
    ASSERT_EQ(grid->RowCount(), 3);
    EXPECT_TRUE(grid->checked(0, 2));
    EXPECT_EQ(text_of(*grid, 0, 2), "1");

    stock.items.push_back(item("2800", "2070", 5));
    stock.items.push_back(item("6000", "0", 2));
    stock.items.push_back(item("1000", "500", 1));
    stock[0].grain = 1;
    stock[1].grain = 0;
    stock[2].grain = -1;
    stock[0].price = 12.5;
    stock[0].trim.left_thick.parse_text("10");
    stock[2].use_it = 0;
    stock_array_to_grid(*grid, stock, c);
    ASSERT_EQ(grid->RowCount(), 5);
    EXPECT_EQ(text_of(*grid, 0, 4), "3");
    // The bar's zero width is shown as an empty cell.
    EXPECT_EQ(text_of(*grid, c.width.position, 3), "") << "a zero size is an empty cell";
    EXPECT_EQ(text_of(*grid, c.trim_top.position, 2), "");
    EXPECT_EQ(text_of(*grid, c.trim_left.position, 2), "10");
    EXPECT_EQ(text_of(*grid, c.price.position, 3), "0") << "a zero price shows as 0";
    EXPECT_EQ(text_of(*grid, c.priority.position, 3), "0");
    // Grain 1 shows a picture, while grain 0 and -1 show none and keep 0 as custom data.
    EXPECT_FALSE(grid->cell(c.grain.position, 2).picture.isNull());
    for (int row : {3, 4}) {
        EXPECT_TRUE(grid->cell(c.grain.position, row).picture.isNull()) << row;
        EXPECT_EQ(grid->custom_data(c.grain.position, row).toInt(), 0) << row;
    }
    // An item with use_it 0 is unchecked and its cells are greyed in silver.
    EXPECT_EQ(grid->cell(c.label.position, 4).font_color, clSilver);
    EXPECT_FALSE(grid->checked(0, 4));
}

TEST_F(stock_rows, reading_skips_rows_without_length_and_keeps_defaults_for_empty_cells)
{
    auto grid = stock_grid(4);
    set(*grid, c.length, 0, "2800");
    set(*grid, c.length, 1, "0");
    set(*grid, c.length, 2, " ");
    set(*grid, c.length, 3, "6000");
    set(*grid, c.price, 3, "2.5");
    set(*grid, c.priority, 3, "3");
    set(*grid, c.material, 3, " Oak ");
    // Row 5 is the fourth data row, the 6000 one, which gets grain 2 and is unchecked.
    grid->set_custom_data(c.grain.position, 5, QVariant(2));
    grid->set_checked(0, 5, false);

    t_stock_fractional_or_true_shape_array stock;
    stock_grid_to_array(stock, *grid, true, c);
    ASSERT_EQ(stock.count(), 2);
    // Ids are numbered from 0 over the rows kept, so the 6000 row gets 1.
    EXPECT_EQ(stock[0].id, 0);
    EXPECT_EQ(stock[0].quantity, 1);
    EXPECT_EQ(stock[0].priority, 0);
    EXPECT_EQ(stock[0].grain, 0);
    EXPECT_EQ(stock[1].id, 1);
    EXPECT_EQ(stock[1].price, 2.5);
    EXPECT_EQ(stock[1].priority, 3);
    EXPECT_EQ(stock[1].grain, 2);
    EXPECT_EQ(stock[1].use_it, 0);
    EXPECT_EQ(utf8(stock[1].material), "Oak");

    stock_grid_to_array(stock, *grid, false, c);
    // With the grain option off, every grain read from the grid is -1.
    EXPECT_EQ(stock[1].grain, -1) << "with the Grain option off every grain is 255";
}

TEST_F(stock_rows, emptiness_looks_at_numbers_and_texts_only)
{
    auto grid = stock_grid(1);
    // Zeros in the number columns and a grain number do not make the row filled.
    for (const column_entry* e : {&c.length, &c.width, &c.quantity, &c.priority, &c.price, &c.trim_top})
        set(*grid, *e, 0, "0");
    grid->set_custom_data(c.grain.position, 2, QVariant(1));
    EXPECT_TRUE(stock_grid_is_empty(*grid, c));
    set(*grid, c.label, 0, "offcut");
    EXPECT_FALSE(stock_grid_row_is_empty(*grid, 2, c));
    // Shrinking to two rows leaves only the header, and a grid without data rows counts as empty.
    grid->setRowCount(2);
    EXPECT_TRUE(stock_grid_is_empty(*grid, c)) << "a grid without data rows is empty";
}

struct stock_row_case {
    const char* what;
    int column;  // in the start layout of the stock set
    // The cases use 1 for length, 2 for width, 3 for quantity, 7 for price and 12 for priority.
    const char* text;
    int code;
    const char* after;  // the cell's text after cleaning, for a kept row
};

void PrintTo(const stock_row_case& c, std::ostream* os)
{
    *os << c.what;
}

class stock_row_cleaning : public stock_rows, public ::testing::WithParamInterface<stock_row_case> {};

// Starts from a valid row, overwrites one cell with the case's text and cleans the grid.
TEST_P(stock_row_cleaning, repairs_or_deletes_the_row)
{
    const stock_row_case& k = GetParam();
    auto grid = stock_grid(1);
    set(*grid, c.length, 0, "2800");
    set(*grid, c.width, 0, "2070");
    set(*grid, c.quantity, 0, "2");
    grid->set_text(k.column, 2, k.text);
    EXPECT_EQ(clean(*grid), k.code);
    if (k.code == 0) {
        // A kept row leaves the two header rows and one data row, and its cleaned cell is checked.
        ASSERT_EQ(grid->RowCount(), 3);
        EXPECT_EQ(text_of(*grid, k.column, 2), k.after);
    } else {
        // A removed row leaves only the two header rows.
        EXPECT_EQ(grid->RowCount(), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    cases, stock_row_cleaning,
    ::testing::Values(stock_row_case{"empty length", 1, "", 6, ""},
                      stock_row_case{"length with zero denominator", 1, "1/0", 1, ""},
                      stock_row_case{"letters as length", 1, "abc", 1, ""},
                      stock_row_case{"negative width", 2, "-5", 6, ""},
                      stock_row_case{"zero quantity", 3, "0", 6, ""},
                      stock_row_case{"letters as quantity", 3, "abc", 6, ""},
                      stock_row_case{"quantity with a letter after digits", 3, "12x", 0, "1"},
                      stock_row_case{"empty quantity", 3, "", 0, "1"},
                      stock_row_case{"negative trim", 8, "-2", 0, ""},
                      stock_row_case{"letters as trim", 9, "x", 0, ""},
                      stock_row_case{"trim", 10, "5", 0, "5"},
                      stock_row_case{"letters as priority", 12, "x", 0, ""},
                      stock_row_case{"negative priority", 12, "-1", 0, ""},
                      stock_row_case{"empty priority", 12, "", 0, "0"},
                      stock_row_case{"negative price", 7, "-3", 0, "0"},
                      stock_row_case{"empty price", 7, "", 0, "0"},
                      stock_row_case{"material with blanks", 4, "  MDF ", 0, "MDF"},
                      stock_row_case{"grain typed as 01", 5, "01", 0, ""}),
    [](const auto& info) { return name_from_description(info.param.what); });

TEST_F(stock_rows, a_grain_typed_as_a_number_becomes_its_picture)
{
    auto grid = stock_grid(2);
    for (int i = 0; i < 2; ++i) {
        set(*grid, c.length, i, "100");
        set(*grid, c.quantity, i, "1");
    }
    set(*grid, c.grain, 0, "2");
    set(*grid, c.grain, 1, "01");
    EXPECT_EQ(clean(*grid), 0);
    EXPECT_EQ(grid->custom_data(c.grain.position, 2).toInt(), 2);
    EXPECT_EQ(grid->custom_data(c.grain.position, 3).toInt(), 1);
    EXPECT_FALSE(grid->cell(c.grain.position, 2).picture.isNull());
    // Once it becomes a picture, the grain's text is cleared from the cell.
    EXPECT_EQ(text_of(*grid, c.grain.position, 2), "");
}

struct stock_check_case {
    const char* what;
    int column;
    const char* text;
    const char* message;
};

void PrintTo(const stock_check_case& c, std::ostream* os)
{
    *os << c.what;
}

class stock_cell_check : public stock_rows, public ::testing::WithParamInterface<stock_check_case> {};

TEST_P(stock_cell_check, refuses_with_its_message)
{
    const stock_check_case& k = GetParam();
    // An empty message means the value is accepted.
    const bool refused = *k.message != 0;
    if (refused)
        dialogs.expect_message(mrOk);
    // Quantity is limited to 1000000 and to seven characters, so "00000001" is refused; zero width
    // is allowed while zero length is not.
    EXPECT_EQ(check_stock_cell_value(k.text, k.column, c), !refused);
    if (refused) {
        EXPECT_EQ(messages().value(0).toStdString(), k.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    cases, stock_cell_check,
    ::testing::Values(
        stock_check_case{"largest quantity", 3, "1000000", ""},
        stock_check_case{"quantity one too many", 3, "1000001", "The number is too big!: 1000001"},
        stock_check_case{"eight digits", 3, "12345678", "The number is too big!: 12345678"},
        stock_check_case{"eight characters for one", 3, "00000001", "The number is too big!: 00000001"},
        stock_check_case{"zero quantity", 3, "0", "The value must be greater than zero: 0"},
        stock_check_case{"negative quantity", 3, "-4", "The value must be greater than zero: -4"},
        stock_check_case{"decimal quantity", 3, "2.5", "Invalid number: 2.5"},
        stock_check_case{"zero length", 1, "0", "The value must be greater than zero: 0"},
        stock_check_case{"length with a comma", 1, "1,5",
                         "The value must be a real or fractional number. Try to replace the comma with the dot if "
                         "you want to enter a real number."},
        stock_check_case{"mixed fraction length", 1, "1 1/2", ""},
        stock_check_case{"zero width", 2, "0", ""},
        stock_check_case{"negative trim", 11, "-0.5", "The value must be greater or equal to zero: -0.5"},
        stock_check_case{"priority letters", 12, "x", "Invalid number: x"},
        stock_check_case{"negative priority", 12, "-1", "The value must be greater or equal to zero: -1"},
        stock_check_case{"price", 7, "3.25", ""},
        stock_check_case{"negative price", 7, "-1", "The value must be greater or equal to zero: -1"},
        stock_check_case{"price letters", 7, "cheap", "Invalid number: cheap"},
        stock_check_case{"label", 6, "anything", ""}),
    [](const auto& info) { return name_from_description(info.param.what); });

TEST_F(stock_rows, deleting_a_selection_over_every_row_leaves_one_blank_row)
{
    auto grid = stock_grid(3);
    for (int i = 0; i < 3; ++i)
        set(*grid, c.label, i, "x");
    // The selection runs from row 2 to row 4 and so covers all three data rows.
    grid->setSelection(QRect(QPoint(2, 2), QPoint(4, 4)));
    // Deleting every data row still leaves one blank row, numbered 1.
    delete_selected_stock_rows(*grid);
    ASSERT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(text_of(*grid, 0, 2), "1");
    EXPECT_TRUE(stock_grid_is_empty(*grid, c));
}

TEST_F(stock_rows, appending_and_resetting)
{
    auto grid = stock_grid(1);
    // Each appended item gets the next index, so the second is numbered 2.
    append_stock_item_row(*grid, item("100", "50", 2), c);
    append_stock_item_row(*grid, item("200", "50", 3), c);
    ASSERT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(text_of(*grid, 0, 3), "2");
    EXPECT_EQ(text_of(*grid, c.quantity.position, 3), "3");
    // Resetting leaves one blank row whose check box takes the column default.
    reset_stock_grid(*grid);
    ASSERT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(text_of(*grid, 0, 2), "1");
    EXPECT_TRUE(grid->checked(0, 2)) << "the column default";
    EXPECT_EQ(text_of(*grid, c.length.position, 2), "");
}

class stock_import : public stock_rows {
protected:
    TProfGrid import{6, 1, 0, 1};
    // Tells import_grid_to_stock which import column holds each field; only index, length,
    // quantity and price are mapped.
    t_stock_columns mapping;

    void SetUp() override
    {
        mapping.index.position = 0;
        mapping.length.position = 1;
        mapping.quantity.position = 2;
        mapping.price.position = 3;
    }
    void add_row(bool checked, const QString& length, const QString& quantity, const QString& price = {})
    {
        // Column 0 holds the row's check box, and columns 1 to 3 hold the length, quantity and
        // price.
        const int row = import.append_row();
        import.set_checked(0, row, checked);
        import.set_text(1, row, length);
        import.set_text(2, row, quantity);
        import.set_text(3, row, price);
    }
};

TEST_F(stock_import, checked_rows_with_a_length_become_enabled_items)
{
    add_row(true, "2800", "3", "1.5");
    // The row with an empty length is skipped, while the "0" row is kept, its empty quantity
    // becoming 1 and its id 1.
    add_row(true, "", "3");
    add_row(true, "0", "");
    t_stock_fractional_or_true_shape_array stock;
    ASSERT_TRUE(import_grid_to_stock(stock, import, mapping));
    ASSERT_EQ(stock.count(), 2);
    EXPECT_EQ(stock[0].quantity, 3);
    EXPECT_EQ(stock[0].price, 1.5);
    // Imported items are given grain -1 and are enabled.
    EXPECT_EQ(stock[0].grain, -1);
    EXPECT_EQ(stock[1].quantity, 1);
    EXPECT_EQ(stock[1].id, 1);
    EXPECT_EQ(stock[1].use_it, 1);
}

TEST_F(stock_import, a_value_that_cannot_be_converted_fails_the_import_with_a_message)
{
    add_row(true, "2800", "3");
    // The unreadable price fails the whole import even though the first row was valid, leaving the
    // array empty and showing one message.
    add_row(true, "2800", "1", "much");
    t_stock_fractional_or_true_shape_array stock;
    dialogs.expect_message(mrOk);
    EXPECT_FALSE(import_grid_to_stock(stock, import, mapping)) << "never reported as a success";
    EXPECT_EQ(stock.count(), 0);
    EXPECT_EQ(messages().value(0).toStdString(), "Invalid number: much");
}

}  // namespace



/*
 * Tests the conversion between the parts grid and part arrays. parts_grid_to_array reads rows into
 * parts and skips those without a positive length. parts_array_to_grid writes parts back with
 * their boxes, row look and grain pictures, and the formula variants keep sizes as text. Other
 * tests cover empty rows and grids, appending and deleting rows, enabling every row, and
 * import_grid_to_parts over a user-mapped import grid. A round trip from list to grid, back to a
 * list and into a second grid must reproduce both the parts and the cells.
 */
#include "core/job/edge_bands_fractional_array.h"
#include "grids/grain_images.h"
#include "grids/grid_cells.h"
#include "grids/grid_row_look.h"
#include "grids/import_grid_converters.h"
#include "grids/parts_grid_operations.h"
#include "grid_fixtures.h"
#include "ui/text_conversion.h"

namespace {

class parts_rows : public grids_fixture {
protected:
    const t_parts_columns& c = columns.parts;

    // Addresses a row by its data index, offset by FixedRows.
    void set(TProfGrid& grid, const column_entry& entry, int data_row, const QString& text)
    {
        grid.set_text(entry.position, grid.FixedRows() + data_row, text);
    }

    // Reads with the given grain option and no catalogue thickness lookup.
    t_parts_fractional_or_true_shape_array read(const TProfGrid& grid, bool grain = true)
    {
        t_parts_fractional_or_true_shape_array parts;
        parts_grid_to_array(parts, grid, c, grain, false);
        return parts;
    }
};

// Sizes are parsed from text, so fractions such as "12 3/4" can be given.
t_part_fractional_or_true_shape part(const char* length, const char* width, int quantity, const char16_t* label)
{
    t_part_fractional_or_true_shape p;
    p.length.parse_text(length);
    p.width.parse_text(width);
    p.quantity = quantity;
    p.label = my_w_string(label);
    return p;
}

// The stale item shows the read replaces the array instead of appending to it. Writing an empty
// list leaves one blank row, numbered 1 with its box checked, and that grid still counts as empty.
TEST_F(parts_rows, a_grid_with_only_its_header_reads_as_an_empty_list_and_an_empty_list_leaves_one_blank_row)
{
    auto grid = parts_grid(0);
    t_parts_fractional_or_true_shape_array parts;
    parts.items.emplace_back();
    parts_grid_to_array(parts, *grid, c, true, false);
    EXPECT_EQ(parts.count(), 0);

    parts_array_to_grid(*grid, parts, c);
    ASSERT_EQ(grid->RowCount(), 3);
    EXPECT_TRUE(grid->checked(0, 2));
    EXPECT_EQ(text_of(*grid, 0, 2), "1");
    EXPECT_TRUE(parts_grid_is_empty(*grid, c));
}

// Lengths 10, 0, blank and 5 leave two parts. Ids run 0 and 1 in reading order, not by grid row,
// and row 3's label travels with its part.
TEST_F(parts_rows, rows_without_a_length_or_with_a_zero_length_are_skipped_and_ids_have_no_gaps)
{
    auto grid = parts_grid(4);
    const char* lengths[] = {"10", "0", "", "5"};
    for (int i = 0; i < 4; ++i)
        set(*grid, c.length, i, lengths[i]);
    set(*grid, c.label, 3, "last");
    const auto parts = read(*grid);
    ASSERT_EQ(parts.count(), 2);
    EXPECT_EQ(parts[0].id, 0);
    EXPECT_EQ(parts[1].id, 1);
    EXPECT_EQ(parts[1].length.to_double(), 5.0);
    EXPECT_EQ(utf8(parts[1].label), "last");
}

// A blank quantity reads 1 and a blank width reads zero. Both "abc" and an eleven-digit value too
// large for the int quantity read as 1.
TEST_F(parts_rows, empty_quantity_and_width_read_as_one_and_zero_and_a_bad_quantity_never_escapes)
{
    auto grid = parts_grid(3);
    for (int i = 0; i < 3; ++i)
        set(*grid, c.length, i, "100");
    set(*grid, c.quantity, 1, "abc");
    set(*grid, c.quantity, 2, "99999999999");
    const auto parts = read(*grid);
    ASSERT_EQ(parts.count(), 3);
    EXPECT_EQ(parts[0].quantity, 1);
    EXPECT_TRUE(parts[0].width.is_zero()) << "a linear part";
    EXPECT_EQ(parts[1].quantity, 1) << "a quantity that cannot be converted reads as 1";
    EXPECT_EQ(parts[2].quantity, 1);
}

// Raw row 2 is data row 0. With grain on, the grain comes from the custom data when the cell text
// is blank, from typed text otherwise, and is 0 for a row with neither. With grain off, the grain
// reads -1 and rotation follows the box.
TEST_F(parts_rows, the_grain_option_chooses_between_the_grain_cell_and_the_rotation_box)
{
    auto grid = parts_grid(3);
    for (int i = 0; i < 3; ++i)
        set(*grid, c.length, i, "100");
    grid->set_checked(c.allow_rotation.position, 2, false);
    grid->set_custom_data(c.grain.position, 2, QVariant(2));
    grid->set_text(c.grain.position, 2, QString());
    set(*grid, c.grain, 1, "1");  // typed, not cleaned yet

    const auto with_grain = read(*grid, true);
    ASSERT_EQ(with_grain.count(), 3);
    EXPECT_EQ(with_grain[0].grain, 2) << "the picture's custom data, the value being empty";
    EXPECT_EQ(with_grain[0].allow_rotation, -1) << "an unchecked rotation box still gives 255";
    EXPECT_EQ(with_grain[1].grain, 1);
    EXPECT_EQ(with_grain[2].grain, 0);

    const auto without = read(*grid, false);
    EXPECT_EQ(without[0].grain, -1);
    EXPECT_EQ(without[0].allow_rotation, 0);
    EXPECT_EQ(without[1].allow_rotation, 1);
}

// The top band names a catalogue entry and takes its thickness 2 only when the fifth argument is
// true. An unknown name gives zero either way.
TEST_F(parts_rows, band_thicknesses_come_from_the_catalogue_only_when_asked)
{
    auto grid = parts_grid(1);
    set(*grid, c.length, 0, "100");
    set(*grid, c.edge_band_top, 0, "ABS");
    set(*grid, c.edge_band_left, 0, "none such");
    t_edge_bands_fractional_array catalogue;
    catalogue.items.emplace_back();
    catalogue.items[0].name = my_w_string(u"ABS");
    catalogue.items[0].thickness.set_decimal(2);

    t_parts_fractional_or_true_shape_array parts;
    parts_grid_to_array(parts, *grid, c, true, true, &catalogue);
    EXPECT_EQ(parts[0].edge_band.top_thick.to_double(), 2.0);
    EXPECT_TRUE(parts[0].edge_band.left_thick.is_zero());
    parts_grid_to_array(parts, *grid, c, true, false, &catalogue);
    EXPECT_TRUE(parts[0].edge_band.top_thick.is_zero());
}

// Raw rows 2 and 3 hold the two parts. The disabled part unchecks column 0, greys its text and
// stores false as row data, yet still takes the number 2. Its grain 2 sets the custom data and a
// centred picture.
TEST_F(parts_rows, written_parts_show_their_rotation_box_zero_sizes_as_empty_cells_and_their_enabled_look)
{
    auto grid = parts_grid(1);
    t_parts_fractional_or_true_shape_array parts;
    parts.items.push_back(part("1200", "0", 3, u"Rail"));
    parts.items.push_back(part("600", "300", 1, u"Shelf"));
    parts[1].use_it = 0;
    parts[1].allow_rotation = 0;
    parts[1].grain = 2;
    parts_array_to_grid(*grid, parts, c);

    ASSERT_EQ(grid->RowCount(), 4);
    EXPECT_TRUE(grid->checked(c.allow_rotation.position, 2)) << "255 gives a checked box";
    EXPECT_FALSE(grid->checked(c.allow_rotation.position, 3));
    EXPECT_EQ(text_of(*grid, c.width.position, 2), "");
    EXPECT_EQ(text_of(*grid, c.quantity.position, 2), "3");
    EXPECT_EQ(grid->cell(c.length.position, 2).font_color, clBlack);
    EXPECT_EQ(grid->cell(c.length.position, 3).font_color, clSilver);
    EXPECT_FALSE(grid->RowData(3).toBool());
    EXPECT_FALSE(grid->checked(0, 3));
    EXPECT_EQ(text_of(*grid, 0, 3), "2");
    EXPECT_EQ(grid->custom_data(c.grain.position, 3).toInt(), 2);
    EXPECT_FALSE(grid->cell(c.grain.position, 3).picture.isNull());
    EXPECT_EQ(grid->cell(c.grain.position, 3).picture_alignment, taCenter);
    EXPECT_TRUE(grid->cell(c.grain.position, 2).picture.isNull()) << "grain 255 shows no picture";
    EXPECT_EQ(grid->custom_data(c.grain.position, 2).toInt(), 0);
    EXPECT_EQ(grid->column_custom_data(c.grain.position).toInt(), 1) << "the picture column is marked";
}

// Fills, appends and a reset must not fire OnCellChanged. The handler must still be installed
// afterwards, so one user edit through set_value_by_user fires it exactly once.
TEST_F(parts_rows, filling_a_grid_is_not_taken_for_user_edits)
{
    auto grid = parts_grid(1);
    int changes = 0;
    grid->OnCellChanged = [&](TProfGrid&, int, int, const QString&, QString&, bool&) { ++changes; };
    t_parts_fractional_or_true_shape_array parts;
    parts.items.push_back(part("10", "5", 1, u"a"));
    parts_array_to_grid(*grid, parts, c);
    append_part_row(*grid, parts[0], c);
    reset_parts_grid(*grid);
    EXPECT_EQ(changes, 0);
    ASSERT_TRUE(grid->OnCellChanged) << "the handler is given back";
    EXPECT_TRUE(grid->set_value_by_user(1, 2, "7"));
    EXPECT_EQ(changes, 1);
}

// The fixture's blank row takes the first part. The second part gets a new row numbered one past
// the row above, with its box checked.
TEST_F(parts_rows, appending_fills_a_blank_last_row_or_adds_one_numbered_after_the_row_above)
{
    auto grid = parts_grid(1);
    append_part_row(*grid, part("10", "5", 2, u"first"), c);
    ASSERT_EQ(grid->RowCount(), 3) << "the blank row took the part";
    EXPECT_EQ(text_of(*grid, c.label.position, 2), "first");
    EXPECT_EQ(text_of(*grid, 0, 2), "1");

    append_part_row(*grid, part("20", "5", 1, u"second"), c);
    ASSERT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(text_of(*grid, c.label.position, 3), "second");
    EXPECT_EQ(text_of(*grid, 0, 3), "2");
    EXPECT_TRUE(grid->checked(0, 3));
}

// One row's texts and whether that row, and so the one-row grid, must count as empty.
struct emptiness_case {
    const char* what;
    const char* length;
    const char* width;
    const char* quantity;
    const char* label;
    bool empty;
};

void PrintTo(const emptiness_case& c, std::ostream* os)
{
    *os << c.what;
}

class parts_row_emptiness : public parts_rows, public ::testing::WithParamInterface<emptiness_case> {};

// The rotation box is checked so that a box alone cannot make a row non-empty; only the texts
// decide.
TEST_P(parts_row_emptiness, only_exact_zeros_and_blanks_are_empty)
{
    const emptiness_case& e = GetParam();
    auto grid = parts_grid(1);
    set(*grid, c.length, 0, e.length);
    set(*grid, c.width, 0, e.width);
    set(*grid, c.quantity, 0, e.quantity);
    set(*grid, c.label, 0, e.label);
    grid->set_checked(c.allow_rotation.position, 2, true);
    EXPECT_EQ(parts_grid_row_is_empty(*grid, 2, c), e.empty);
    EXPECT_EQ(parts_grid_is_empty(*grid, c), e.empty);
}

// After trimming, blanks and the exact text "0" count as empty, but "0.0", "00", any label or a
// quantity of 2 do not.
INSTANTIATE_TEST_SUITE_P(cases, parts_row_emptiness,
                         ::testing::Values(emptiness_case{"all blank", "", "", "", "", true},
                                           emptiness_case{"zeros", "0", "0", "0", "", true},
                                           emptiness_case{"zeros with blanks", " 0 ", "0", "", "  ", true},
                                           emptiness_case{"decimal zero", "0.0", "0", "0", "", false},
                                           emptiness_case{"double zero", "", "00", "", "", false},
                                           emptiness_case{"a label only", "", "", "", "x", false},
                                           emptiness_case{"a quantity only", "", "", "2", "", false}),
                         [](const auto& info) { return name_from_description(info.param.what); });

// Raw rows 3 and 4 hold labels "row 2" and "row 3", so seven rows become five and raw row 3 then
// shows "row 4". The selection collapses to the top-left cell and the numbers run 1 to 3. Deleting
// all three remaining rows leaves one blank row numbered 1.
TEST_F(parts_rows, deleting_the_selection_collapses_it_renumbers_and_keeps_one_row)
{
    auto grid = parts_grid(5);
    renumber_grid_index_column(*grid, 2);
    for (int i = 0; i < 5; ++i)
        set(*grid, c.label, i, QString("row %1").arg(i + 1));
    grid->setSelection(QRect(QPoint(3, 3), QPoint(5, 4)));  // rows 2 and 3
    delete_selected_grid_rows(*grid);
    ASSERT_EQ(grid->RowCount(), 5);
    EXPECT_EQ(text_of(*grid, c.label.position, 3), "row 4");
    EXPECT_EQ(grid->Selection(), QRect(3, 3, 1, 1));
    for (int row = 2; row < 5; ++row)
        EXPECT_EQ(text_of(*grid, 0, row), std::to_string(row - 1)) << row;

    grid->setSelection(QRect(QPoint(1, 2), QPoint(1, 4)));
    delete_selected_grid_rows(*grid);
    ASSERT_EQ(grid->RowCount(), 3) << "one blank row stays";
    EXPECT_EQ(text_of(*grid, 0, 2), "1");
    EXPECT_TRUE(parts_grid_is_empty(*grid, c));
}

// The labels carry a fraction sign, non-ASCII characters, a formula-like text and "0", and the
// sizes mix fractions and decimals. The second grid must match the first cell by cell in text, box
// state and custom data.
TEST_F(parts_rows, a_list_goes_grid_list_grid_unchanged)
{
    t_parts_fractional_or_true_shape_array parts;
    parts.items.push_back(part("12 3/4", "0.5", 2, u"#1/2 \u00e4\u20ac\U0001F600"));
    parts.items.push_back(part("600", "1/8", 7, u"=SUM(A1)"));
    parts.items.push_back(part("250.125", "0", 1, u"0"));
    parts[0].grain = 1;
    parts[1].grain = 2;
    parts[2].grain = 0;
    parts[1].use_it = 0;
    parts[0].material = my_w_string(u"Oak 18");
    parts[0].customer = my_w_string(u"Smith & Sons");
    parts[0].edge_band.top_name = my_w_string(u"ABS 2");
    parts[2].grinding.left_thick.parse_text("1 1/2");

    auto grid = parts_grid(1);
    parts_array_to_grid(*grid, parts, c);
    const auto back = read(*grid, true);
    ASSERT_EQ(back.count(), parts.count());
    for (int i = 0; i < parts.count(); ++i) {
        t_part_fractional_or_true_shape expected = parts[i];
        expected.allow_rotation = -1;  // the grain option reads no rotation
        EXPECT_TRUE(back[i].equals(expected)) << i;
        EXPECT_EQ(back[i].quantity, parts[i].quantity) << i;
        EXPECT_EQ(back[i].id, i);
    }

    auto again = parts_grid(1);
    parts_array_to_grid(*again, back, c);
    ASSERT_EQ(again->RowCount(), grid->RowCount());
    for (int row = 0; row < grid->RowCount(); ++row)
        for (int col = 0; col < grid->ColCount(); ++col) {
            EXPECT_EQ(again->text(col, row), grid->text(col, row)) << col << "," << row;
            EXPECT_EQ(again->checked(col, row), grid->checked(col, row)) << col << "," << row;
            EXPECT_EQ(again->custom_data(col, row), grid->custom_data(col, row)) << col << "," << row;
        }
}

// Blanks and a tab around texts are trimmed, and " 12 1/2 " parses as 12.5.
TEST_F(parts_rows, texts_are_read_without_the_blanks_around_them)
{
    auto grid = parts_grid(1);
    set(*grid, c.length, 0, " 12 1/2 ");
    set(*grid, c.material, 0, "  Oak\t");
    set(*grid, c.customer, 0, " Smith ");
    const auto parts = read(*grid);
    ASSERT_EQ(parts.count(), 1);
    EXPECT_EQ(parts[0].length.to_double(), 12.5);
    EXPECT_EQ(utf8(parts[0].material), "Oak");
    EXPECT_EQ(utf8(parts[0].customer), "Smith");
}

// The formula reader keeps the length text exactly as typed, trims the width, leaves the numeric
// length zero and skips the row with a blank length. Writing back restores both texts in a single
// data row.
TEST_F(parts_rows, formula_rows_keep_the_length_as_typed_and_the_width_trimmed)
{
    auto grid = parts_grid(2);
    set(*grid, c.length, 0, "  L - 2*t");
    set(*grid, c.width, 0, " W/2 ");
    set(*grid, c.quantity, 0, "2");
    set(*grid, c.length, 1, "");
    t_parts_as_string_array parts;
    formula_parts_grid_to_array(parts, *grid, c, true, false);
    ASSERT_EQ(parts.count(), 1);
    EXPECT_EQ(utf8(parts[0].length_as_string), "  L - 2*t");
    EXPECT_EQ(utf8(parts[0].width_as_string), "W/2");
    EXPECT_TRUE(parts[0].length.is_zero());
    EXPECT_EQ(parts[0].quantity, 2);

    formula_parts_array_to_grid(*grid, parts, c);
    ASSERT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(text_of(*grid, c.length.position, 2), "  L - 2*t");
    EXPECT_EQ(text_of(*grid, c.width.position, 2), "W/2");
}

// Unchecking greys the text of every row, and checking turns it black again.
TEST_F(parts_rows, all_rows_enabled_or_disabled_together)
{
    auto grid = parts_grid(3);
    set_all_parts_rows_enabled(*grid, c, false);
    for (int row = 2; row < 5; ++row) {
        EXPECT_FALSE(grid->checked(0, row));
        EXPECT_EQ(grid->cell(c.label.position, row).font_color, clSilver);
    }
    set_all_parts_rows_enabled(*grid, c, true);
    EXPECT_TRUE(grid->checked(0, 4));
    EXPECT_EQ(grid->cell(c.customer.position, 4).font_color, clBlack);
}

class parts_import : public parts_rows {
protected:
    // An import grid of one header row: column 0 the row boxes, then
    // length, quantity, grain and rotation as the user mapped them.
    TProfGrid import{6, 1, 0, 1};
    // Only index, length, quantity and label get positions in SetUp.
    t_parts_columns mapping;

    void SetUp() override
    {
        mapping.index.position = 0;
        mapping.length.position = 1;
        mapping.quantity.position = 2;
        mapping.label.position = 3;
    }
    // Appends one import row with its box state and three texts in columns 1 to 3, matching the
    // mapping.
    void add_row(bool checked, const QString& length, const QString& quantity, const QString& label = {})
    {
        const int row = import.append_row();
        import.set_checked(0, row, checked);
        import.set_text(1, row, length);
        import.set_text(2, row, quantity);
        import.set_text(3, row, label);
    }
};

// The unchecked row is ignored, and the stale item shows the output is cleared even when nothing
// is imported.
TEST_F(parts_import, no_checked_row_is_a_success_with_an_empty_list)
{
    add_row(false, "100", "2");
    t_parts_fractional_or_true_shape_array parts;
    parts.items.emplace_back();
    EXPECT_TRUE(import_grid_to_parts(parts, import, mapping));
    EXPECT_EQ(parts.count(), 0);
}

// Unchecked rows and rows with a blank length are dropped, but a length of "0" is kept. A blank
// quantity reads 1, the label is trimmed, ids run 0 and 1, and imported parts are enabled.
TEST_F(parts_import, checked_rows_with_a_length_become_enabled_parts)
{
    add_row(true, "100", "", " Side ");
    add_row(true, "", "3");
    add_row(false, "50", "3");
    add_row(true, "0", "4");
    t_parts_fractional_or_true_shape_array parts;
    ASSERT_TRUE(import_grid_to_parts(parts, import, mapping));
    ASSERT_EQ(parts.count(), 2) << "a zero length stays for the cleaning";
    EXPECT_EQ(parts[0].quantity, 1);
    EXPECT_EQ(parts[0].grain, -1) << "no grain column mapped";
    EXPECT_EQ(parts[0].allow_rotation, -1);
    EXPECT_EQ(utf8(parts[0].label), "Side");
    EXPECT_EQ(parts[1].quantity, 4);
    EXPECT_EQ(parts[1].id, 1);
    EXPECT_EQ(parts[1].use_it, 1);
}

// The quantity "two" fails the whole import with one message naming the text, and the array ends
// empty even though the first row was valid.
TEST_F(parts_import, a_quantity_that_is_not_a_number_stops_the_import_with_a_message)
{
    add_row(true, "100", "2");
    add_row(true, "100", "two");
    t_parts_fractional_or_true_shape_array parts;
    dialogs.expect_message(mrOk);
    EXPECT_FALSE(import_grid_to_parts(parts, import, mapping));
    EXPECT_EQ(parts.count(), 0);
    EXPECT_EQ(messages().value(0).toStdString(), "Invalid number: two");
}

}  // namespace

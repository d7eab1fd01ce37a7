// Inserting a new part into a waste of the shown sheet.

#include "arrange/insert_piece_command.h"
#include "arrange_harness.h"
#include "sheet_fixtures.h"

namespace {

// Fixture on sheet_test that loads a sheet with two pieces and two parts, and counts each time the
// model writes its layout back through the owner callback.
class insert_piece : public sheet_test {
protected:
    insert_piece()
    {
        // Both parts exist before the sheet is loaded, so an inserted part is expected at index 2
        // with id 2 in the tests below.
        add_part(400, 500, "door");
        add_part(300, 200, "shelf");
        sheet = two_piece_sheet();
        load(sheet);
        // The callback gets the fixture through a void pointer and writes the sheet back with the
        // current multiplier. write_backs lets a failed insertion be checked for having written
        // nothing.
        model.set_owner_window(this, [](void* self) {
            auto* t = static_cast<insert_piece*>(self);
            t->write_back(t->sheet, t->multiplier);
            ++t->write_backs;
        });
    }

    // Insertion into the waste of the shown sheet, reloading it as the
    // main window does.
    t_insert_job job_for(int waste)
    {
        // Every field points at a fixture member, so insertion changes the sheet, grid, part list
        // and multiplier in place, where the tests then inspect them.
        t_insert_job j;
        j.sheet = &sheet;
        j.waste = waste;
        j.parameters = &parameters;
        j.grid = &grid;
        j.columns = &columns.parts;
        j.parts = &parts;
        j.catalogue = &catalogue;
        j.model = &model;
        j.multiplier = &multiplier;
        // Captures this and reloads with the multiplier as it is when called, which may be after
        // insertion changed it.
        j.reload = [this] { load(sheet, multiplier); };
        return j;
    }

    // Builds a plain part from the given sizes and label and inserts it into waste 0 by default.
    // Sizes go through fd first.
    t_insert_outcome insert(double length, double width, int waste = 0, const char* label = "new")
    {
        t_part_fractional_or_true_shape part;
        part.length = fd(length);
        part.width = fd(width);
        part.label = my_w_string(label);
        return insert_part_into_waste(part, job_for(waste));
    }

    // Fixed header rows are left out, so with two parts loaded this starts at 2.
    int data_rows() const { return grid.RowCount() - grid.FixedRows(); }

    t_solution_fractional_2d sheet;
    double multiplier = 1.0;
    int write_backs = 0;
};

TEST_F(insert_piece, a_fitting_part_joins_grid_and_list_with_the_sheets_repeat_count)
{
    // The sheet's repeat count of 3 is expected to become the new part's quantity and its grid
    // text.
    sheet.quantity = 3;
    EXPECT_EQ(insert(250.5, 150), t_insert_outcome::inserted);
    // 250.5 is not whole, and at multiplier 10 it becomes 2505 layout units.
    EXPECT_EQ(multiplier, 10.0);
    ASSERT_EQ(parts.count(), 3);
    EXPECT_EQ(parts[2].quantity, 3);
    EXPECT_EQ(parts[2].id, 2);
    EXPECT_EQ(utf8(parts[2].material), "Oak");
    ASSERT_EQ(data_rows(), 3);
    EXPECT_EQ(grid.text(columns.parts.quantity.position, row_of(2)).toStdString(), "3");
    EXPECT_EQ(grid.text(columns.parts.label.position, row_of(2)).toStdString(), "new");

    ASSERT_EQ(sheet.num_pieces(), 3);
    const t_piece_fractional_2d& p = sheet.pieces[2];
    EXPECT_EQ(p.id, 2);
    EXPECT_DOUBLE_EQ(d(p.top_x), 708);
    EXPECT_DOUBLE_EQ(d(p.length), 250.5);
    EXPECT_EQ(p.rotated, 0);
    EXPECT_EQ(utf8(p.label), "new");
    EXPECT_EQ(check_model(model), "");
}

TEST_F(insert_piece, after_a_trailing_blank_row_the_new_row_is_the_new_parts_row)
{
    // Two blank rows are appended, yet after insertion only three data rows remain and row 2 holds
    // the new part.
    grid.setRowCount(grid.RowCount() + 2);
    EXPECT_EQ(insert(100, 100), t_insert_outcome::inserted);
    ASSERT_EQ(data_rows(), 3);
    EXPECT_EQ(grid.text(columns.parts.length.position, row_of(2)).toStdString(), "100");
    EXPECT_EQ(utf8(sheet.pieces[2].label), "new");
}

TEST_F(insert_piece, a_part_that_does_not_fit_changes_nothing)
{
    // A copy is kept so the layout can be compared within 1e-6 after the refused insertion.
    const t_solution_fractional_2d before = sheet;
    EXPECT_EQ(insert(500, 400), t_insert_outcome::does_not_fit);
    EXPECT_EQ(parts.count(), 2);
    EXPECT_EQ(data_rows(), 2);
    EXPECT_TRUE(sheet.same_layout(before, 1e-6));
    EXPECT_EQ(write_backs, 0);
}

TEST_F(insert_piece, a_part_beyond_whole_layout_units_changes_nothing)
{
    const double old_multiplier = multiplier;
    // A length of 3e8 makes the multiplier step fail, and the multiplier, part list, grid and
    // pieces all stay as they were.
    EXPECT_EQ(insert(3e8, 10), t_insert_outcome::multiplier_failed);
    EXPECT_EQ(multiplier, old_multiplier);
    EXPECT_EQ(parts.count(), 2);
    EXPECT_EQ(data_rows(), 2);
    EXPECT_EQ(sheet.num_pieces(), 2);
}

TEST_F(insert_piece, bands_and_grinding_change_the_placed_size_as_the_job_says)
{
    t_edge_band_fractional band(u"ABS");
    band.thickness = fd(1);
    catalogue.add_band(band);
    parameters.subtract_band_thickness_from_part_size = 1;
    parameters.add_grinding_thickness_to_part_size = 1;
    t_part_fractional_or_true_shape part;
    part.length = fd(250);
    part.width = fd(150);
    part.edge_band.left_name = my_w_string(u"ABS");
    part.edge_band.right_name = my_w_string(u"ABS");
    part.grinding.top_thick = fd(2);
    ASSERT_EQ(insert_part_into_waste(part, job_for(0)), t_insert_outcome::inserted);
    ASSERT_EQ(sheet.num_pieces(), 3);
    // With the band subtracted on left and right and grinding added, 250 - 1 - 1 gives 248 and 150
    // + 2 gives 152.
    EXPECT_DOUBLE_EQ(d(sheet.pieces[2].length), 248);
    EXPECT_DOUBLE_EQ(d(sheet.pieces[2].width), 152);
    // The write-back judges it by the same rule: not turned.
    EXPECT_EQ(sheet.pieces[2].rotated, 0);
    // The part record takes the band thickness, 1, from the catalogue entry named on its left
    // edge.
    EXPECT_DOUBLE_EQ(d(parts[2].edge_band.left_thick), 1);
}

TEST_F(insert_piece, the_grain_box_sets_grain_or_rotation_of_the_new_part)
{
    t_part_fractional_or_true_shape part;
    part.length = fd(50);
    part.width = fd(50);
    t_insert_job j = job_for(0);
    // With the grain column in use, the part is expected to get grain 0 and allow_rotation 255.
    // Without it, the same part inserted into waste 1 gets grain 255 and allow_rotation 1.
    j.use_grain_column = true;
    ASSERT_EQ(insert_part_into_waste(part, j), t_insert_outcome::inserted);
    EXPECT_EQ(parts[2].grain, 0);
    EXPECT_EQ(static_cast<uint8_t>(parts[2].allow_rotation), 255);
    j.use_grain_column = false;
    j.waste = 1;
    ASSERT_EQ(insert_part_into_waste(part, j), t_insert_outcome::inserted);
    EXPECT_EQ(static_cast<uint8_t>(parts[3].grain), 255);
    EXPECT_EQ(parts[3].allow_rotation, 1);
}

}  // namespace

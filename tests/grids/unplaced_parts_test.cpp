// The marks of unplaced parts: every placed piece of the results, times
// its sheet's or bar's repeat count, is taken off its part, and the rows of
// enabled parts with pieces left turn fuchsia from the second column on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid_fixtures.h"
#include "grids/unplaced_parts.h"
#include "ui/canvas.h"

namespace {

class unplaced_parts : public grids_fixture {
protected:
    // Three parts with the quantities given; the second may be disabled.
    std::unique_ptr<TProfGrid> grid_of(std::vector<int> quantities, bool second_enabled = true)
    {
        t_parts_fractional_or_true_shape_array parts;
        for (int quantity : quantities) {
            t_part_fractional_or_true_shape part;
            part.length = fractional_double(500 + parts.count());
            part.width = fractional_double(300);
            part.quantity = quantity;
            part.material = my_w_string(u"Oak");
            part.id = parts.count();
            parts.items.push_back(part);
        }
        if (parts.count() > 1)
            parts[1].use_it = second_enabled ? 1 : 0;
        auto grid = parts_grid(0);
        parts_array_to_grid(*grid, parts, columns.parts);
        return grid;
    }

    static void add_sheet(t_list_of_sheets_2d& sheets, int repeats, std::vector<int> piece_ids)
    {
        auto* sheet = new t_solution_fractional_2d();
        sheet->quantity = repeats;
        for (int id : piece_ids) {
            t_piece_fractional_2d piece;
            piece.id = id;
            sheet->pieces.push_back(piece);
        }
        sheets.append_owned(sheet);
    }

    static void add_bar(t_list_of_bars& bars, int repeats, std::vector<int> piece_ids)
    {
        auto* bar = new t_solution_fractional_1d();
        bar->quantity = repeats;
        for (int id : piece_ids) {
            t_piece_fractional_1d piece;
            piece.id = id;
            bar->pieces.push_back(piece);
        }
        bars.append_owned(bar);
    }

    // For each data row: whether every column from the second on is
    // fuchsia; the first column must never be.
    static std::vector<bool> marked_rows(const TProfGrid& grid)
    {
        std::vector<bool> marked;
        for (int row = grid.FixedRows(); row < grid.RowCount(); ++row) {
            EXPECT_NE(grid.cell(0, row).color, clFuchsia) << "row " << row;
            bool all = true;
            for (int col = 1; col < grid.ColCount(); ++col)
                all = all && grid.cell(col, row).color == clFuchsia;
            marked.push_back(all);
        }
        return marked;
    }
};

TEST_F(unplaced_parts, RepeatedSheetsAndBarsCountEveryCopy)
{
    auto grid = grid_of({3, 4, 2});
    t_list_of_sheets_2d sheets;
    // Two copies of a sheet with one piece of part 0: 2 of its 3 placed.
    add_sheet(sheets, 2, {0});
    // Part 1: 2 on a sheet, 2 on two copies of a bar: all 4 placed.
    add_sheet(sheets, 1, {1, 1});
    t_list_of_bars bars;
    add_bar(bars, 2, {1, 2});
    // Part 2: 2 from the bars above and 1 more: one too many is no gap.
    add_bar(bars, 1, {2});

    mark_unplaced_parts(*grid, columns.parts, false, &sheets, &bars);
    EXPECT_EQ(marked_rows(*grid), (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(grid->ControlsDisabled());
}

TEST_F(unplaced_parts, DisabledPartIsNeverMarked)
{
    auto grid = grid_of({1, 5, 1}, false);
    t_list_of_sheets_2d sheets;
    add_sheet(sheets, 1, {0, 2});
    mark_unplaced_parts(*grid, columns.parts, false, &sheets, nullptr);
    EXPECT_EQ(marked_rows(*grid), (std::vector<bool>{false, false, false}));
}

TEST_F(unplaced_parts, PieceOfNoListedPartIsSkipped)
{
    auto grid = grid_of({1, 1});
    t_list_of_sheets_2d sheets;
    add_sheet(sheets, 1, {0, 7, -1});
    mark_unplaced_parts(*grid, columns.parts, false, &sheets, nullptr);
    EXPECT_EQ(marked_rows(*grid), (std::vector<bool>{false, true}));
}

TEST_F(unplaced_parts, RowWithoutLengthDoesNotShiftTheMarks)
{
    // A row between parts with no length, or a length of 0, is skipped by
    // the reader: the part after it is the list's second and its mark goes
    // to its own row.
    for (const char* length : {"", "0"}) {
        SCOPED_TRACE(std::string("length \"") + length + "\"");
        auto grid = grid_of({1, 1});
        const int between = grid->FixedRows() + 1;
        grid->insert_row(between);
        grid->set_text(columns.parts.length.position, between, length);
        grid->set_text(columns.parts.width.position, between, "300");
        grid->set_text(columns.parts.quantity.position, between, "4");
        t_list_of_sheets_2d sheets;
        add_sheet(sheets, 1, {0});
        mark_unplaced_parts(*grid, columns.parts, false, &sheets, nullptr);
        EXPECT_EQ(marked_rows(*grid), (std::vector<bool>{false, false, true}));
    }
}

}  // namespace

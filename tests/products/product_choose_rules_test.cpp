// The substitutions, parts-grid layout and keys that both product choosers
// share, on the grid model.

#include "products/product_choose_rules.h"

#include <vector>

#include "chooser_fixture.h"
#include "grids/grid_column_setup.h"
#include "grids/parts_grid_operations.h"

namespace {

// Holds a parts grid and two substitution grids, one for materials and one for edge bands, laid
// out as both choosers lay them out.
class choose_rules : public chooser_test {
protected:
    choose_rules()
    {
        setup_chooser_parts_grid(parts, columns());
        setup_parts_grid_header(parts, true, columns());
        setup_substitution_grid(materials);
        setup_substitution_grid(bands);
    }

    void show(const t_parts_fractional_or_true_shape_array& list)
    {
        // The parts go in first because the substitution grids list the names read back from the
        // parts grid's material or edge-band columns, not from the array.
        parts_array_to_grid(parts, list, columns());
        fill_substitution_grid(materials, substitution_names(parts, material_columns(columns())));
        fill_substitution_grid(bands, substitution_names(parts, edge_band_columns(columns())));
    }

    // The user picks text as the requested type of data row data_row.
    QString request(TProfGrid& grid, int data_row, const QString& text, const std::vector<int>& cols)
    {
        // The copy lets substitution_cell_changed rewrite the text, trimmed as a later test shows,
        // before it is written into the requested cell and returned. The parts cells change inside
        // that call, which is handed the parts grid and the columns to search.
        QString new_text = text;
        substitution_cell_changed(grid, substitution_requested_col, grid.FixedRows() + data_row, new_text, parts,
                                  cols);
        grid.set_text(substitution_requested_col, grid.FixedRows() + data_row, new_text);
        return new_text;
    }

    // Data-row texts of one column, top to bottom, with the fixed rows skipped.
    QStringList column_texts(const TProfGrid& grid, int col) const
    {
        QStringList texts;
        for (int row = grid.FixedRows(); row < grid.RowCount(); ++row)
            texts << grid.text(col, row);
        return texts;
    }

    TProfGrid parts;
    TProfGrid materials;
    TProfGrid bands;
};

// Builds an array from a brace list so each test can state its parts inline.
t_parts_fractional_or_true_shape_array list_of(std::initializer_list<t_part_fractional_or_true_shape> items)
{
    t_parts_fractional_or_true_shape_array list;
    list.items.assign(items.begin(), items.end());
    return list;
}

TEST_F(choose_rules, materials_differing_in_case_give_one_row_and_only_exact_cells_change)
{
    show(list_of({simple_part(700, 400, 1, "MDF"), simple_part(600, 300, 1, "Oak"), simple_part(500, 200, 1, "MDF"),
                  simple_part(400, 100, 1, "mdf")}));
    // Names that differ only in case share a row under the first spelling met, MDF, and the
    // requested column starts as a copy of the current one.
    EXPECT_EQ(column_texts(materials, substitution_current_col), (QStringList{"MDF", "Oak"}));
    EXPECT_EQ(column_texts(materials, substitution_requested_col), (QStringList{"MDF", "Oak"}));

    // Only cells holding exactly MDF become Pine; the lowercase mdf cell stays, though it shares
    // the row.
    request(materials, 0, "Pine", material_columns(columns()));
    EXPECT_EQ(column_texts(parts, columns().material.position), (QStringList{"Pine", "Oak", "Pine", "mdf"}));

    // The row still stands for MDF, which no part holds any longer.
    request(materials, 0, "Birch", material_columns(columns()));
    // Substitution matches the row's current name, MDF, not the last request, so with no MDF cell
    // left Birch changes nothing and the current column keeps MDF.
    EXPECT_EQ(column_texts(parts, columns().material.position), (QStringList{"Pine", "Oak", "Pine", "mdf"}));
    EXPECT_EQ(materials.text(substitution_current_col, 1), QString("MDF"));
}

TEST_F(choose_rules, names_sort_without_regard_to_case_and_the_first_form_stands)
{
    // Rows come out as ash, Birch, oak, ordered without regard to case. The empty material gives
    // no row, and "oak" stands for OAK because it came first.
    show(list_of({simple_part(700, 400, 1, "oak"), simple_part(600, 300, 1, "Birch"), simple_part(500, 200, 1, "OAK"),
                  simple_part(400, 100, 1, ""), simple_part(300, 100, 1, "ash")}));
    EXPECT_EQ(column_texts(materials, substitution_current_col), (QStringList{"ash", "Birch", "oak"}));
}

TEST_F(choose_rules, one_band_substitution_changes_every_side_that_holds_it)
{
    // Band names are gathered from every edge-band side, so White and white merge into one row and
    // Black takes another, sorted first.
    show(list_of({simple_part(700, 400, 1, "MDF", "White", "White"), simple_part(600, 300, 1, "MDF", "Black", "white")}));
    EXPECT_EQ(column_texts(bands, substitution_current_col), (QStringList{"Black", "White"}));

    // Data row 1 is White: both sides of part 0 change, part 1's lowercase white and Black stay,
    // and the material column, outside the band columns, is untouched.
    request(bands, 1, "Walnut", edge_band_columns(columns()));
    const t_parts_columns& c = columns();
    EXPECT_EQ(at(parts, c.edge_band_top, 0), QString("Walnut"));
    EXPECT_EQ(at(parts, c.edge_band_right, 0), QString("Walnut"));
    EXPECT_EQ(at(parts, c.edge_band_top, 1), QString("Black"));
    EXPECT_EQ(at(parts, c.edge_band_right, 1), QString("white"));
    EXPECT_EQ(at(parts, c.material, 0), QString("MDF"));
}

TEST_F(choose_rules, the_requested_text_is_trimmed_and_an_empty_one_empties_the_cells)
{
    show(list_of({simple_part(700, 400, 1, "MDF"), simple_part(600, 300, 1, "Oak")}));
    // Blanks around the request are trimmed before the cells are set, and the trimmed text comes
    // back through the reference.
    EXPECT_EQ(request(materials, 1, "  Pine \t", material_columns(columns())), QString("Pine"));
    EXPECT_EQ(at(parts, columns().material, 1), QString("Pine"));

    // An empty request is applied as given, emptying the matching cells instead of being ignored.
    request(materials, 0, "", material_columns(columns()));
    EXPECT_EQ(at(parts, columns().material, 0), QString());
}

TEST_F(choose_rules, the_current_column_and_header_row_do_not_substitute)
{
    show(list_of({simple_part(700, 400, 1, "MDF")}));
    QString text = "Pine";
    // The first call edits grid row 1 of the current column, and the second edits header row 0 of
    // the requested column; neither may touch the parts, and only the requested column is
    // editable.
    substitution_cell_changed(materials, substitution_current_col, 1, text, parts, material_columns(columns()));
    substitution_cell_changed(materials, substitution_requested_col, 0, text, parts, material_columns(columns()));
    EXPECT_EQ(at(parts, columns().material, 0), QString("MDF"));
    EXPECT_TRUE(materials.column(substitution_current_col).read_only);
    EXPECT_FALSE(materials.column(substitution_requested_col).read_only);
}

TEST_F(choose_rules, a_product_without_parts_shows_one_blank_row_and_no_names)
{
    // An empty product still leaves one blank data row in the parts grid, which gives no names to
    // list.
    show(t_parts_fractional_or_true_shape_array());
    EXPECT_EQ(data_rows(parts), 1);
    EXPECT_EQ(data_rows(materials), 0);
    EXPECT_EQ(data_rows(bands), 0);
}

TEST_F(choose_rules, headers_carry_the_chooser_captions)
{
    // Row 0 holds the group captions and hints, and row 1 holds the side names under the edge-band
    // and grinding groups; the material substitution grid names both of its columns.
    set_chooser_parts_headers(parts, columns());
    set_substitution_headers(materials);
    const t_parts_columns& c = columns();
    EXPECT_EQ(parts.text(c.index.position, 0), QString("#"));
    EXPECT_EQ(parts.text(c.edge_band_top.position, 0), QString("Edge bands"));
    EXPECT_EQ(parts.cell(c.edge_band_top.position, 0).hint, QString("The edge bands that are applied to each piece."));
    EXPECT_EQ(parts.text(c.allow_rotation.position, 0), QString("Allow rotation"));
    EXPECT_EQ(parts.text(c.customer.position, 0), QString("Customer"));
    EXPECT_EQ(parts.text(c.grinding_top.position, 0), QString("Grinding"));
    EXPECT_EQ(parts.cell(c.grinding_top.position, 0).hint, QString("Grinding"));
    EXPECT_EQ(parts.text(c.grain.position, 0), QString("Texture"));
    EXPECT_EQ(parts.text(c.grinding_right.position, 1), QString("Right"));
    EXPECT_EQ(parts.text(c.edge_band_left.position, 1), QString("Left"));
    EXPECT_EQ(materials.text(0, 0), QString("Current material"));
    EXPECT_EQ(materials.text(1, 0), QString("Requested material"));
    // The chooser's parts grid is not editable, and its minimum widths are 25 for column 0 and 70
    // for the length column.
    EXPECT_FALSE(parts.Editable());
    EXPECT_EQ(parts.column(0).min_width, 25);
    EXPECT_EQ(parts.column(c.length.position).min_width, 70);
}

// --- keys -----------------------------------------------------------------

struct key_case {
    const char* what;
    TKey key;
    int from_col;  // -1: the first data column, -2: the last shown column
    int from_data_row;
    // Whether chooser_parts_key_down should take the key from the grid.
    bool consumed;
    // Uses the same -1 and -2 markers as from_col.
    int to_col;
    int to_data_row;
};

class choose_keys : public choose_rules, public ::testing::WithParamInterface<key_case> {
protected:
    // Turns -1 and -2 into the first visible data column and the last visible column of the filled
    // grid; any other value passes through.
    int resolve(int col) const
    {
        if (col == -1)
            return parts.first_visible_data_col();
        if (col == -2)
            return parts.last_visible_col();
        return col;
    }
};

TEST_P(choose_keys, move_as_the_table_says)
{
    const key_case& k = GetParam();
    // Three parts give data rows 0 to 2, so data row 2 is the last.
    show(list_of({simple_part(700, 400, 1, "A"), simple_part(600, 300, 1, "B"), simple_part(500, 200, 1, "C")}));
    const int from = resolve(k.from_col);
    // ASSERT ends the case if the start cell cannot be made current, because every later check
    // would then measure the wrong move.
    ASSERT_TRUE(parts.set_current_cell(from, parts.FixedRows() + k.from_data_row));
    bool consumed = false;
    chooser_parts_key_down(parts, k.key, TShiftState(), consumed);
    EXPECT_EQ(consumed, k.consumed);
    EXPECT_EQ(parts.Col(), resolve(k.to_col));
    EXPECT_EQ(parts.Row(), parts.FixedRows() + k.to_data_row);
}

// Tab and Right at a row's end go to the next row's first data column, and Left at a row's start
// goes to the previous row's last column. On the last row, Tab and Down are taken without moving
// or adding a row; Left on the first data row and keys elsewhere are left to the grid.
INSTANTIATE_TEST_SUITE_P(
    table, choose_keys,
    ::testing::Values(key_case{"tab_on_last_column_goes_to_next_row", VK_TAB, -2, 0, true, -1, 1},
                      key_case{"right_on_last_column_goes_to_next_row", VK_RIGHT, -2, 1, true, -1, 2},
                      key_case{"tab_on_last_row_stays", VK_TAB, -2, 2, true, -2, 2},
                      key_case{"tab_elsewhere_is_the_grids", VK_TAB, -1, 0, false, -1, 0},
                      key_case{"left_on_first_column_goes_up", VK_LEFT, -1, 2, true, -2, 1},
                      key_case{"left_on_first_data_row_stays_in_the_data", VK_LEFT, -1, 0, false, -1, 0},
                      key_case{"down_on_last_row_adds_nothing", VK_DOWN, -1, 2, true, -1, 2},
                      key_case{"down_elsewhere_is_the_grids", VK_DOWN, -1, 0, false, -1, 0}),
    [](const ::testing::TestParamInfo<key_case>& info) { return std::string(info.param.what); });

TEST_F(choose_rules, keys_with_a_modifier_are_left_to_the_grid)
{
    show(list_of({simple_part(700, 400, 1, "A"), simple_part(600, 300, 1, "B")}));
    parts.set_current_cell(parts.last_visible_col(), parts.FixedRows());
    bool consumed = false;
    // Tab on the last column would otherwise move to the next row, but with the first modifier
    // flag set it is not consumed.
    chooser_parts_key_down(parts, VK_TAB, TShiftState{true, false, false}, consumed);
    EXPECT_FALSE(consumed);
}

}  // namespace

/*
 * Checks the parts print and export commands against recording_output, a t_grid_output that logs
 * each call as a line of text. Printing sends the parts grid alone, or, when the engine holds
 * extra components, the parts grid followed by a numbered components grid in one call. Export
 * writes CSV or Excel according to the path the save dialog returns and counts only data rows. The
 * fixture's modified flag and results counter show that printing leaves the list unchanged.
 */
#include <QStringList>

#include "parts_list_fixture.h"
#include "grids/extra_components_of_parts_grid.h"
#include "grids/grid_output.h"
#include "grids/parts_commands.h"

namespace {

// Records what the parts commands ask of the way out; the grids handed to
// a print are copied as texts, since they may not outlive the call.
class recording_output : public t_grid_output {
public:
    // Logs the path, the separator and the count of data rows, FixedRows excluded, and reports
    // success.
    bool export_grid_to_text_file(TProfGrid& grid, const QString& path, char separator) override
    {
        calls << QStringLiteral("csv %1 %2 rows %3").arg(path).arg(separator).arg(grid.RowCount() - grid.FixedRows());
        return true;
    }
    // Returns 0; the tests expect no error line after it, so 0 counts as success.
    int export_grid_to_excel(TProfGrid& grid, const QString& path) override
    {
        calls << QStringLiteral("xlsx %1 rows %2").arg(path).arg(grid.RowCount() - grid.FixedRows());
        return 0;
    }
    void show_grid_export_error(int code, const QString& path) override
    {
        calls << QStringLiteral("error %1 %2").arg(code).arg(path);
    }
    // The scripted printer choice; false lets a test check that nothing prints.
    bool choose_grid_printer() override { return printer_chosen; }
    void print_grid(TProfGrid&, const QString& title) override { calls << "print " + title; }
    // The texts of the second grid's first three columns are joined by '|' row by row while the
    // call runs.
    void print_grid_and_next(TProfGrid&, const QString& title, const TProfGrid& next, const QString& next_header,
                             double distance) override
    {
        calls << QStringLiteral("print %1 then %2 at %3").arg(title, next_header).arg(distance);
        for (int row = 0; row < next.RowCount(); ++row)
            next_rows << QStringList{next.text(0, row), next.text(1, row), next.text(2, row)}.join('|');
    }

    bool printer_chosen = true;
    QStringList calls;
    QStringList next_rows;
};

// Builds an item with only its name and quantity set.
t_extra_component_of_parts component(const char16_t* name, fractional_double quantity)
{
    t_extra_component_of_parts item;
    item.name = my_w_string(name);
    item.quantity = quantity;
    return item;
}

class parts_output : public parts_list_fixture {
protected:
    parts_output() : parts_list_fixture(3) {}

    void type_part(int data_row, const char* length, const char* width)
    {
        grid->set_text(columns.parts.length.position, grid->FixedRows() + data_row, length);
        grid->set_text(columns.parts.width.position, grid->FixedRows() + data_row, width);
    }

    recording_output output;
};

TEST_F(parts_output, a_list_without_extra_components_prints_the_parts_grid_alone)
{
    type_part(0, "700", "300");
    t_parts_list_context c = context();
    print_parts_grid(c, output);
    EXPECT_EQ(output.calls, QStringList{"print PIECES"});

    output.calls.clear();
    output.printer_chosen = false;
    print_parts_grid(c, output);
    EXPECT_TRUE(output.calls.isEmpty());
}

// The blank-named component is dropped and the other two are numbered 1 and 2. The quantity 3 1/2
// prints as a mixed fraction.
TEST_F(parts_output, extra_components_print_after_the_parts_in_the_same_job_numbered_and_without_blank_names)
{
    type_part(0, "700", "300");
    fractional_double half;
    half.whole = 3;
    half.numerator = 1;
    half.denominator = 2;
    engine.extra_components_of_parts.items = {component(u"hinge", fractional_double(4)), component(u"", fractional_double(2)),
                                              component(u"handle", half)};
    t_parts_list_context c = context();
    print_parts_grid(c, output);
    EXPECT_EQ(output.calls, QStringList{"print PIECES then Extra Components at 0.05"});
    EXPECT_EQ(output.next_rows, (QStringList{"#|Name|Quantity", "1|hinge|4", "2|handle|3 1/2"}));
    // Printing changes neither the list nor the parts.
    EXPECT_EQ(engine.extra_components_of_parts.count(), 3);
    EXPECT_FALSE(modified);
    EXPECT_EQ(results_cleared, 0);
}

// Each fill replaces every row after the single header row: two items give three rows, then one
// item gives two. Column 0 is not sortable; column 1 is.
TEST_F(parts_output, refilling_the_extra_components_grid_replaces_its_rows)
{
    TProfGrid extras;
    setup_extra_components_of_parts_grid(extras);
    t_extra_components_of_parts_array list;
    list.items = {component(u"hinge", fractional_double(4)), component(u"screw", fractional_double(16))};
    fill_extra_components_of_parts_grid(extras, list);
    ASSERT_EQ(extras.RowCount(), 3);
    list.items = {component(u"glue", fractional_double(1))};
    fill_extra_components_of_parts_grid(extras, list);
    ASSERT_EQ(extras.RowCount(), 2);
    EXPECT_EQ(extras.text(1, 1), "glue");
    EXPECT_FALSE(extras.column(0).sortable);
    EXPECT_TRUE(extras.column(1).sortable);
}

// Only data row 1 holds a part, so one row is exported from three. Once every row is cleared, the
// export writes nothing and leaves the grid with one blank row.
TEST_F(parts_output, export_drops_blank_rows_and_writes_nothing_for_an_empty_list)
{
    type_part(1, "700", "300");
    dialogs.expect_save("/tmp/out/parts.csv");
    t_parts_list_context c = context();
    export_parts_grid(c, output, save_dialog);
    ASSERT_EQ(output.calls.size(), 1);
    EXPECT_TRUE(output.calls[0].startsWith("csv /tmp/out/parts.csv ")) << output.calls[0].toStdString();
    EXPECT_TRUE(output.calls[0].endsWith(" rows 1")) << output.calls[0].toStdString();

    output.calls.clear();
    dialogs.expect_save("/tmp/out/parts.xlsx");
    export_parts_grid(c, output, save_dialog);
    EXPECT_EQ(output.calls, QStringList{"xlsx /tmp/out/parts.xlsx rows 1"});

    output.calls.clear();
    grid->setRowCount(grid->FixedRows() + 2);
    grid->clear_rows(grid->FixedRows(), grid->RowCount() - 1);
    dialogs.expect_save("/tmp/out/empty.xlsx");
    export_parts_grid(c, output, save_dialog);
    EXPECT_TRUE(output.calls.isEmpty());
    EXPECT_EQ(grid->RowCount(), grid->FixedRows() + 1);
}

}  // namespace

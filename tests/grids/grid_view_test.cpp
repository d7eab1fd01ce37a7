/*
 * Shows a parts grid in TProfGridView, the way the data page shows it, and checks what the view
 * reports: header spans, the header check box state, a heading tooltip and the colour of an unused
 * row. Three parts are turned into grid rows with parts_array_to_grid before the column layout is
 * applied. A screenshot is saved only when an environment variable names a folder.
 */
#include <QDir>
#include <QPixmap>

#include "grids/column_boxes.h"
#include "grids/grid_headers.h"
#include "grids/parts_grid_operations.h"
#include "grid_fixtures.h"
#include "ui/prof_grid_view.h"

namespace {

class parts_grid_view : public grids_fixture {};

// The parts grid as the data page shows it: two header rows with merged
// group captions and the header boxes, grain pictures, a disabled row.
TEST_F(parts_grid_view, shows_merged_header_rows_with_their_check_boxes)
{
    // With all four edge band columns shown, their group caption spans four columns in header row
    // 0.
    for (column_entry* side : {&columns.parts.edge_band_top, &columns.parts.edge_band_left,
                               &columns.parts.edge_band_bottom, &columns.parts.edge_band_right})
        side->visible = 1;
    auto grid = parts_grid(1);
    set_parts_grid_headers(*grid, columns.parts);
    setup_parts_grid_header(*grid, true, columns.parts);
    t_parts_fractional_or_true_shape_array parts;
    for (int i = 0; i < 3; ++i) {
        t_part_fractional_or_true_shape& part = parts.items.emplace_back();
        part.length.parse_text(i == 0 ? "1200" : "600 1/2");
        part.width.parse_text("300");
        part.quantity = i + 1;
        part.grain = static_cast<int8_t>(i);
        part.label = my_w_string(u"Shelf");
        // The third part is marked unused. As data row index 2 below the two header rows, it lands
        // in grid row 4, which the view draws in grey.
        part.use_it = i == 2 ? 0 : 1;
    }
    parts_array_to_grid(*grid, parts, columns.parts);
    apply_parts_column_layout(*grid, columns.parts);

    TProfGridView view(*grid);
    view.resize(1100, 160);
    view.show();
    QTableView* header = view.fixed_rows_view();
    EXPECT_EQ(header->columnSpan(0, 8), 4) << "edge bands merged across row 0";
    EXPECT_EQ(header->rowSpan(0, 1), 2) << "length merged down both rows";
    EXPECT_EQ(header->rowSpan(0, 0), 1) << "row number caption above the box";
    // index_of takes the column first, so (0, 1) is the header box in the row-number column.
    EXPECT_EQ(view.model()->data(view.index_of(0, 1), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_EQ(view.model()->data(view.index_of(6, 0), Qt::ToolTipRole).toString().toStdString(), "Texture direction");
    EXPECT_EQ(view.model()->data(view.index_of(1, 4), Qt::ForegroundRole).value<QColor>(), QColor(192, 192, 192));

    // Set KW_SCREENSHOT_DIR to look at the window.
    const QString folder = qEnvironmentVariable("KW_SCREENSHOT_DIR");
    // With the variable unset, no file is written and the test checks only the view.
    if (!folder.isEmpty()) {
        EXPECT_TRUE(view.grab().save(QDir(folder).filePath("parts_grid.png")));
    }
}

}  // namespace

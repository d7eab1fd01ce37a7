#pragma once
// The window control that shows a TProfGrid. It keeps no data of its own:
// every change of the grid reaches it through the grid's observer, every
// edit, check-box click, header click and move of the current cell goes back
// to the grid, which runs its events.
//
// The selection the user makes is the grid's selection (its bounding
// rectangle); the paste key pastes the clipboard's text at the current cell.
//
// The fixed rows stand in a strip above the scrolling rows, with the grid's
// merged ranges as spans and the look of a header; a click on the heading of
// a sortable column sorts by it. Fixed columns take the header look. Hidden
// columns are hidden; widths follow the grid. The grid must outlive the view
// or tell it when it goes (it does so itself).

#include <QTableView>
#include <memory>

#include "platform/ui/prof_grid.h"

class t_prof_grid_item_model;

class TProfGridView : public QTableView, private t_prof_grid_observer {
    Q_OBJECT
public:
    explicit TProfGridView(TProfGrid& grid, QWidget* parent = nullptr);
    ~TProfGridView() override;

    // Null once the grid is gone.
    TProfGrid* grid() const { return grid_; }
    // The strip that shows the fixed rows.
    QTableView* fixed_rows_view() const { return fixed_rows_view_; }
    // The view's index of a grid cell (absolute column).
    QModelIndex index_of(int col, int row) const;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    // The table view sets the viewport margins for its own headers here;
    // the strip of fixed rows takes the top margin instead.
    void updateGeometries() override;

private:
    void grid_layout_changed() override;
    void grid_cells_changed(int col1, int row1, int col2, int row2) override;
    void grid_current_changed() override;
    void grid_destroyed() override;

    void apply_layout();
    void place_fixed_rows_view();
    int fixed_rows_height() const;
    void selection_to_grid();

    TProfGrid* grid_;
    std::unique_ptr<t_prof_grid_item_model> model_;
    QTableView* fixed_rows_view_;
    bool following_grid_ = false;
};

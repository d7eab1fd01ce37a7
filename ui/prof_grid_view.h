#pragma once
// The window control that shows a TProfGrid. It keeps no data of its own:
// every change of the grid reaches it through the grid's observer, every
// edit, check-box click, header click and move of the current cell goes back
// to the grid, which runs its events.
//
// The selection the user makes is the grid's selection (its bounding
// rectangle). Keys go to the grid's key_down; the keys that leave a cell in
// its editor (Tab, Up and Down in a text, Left and Right at its ends) first
// close the editor through the grid, and a refused value keeps it open.
// The editor of a cell is the one the grid chooses: its text editor, or a
// copy of the program's combo box whose choice is written back into that
// combo before the grid reads it.
//
// The fixed rows stand in a strip above the scrolling rows, with the grid's
// merged ranges as spans and the look of a header; a click on the heading of
// a sortable column sorts by it, and the sorted column's heading carries the
// sort indicator in the grid's colour; in a grid whose header row takes
// editors, a click on a heading opens its drop-down list instead. A double
// click on a cell reaches the grid as that cell's double click. The right
// edge of a column in the strip can be dragged: the column follows the
// mouse, and on release the grid takes the new width as the user's
// (set_column_width_by_user, which tells OnColumnResized the width before
// the drag). Fixed columns take the header look. Hidden
// columns are hidden; widths follow the grid. The grid must outlive the view
// or tell it when it goes (it does so itself).

#include <QAbstractItemDelegate>
#include <QPointer>
#include <QTableView>
#include <memory>

#include "ui/prof_grid.h"

class t_prof_grid_item_model;
class QFontMetrics;

// The part of a cell's text that the grids lay out: as much as a cell of
// that size can show in that font, so that painting a cell costs the same
// however long its text (a text pasted or typed may run to megabytes).
// A cell shows no more lines than its height holds and no more characters
// on a line than it is wide in pixels, wrapped or not; a longer text is cut
// after that many characters, never inside a surrogate pair, and ends in an
// ellipsis, which the style elides as it would have elided the whole text.
QString grid_cell_shown_text(const QString& text, const QSize& cell, const QFontMetrics& metrics);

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

    // For the view's item delegate: an editor was made for the grid's
    // open editor; a key pressed in it (true when the view used it).
    void editor_opened(QWidget* editor);
    bool editor_key(QWidget* editor, const QKeyEvent& event);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The cell under the pointer hears of the double click (after the
    // view's own use of it, which may open the cell's editor).
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    // The table view sets the viewport margins for its own headers here;
    // the strip of fixed rows takes the top margin instead.
    void updateGeometries() override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool focusNextPrevChild(bool next) override;
    // The strip's mouse: a column edge hovered, pressed, dragged and let go.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void grid_layout_changed() override;
    void grid_cells_changed(int col1, int row1, int col2, int row2) override;
    void grid_current_changed() override;
    void grid_destroyed() override;
    void grid_focus_requested() override;
    void grid_scroll_to(int col, int row) override;
    void grid_editor_closed() override;

    // Opens the grid's editor of a header cell as a drop-down list over
    // it; false when the cell takes no list.
    bool open_header_editor(int col, int row);
    QString editor_text_of(QWidget* editor) const;
    // Gives the grid the editor's text or choice and closes the grid's
    // editor; false when the grid refused the value.
    bool store_editor(QWidget* editor);

    void apply_layout();
    void place_fixed_rows_view();
    int fixed_rows_height() const;
    void selection_to_grid();
    // The shown column whose right edge lies within a few pixels of x in
    // the strip's viewport (the nearest, the later one on a tie), or -1.
    int column_edge_at(int x) const;
    // Both views show the column at that width; the grid is not told.
    void show_column_width(int col, int width);

    TProfGrid* grid_;
    std::unique_ptr<t_prof_grid_item_model> model_;
    QTableView* fixed_rows_view_;
    bool following_grid_ = false;
    QPointer<QWidget> editor_;
    bool storing_ = false;
    bool refused_ = false;
    // A model reset in progress: it takes any open editor with it.
    bool resetting_ = false;
    // The column whose edge is being dragged (-1 for none), where the drag
    // began and the width the column had then.
    int drag_col_ = -1;
    int drag_start_x_ = 0;
    int drag_start_width_ = 0;
};

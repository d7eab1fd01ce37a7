/*
 * Builds a window that edits a two-column grid of headers. It has a toolbar with add-row and
 * delete-row buttons, a TProfGrid owned through a unique_ptr and shown by a TProfGridView, and an
 * OK/Cancel panel whose buttons return mrOk and mrCancel. A row is added at the end with no
 * question asked. Deleting removes the selected rows after a confirmation and selects a nearby
 * row. The delete button is enabled only while rows exist beyond the fixed ones, and this is
 * checked on show and after each delete.
 */
#include "exchange/headers_window.h"

#include <QHBoxLayout>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/application.h"
#include "ui/dialog_responder.h"
#include "ui/panel.h"
#include "ui/prof_grid.h"
#include "ui/prof_grid_view.h"
#include "ui/ui_text.h"

Tf_headers_window* f_headers_window = nullptr;

namespace {

// Used for both grid columns.
constexpr int column_width = 108;

}  // namespace

Tf_headers_window::Tf_headers_window(QWidget* parent) : TForm(parent)
{
    setObjectName("f_headers_window");
    setWindowTitle("f_headers_window");
    resize(311, 436);

    tb_main = new QToolBar(this);
    tb_main->setObjectName("tb_main");
    add_row_tb = new QToolButton(tb_main);
    add_row_tb->setObjectName("add_row_tb");
    add_row_tb->setText("add_row_tb");
    delete_row_tb = new QToolButton(tb_main);
    delete_row_tb->setObjectName("delete_row_tb");
    delete_row_tb->setText("delete_row_tb");
    for (QToolButton* b : {add_row_tb, delete_row_tb}) {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setFixedSize(77, 21);
        tb_main->addWidget(b);
    }

    pg_data = std::make_unique<TProfGrid>(2, 2, 0, 1);
    pg_data->set_column_width(0, column_width);
    pg_data->set_column_width(1, column_width);
    pg_data->setDefaultRowHeight(17);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    pg_data->setFont(font);
    // The view shows the grid by reference, so the grid must outlive it; the destructor keeps that
    // order.
    pg_data_view = new TProfGridView(*pg_data, this);
    pg_data_view->setObjectName("pg_data");

    p_bottom = new TPanel(this);
    p_bottom->setObjectName("p_bottom");
    p_bottom->setFixedHeight(41);
    bb_ok = new TButton("OK", p_bottom, mrOk);
    bb_ok->setObjectName("bb_ok");
    bb_ok->setDefault(true);
    bb_cancel = new TButton("Cancel", p_bottom, mrCancel);
    bb_cancel->setObjectName("bb_cancel");
    bb_cancel->Cancel = true;
    auto* buttons = new QHBoxLayout(p_bottom);
    buttons->addStretch(1);
    buttons->addWidget(bb_ok);
    buttons->addWidget(bb_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tb_main);
    layout->addWidget(pg_data_view, 1);
    layout->addWidget(p_bottom);

    connect(add_row_tb, &QToolButton::clicked, this, guarded([this] { add_row_tbClick(); }));
    connect(delete_row_tb, &QToolButton::clicked, this, guarded([this] { delete_row_tbClick(); }));
}

Tf_headers_window::~Tf_headers_window()
{
    // The view goes before the grid it shows.
    delete pg_data_view;
    pg_data_view = nullptr;
    // Clears the shared pointer only when it points to this window, so a different instance stays
    // registered.
    if (f_headers_window == this)
        f_headers_window = nullptr;
}

void Tf_headers_window::FormShow()
{
    // A grid holding only its fixed rows has nothing to delete.
    delete_row_tb->setEnabled(pg_data->RowCount() > pg_data->FixedRows());
}

void Tf_headers_window::add_row_tbClick()
{
    pg_data->append_row();
}

void Tf_headers_window::delete_row_tbClick()
{
    const QRect selection = pg_data->Selection();
    // A selection that starts in the fixed rows returns before the question is asked.
    if (selection.top() < pg_data->FixedRows())
        return;
    // The grid gets the focus first, so it holds the focus once the dialog closes.
    pg_data->SetFocus();
    if (MessageDlg(ui_text(ui_texts.delete_piece_question), mtConfirmation, mbYesNo) != mrYes)
        return;
    const int top = selection.top();
    // The count is clipped to the rows that exist. With RowCount 5, top 3 and height 4, min(4, 2)
    // deletes rows 3 and 4.
    const int count = std::min(selection.height(), pg_data->RowCount() - top);
    pg_data->delete_rows(top, count);
    if (pg_data->RowCount() > pg_data->FixedRows()) {
        // Selects a single cell at the old top, or at the last row if fewer remain. After the
        // example above RowCount is 3, so the row is min(3, 2) = 2.
        const int row = std::min(top, pg_data->RowCount() - 1);
        pg_data->setSelection(QRect(selection.left(), row, 1, 1));
    }
    delete_row_tb->setEnabled(pg_data->RowCount() > pg_data->FixedRows());
}

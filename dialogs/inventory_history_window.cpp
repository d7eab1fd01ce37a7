#include "dialogs/inventory_history_window.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "grids/grid_column_setup.h"
#include "grids/grid_headers.h"
#include "grids/stock_backups.h"
#include "grids/stock_commands_host.h"
#include "grids/stock_grid_operations.h"
#include "grids/table_import.h"
#include "ui/prof_grid_view.h"
#include "ui/ui_text.h"
#include "storage/app_settings.h"

TfInventoryHistory::TfInventoryHistory(QWidget* parent)
    : TForm(parent), sgInventoryHistory(2, 2, 0, 1), sgPreview(5, 3, 0, 2)
{
    setObjectName("fInventoryHistory");
    resize(900, 420);
    sgInventoryHistory.setEditable(false);
    sgInventoryHistory.set_column_width(0, 110);
    sgInventoryHistory.set_column_width(1, 150);
    const t_stock_columns& columns = app_settings.ui_settings.columns.stock;
    setup_stock_grid_columns(sgPreview, columns);
    setup_stock_grid_header(sgPreview, true, columns);
    sgPreview.setEditable(false);

    sgInventoryHistory_view = new TProfGridView(sgInventoryHistory, this);
    sgInventoryHistory_view->setObjectName("sgInventoryHistory");
    sgPreview_view = new TProfGridView(sgPreview, this);
    sgPreview_view->setObjectName("sgPreview");
    b_restore = new TButton(QString(), this, mr_restore_backup);
    b_restore->setObjectName("b_restore");
    b_cancel = new TButton(QString(), this, mrCancel);
    b_cancel->setObjectName("b_cancel");
    b_cancel->Cancel = true;

    auto* grids = new QHBoxLayout;
    sgInventoryHistory_view->setMinimumWidth(290);
    grids->addWidget(sgInventoryHistory_view, 3);
    grids->addWidget(sgPreview_view, 5);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(b_restore);
    buttons->addWidget(b_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grids, 1);
    layout->addLayout(buttons);

    sgInventoryHistory.OnSelectCell = [this](TProfGrid&, int, int row, bool&) {
        show_preview_of_row(row);
    };
    apply_language();
}

TfInventoryHistory::~TfInventoryHistory() = default;

void TfInventoryHistory::apply_language()
{
    setWindowTitle(ui_text(ui_texts.history) + " (" + ui_text(ui_texts.stock) + ")");
    sgInventoryHistory.set_text(0, 0, ui_text(ui_texts.file));
    sgInventoryHistory.set_text(1, 0, ui_text(ui_texts.date_ymdhms));
    b_restore->setText(ui_text(ui_texts.restore));
    b_cancel->setText(ui_text(ui_texts.cancel));
    set_stock_grid_headers(sgPreview, app_settings.ui_settings.columns.stock);
}

void TfInventoryHistory::set_working_folder(const my_w_string& folder)
{
    working_folder_ = folder;
}

void TfInventoryHistory::show_preview()
{
    show_preview_of_row(sgInventoryHistory.Row());
}

void TfInventoryHistory::show_preview_of_row(int row)
{
    t_stock_fractional_or_true_shape_array stock;
    const QString name = sgInventoryHistory.is_data_row(row) ? stock_backup_file_name(sgInventoryHistory, row)
                                                             : QString();
    // Only the program's own stock files are previewed: the table formats
    // would open the import window.
    if (name.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive))
        import_stock_from_file(stock, working_folder_.concat_utf8("backup/stock/").concat(to_w_string(name)), true);
    stock_array_to_grid(sgPreview, stock, app_settings.ui_settings.columns.stock);
}

void TfInventoryHistory::FormShow()
{
    apply_language();
    show_preview();
}

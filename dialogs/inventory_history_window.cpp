/*
 * Builds the stock backup window: a read-only list grid and a read-only preview grid side by side
 * in a splitter, with Restore and Cancel below. The constructor lays both grids out with default
 * widths and then overrides them from the per-user store, and the destructor writes the current
 * widths back through FormDestroy. Selecting a list row runs show_preview_of_row, which imports
 * that row's XML copy from the backup/stock folder under the folder given to set_working_folder
 * and fills the preview grid. Each showing refreshes the preview's font, columns and texts,
 * empties the preview, then previews the list's first data row.
 */
#include "dialogs/inventory_history_window.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <string>

#include "grids/grid_column_setup.h"
#include "grids/grid_headers.h"
#include "grids/stock_backups.h"
#include "grids/stock_commands_host.h"
#include "grids/stock_grid_operations.h"
#include "grids/table_import.h"
#include "platform/registry.h"
#include "storage/app_settings.h"
#include "storage/project_files.h"
#include "ui/application.h"
#include "ui/cad_font_conversion.h"
#include "ui/panel.h"
#include "ui/prof_grid_view.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"

TfInventoryHistory* fInventoryHistory = nullptr;

namespace {

// Set on every column of both grids after the stored widths have been applied.
constexpr int min_column_width = 10;
constexpr const char* list_width_value = "InventoryHistoryColWidths";
constexpr const char* preview_width_value = "PreviewHistoryColWidths";
// Holds the size of the splitter's second pane, the preview, not a column width.
constexpr const char* preview_width = "InventoryHistoryWidth";

// Widths are 16-bit values in the store.
int stored_width(const t_registry& registry, const std::string& name)
{
    // The cast keeps only the low 16 bits, signed: a stored 40000 reads as 40000 - 65536 = -25536.
    return static_cast<std::int16_t>(registry.read_integer(name));
}

}  // namespace

TfInventoryHistory::TfInventoryHistory(QWidget* parent)
    : TForm(parent), sgInventoryHistory(2, 2, 0, 1), pgPreviewHistory(5, 3, 0, 2)
{
    setObjectName("fInventoryHistory");
    resize(900, 420);
    sgInventoryHistory.setEditable(false);
    sgInventoryHistory.set_column_width(0, 135);
    sgInventoryHistory.set_column_width(1, 204);
    const t_stock_columns& columns = app_settings.ui_settings.columns.stock;
    setup_stock_grid_columns(pgPreviewHistory, columns);
    setup_stock_grid_header(pgPreviewHistory, true, columns);
    pgPreviewHistory.setEditable(false);

    Splitter1 = new TSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName("Splitter1");
    sgInventoryHistory_view = new TProfGridView(sgInventoryHistory, Splitter1);
    sgInventoryHistory_view->setObjectName("sgInventoryHistory");
    sgInventoryHistory_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    pgPreviewHistory_view = new TProfGridView(pgPreviewHistory, Splitter1);
    pgPreviewHistory_view->setObjectName("pgPreviewHistory");
    Splitter1->addWidget(sgInventoryHistory_view);
    Splitter1->addWidget(pgPreviewHistory_view);
    Splitter1->setMinSize(100);
    // The two panes add up to 900, the window's starting width.
    Splitter1->setSizes({360, 540});
    // Restore only closes the window with mr_restore_backup; the caller checks that result and
    // does the restoring.
    bbRestore = new TButton(QString(), this, mr_restore_backup);
    bbRestore->setObjectName("bbRestore");
    bbCancel = new TButton(QString(), this, mrCancel);
    bbCancel->setObjectName("bbCancel");
    bbCancel->Cancel = true;

    try {
        t_registry registry;
        // Read-only, and only when the key already exists, so a first run creates nothing and
        // keeps the default widths.
        if (registry.key_exists(program_registry_key) && registry.open_key_read_only(program_registry_key)) {
            for (int col = 0; col < sgInventoryHistory.ColCount(); ++col) {
                const std::string name = list_width_value + std::to_string(col);
                if (registry.value_exists(name))
                    sgInventoryHistory.set_column_width(col, stored_width(registry, name));
            }
            for (int col = 0; col < pgPreviewHistory.ColCount(); ++col) {
                const std::string name = preview_width_value + std::to_string(col);
                if (registry.value_exists(name))
                    pgPreviewHistory.set_column_width(col, stored_width(registry, name));
            }
            if (registry.value_exists(preview_width)) {
                const int width = stored_width(registry, preview_width);
                // The left pane takes what is left of 900, with each side at least 100. A stored
                // 300 gives {600, 300}, a stored 850 gives {100, 850}, and a stored -25536 gives
                // {26436, 100}.
                Splitter1->setSizes({std::max(100, 900 - width), std::max(100, width)});
            }
        }
    } catch (const std::exception&) {
        // The widths read before the error stay.
    }
    // Applied after the stored widths, whatever the store held.
    for (TProfGrid* grid : {&sgInventoryHistory, &pgPreviewHistory})
        for (int col = 0; col < grid->ColCount(); ++col)
            grid->set_column_min_width(col, min_column_width);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bbRestore);
    buttons->addWidget(bbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Splitter1, 1);
    layout->addLayout(buttons);

    // Only the row matters, because the preview follows the selected list row whatever its column.
    sgInventoryHistory.OnSelectCell = [this](TProfGrid&, int, int row, bool&) { sgInventoryHistorySelectCell(row); };
    apply_language();
}

TfInventoryHistory::~TfInventoryHistory()
{
    // Saving happens here, so widths are kept whenever the window object is deleted.
    FormDestroy();
}

void TfInventoryHistory::FormDestroy()
{
    try {
        t_registry registry;
        // If the key cannot be opened, no width is written.
        if (!registry.open_key(program_registry_key, true))
            return;
        for (int col = 0; col < sgInventoryHistory.ColCount(); ++col)
            registry.write_integer(list_width_value + std::to_string(col), sgInventoryHistory.column(col).width);
        for (int col = 0; col < pgPreviewHistory.ColCount(); ++col)
            registry.write_integer(preview_width_value + std::to_string(col), pgPreviewHistory.column(col).width);
        const QList<int> sizes = Splitter1->sizes();
        // A collapsed preview (size 0) writes nothing, so the last stored preview width stays.
        if (sizes.size() == 2 && sizes[1] > 0)
            registry.write_integer(preview_width, sizes[1]);
        registry.close_key();
    } catch (const std::exception&) {
        // Widths that cannot be kept are not worth a word at exit.
    }
}

void TfInventoryHistory::apply_language()
{
    setWindowTitle(ui_text(ui_texts.history));
    sgInventoryHistory.set_text(0, 0, ui_text(ui_texts.file_name));
    sgInventoryHistory.set_text(1, 0, ui_text(ui_texts.creation_date_ymdhms));
    bbRestore->setText(ui_text(ui_texts.restore));
    bbCancel->setText(ui_text(ui_texts.cancel));
    set_stock_grid_headers(pgPreviewHistory, app_settings.ui_settings.columns.stock);
}

void TfInventoryHistory::set_working_folder(const my_w_string& folder)
{
    working_folder_ = folder;
}

void TfInventoryHistory::sgInventoryHistorySelectCell(int row)
{
    // The busy cursor stays up for the whole file import, until this method returns.
    t_busy_cursor busy;
    show_preview_of_row(row);
}

void TfInventoryHistory::show_preview_of_row(int row)
{
    // Header rows and rows without data are ignored, and so is every early return below: each one
    // leaves the preview showing what it showed before.
    if (!sgInventoryHistory.is_data_row(row))
        return;
    const QString name = stock_backup_file_name(sgInventoryHistory, row);
    if (!name.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive))
        return;
    t_stock_fractional_or_true_shape_array stock;
    // The path is the working folder followed by "backup/stock/" and the copy's name; a file that
    // does not import leaves the preview as it was.
    if (!import_stock_from_file(stock, working_folder_.concat_utf8("backup/stock/").concat(to_w_string(name)), true))
        return;
    stock_array_to_grid(pgPreviewHistory, stock, app_settings.ui_settings.columns.stock);
}

void TfInventoryHistory::FormShow()
{
    QFont font = pgPreviewHistory.Font();
    // The preview takes the grid font from the settings at each showing, not only at construction.
    set_tfont_from_cad_font(font, app_settings.ui_settings.font_grid);
    pgPreviewHistory.setFont(font);
    // The column check boxes of the data page may have changed since.
    const t_stock_columns& columns = app_settings.ui_settings.columns.stock;
    setup_stock_grid_header(pgPreviewHistory, true, columns);
    apply_language();
    // An earlier showing's preview goes with its list.
    pgPreviewHistory.setRowCount(pgPreviewHistory.FixedRows() + 1);
    pgPreviewHistory.clear_rows(pgPreviewHistory.FixedRows(), pgPreviewHistory.RowCount() - 1);
    // Previews the first data row of the list, if that row names a readable XML copy.
    sgInventoryHistorySelectCell(sgInventoryHistory.FixedRows());
}

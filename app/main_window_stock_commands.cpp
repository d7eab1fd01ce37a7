// The stock toolbar and its menus, the stock commands and the stock
// history: thin members that hand the window's controls to the stock
// commands of grids/ through the window's side of their host interface.

#include <QCheckBox>
#include <QToolButton>

#include "app/main_window.h"
#include "app/main_window_controls.h"
#include "app/main_window_grid_output.h"
#include "dialogs/find_optimal_size_of_stock_window.h"
#include "dialogs/inventory_history_window.h"
#include "dialogs/set_trim_edge_dialog.h"
#include "dialogs/waste_history_window.h"
#include "engine/cutting_engine.h"
#include "grids/grids.h"
#include "ui/clipboard.h"
#include "ui/combo_box.h"
#include "ui/combo_box_ex.h"
#include "ui/dialog_responder.h"
#include "ui/menu_item.h"
#include "reports/adhesive_labels_settings_windows.h"
#include "reports/label_commands.h"
#include "ui/printer.h"
#include "ui/prof_grid.h"
#include "ui/prof_grid_print.h"
#include "ui/ui_text.h"
#include "storage/app_settings.h"
#include "storage/project_files.h"

namespace {

// The main window as the stock commands see it.
class t_main_window_stock_host : public t_window_grid_output<t_stock_commands_host> {
public:
    // Each command builds a host on the stack for just one call. It holds only a reference to the
    // window plus its own fallback history window.
    explicit t_main_window_stock_host(Tf_main_window& window) : w_(window) {}

    TProfGrid& stock_grid() override { return *w_.sgStock; }
    TProfGrid& parts_grid() override { return *w_.sgParts; }
    // The grain option is taken from the parts texture check box.
    bool grain_option() override { return w_.parts_cols_texture_cb->isChecked(); }
    // Returns the engine's arrays by reference, so the commands change the engine's stock, parts
    // and edge bands in place.
    t_stock_fractional_or_true_shape_array& engine_stock() override { return cutting_engine->stock; }
    t_parts_fractional_or_true_shape_array& engine_parts() override { return cutting_engine->parts; }
    const t_edge_bands_fractional_array& edge_band_catalogue() override { return cutting_engine->edge_bands; }
    bool has_results() override { return ::has_results(*cutting_engine); }
    void clear_all_results() override { w_.clear_all_results(); }
    void update_results_toolbar() override { w_.update_results_toolbar(); }
    void update_stock_toolbar() override { w_.update_stock_toolbar(); }
    void focus_stock_grid() override
    {
        w_.sgStock->SetFocus();
        w_.sgStock->scroll_into_view(w_.sgStock->Col(), w_.sgStock->Row());
    }
    void add_stock_materials_to_combo(const t_stock_fractional_or_true_shape_array& stock) override
    {
        ::add_stock_materials_to_combo(*w_.cb_material_types, stock);
    }
    void add_material_name(const QString& name) override
    {
        // Empty names and names already in the combo (index_of < 0 means absent) are skipped, so
        // the list gets no duplicates.
        if (!name.isEmpty() && w_.cb_material_types->index_of(name) < 0)
            w_.cb_material_types->add_item(name);
    }
    void choose_working_folder() override { w_.choose_working_folder(); }
    void start_optimisation() override { w_.start_tbClick(); }
    void set_accept_state(int state) override
    {
        // The state is stored before the button refreshes, because update_accept_button reads it.
        w_.accept_state = state;
        w_.update_accept_button();
    }

    void copy_stock_selection_to_clipboard() override { ::copy_stock_selection_to_clipboard(*w_.sgStock); }
    QString clipboard_text() override { return ::clipboard_text(); }

    bool edit_stock_labels(t_adhesive_labels_settings& settings) override
    {
        // Returns false when no stock label settings window exists, as if the user had cancelled.
        return f_adhesive_labels_stock_settings_window &&
               edit_label_settings(*f_adhesive_labels_stock_settings_window, settings);
    }
    bool choose_labels_printer(const QString& job_title) override
    {
        // Cancelling the print dialog returns false, and the job title is set only after the
        // dialog is accepted.
        if (!run_print_dialog(*w_.pdStickers))
            return false;
        w_.pdStickers->set_title(job_title);
        return true;
    }
    void print_stock_labels(const t_stock_fractional_or_true_shape_array& stock) override
    {
        // The lambda holds stock by reference. It is used while print_labels_on runs, during this
        // call.
        print_labels_on(*w_.pdStickers, app_settings.show_results.inventory_labels,
                        app_settings.show_results.my_company.name,
                        [&stock](t_label_pages& pages, const t_label_context& context) {
                            ::print_stock_labels(pages, stock, context);
                        });
    }
    bool find_optimal_stock_size(const t_parts_fractional_or_true_shape_array&,
                                 t_stock_fractional_or_true_shape& item) override
    {
        Tf_FindOptimalSizeOfStock_window* window = f_FindOptimalSizeOfStock_window;
        // Returns false if there is no window, if the dialog is not closed with OK, or if no
        // result row is selected. item is changed only on success.
        if (!window || window->ShowModal() != mrOk || !window->has_selected_result_row())
            return false;
        window->selected_row_to_stock(item);
        return true;
    }
    // Returns false when the trim dialog does not exist.
    bool edit_trims(t_trim_dialog_values& values) override { return fSetTrimEdge && fSetTrimEdge->edit(values); }

    // May create the fallback history window, so the grid belongs to whichever window backups()
    // returns.
    TProfGrid& backup_list() override { return backups().sgInventoryHistory; }
    TModalResult show_stock_backups(const my_w_string& working_dir) override
    {
        // The folder is set before the modal dialog opens, so the dialog lists that folder's
        // backups.
        backups().set_working_folder(working_dir);
        return backups().ShowModal();
    }

private:
    // The program's window; a window of its own where none was made (a
    // main window without the program around it).
    TfInventoryHistory& backups()
    {
        // The program-wide window is preferred whenever it exists.
        if (fInventoryHistory)
            return *fInventoryHistory;
        if (!backups_)
            backups_ = std::make_unique<TfInventoryHistory>(&w_);
        return *backups_;
    }

    Tf_main_window& w_;
    std::unique_ptr<TfInventoryHistory> backups_;
};

// Returns the program-wide window if it exists; otherwise it creates one in the caller's own,
// parented to parent. Because own belongs to the caller, a window created here lives only as long
// as the caller's unique_ptr.
template <typename Window>
Window& program_window(Window* global, std::unique_ptr<Window>& own, QWidget* parent)
{
    if (global)
        return *global;
    if (!own)
        own = std::make_unique<Window>(parent);
    return *own;
}

}  // namespace

void Tf_main_window::connect_stock_commands()
{
    // Connects a toolbar button to a member handler. Every click runs through guarded, which
    // receives the handler call.
    const auto button = [this](QToolButton* b, void (Tf_main_window::*handler)()) {
        QObject::connect(b, &QToolButton::clicked, this, guarded([this, handler] { (this->*handler)(); }));
    };
    button(stock_append_row_tb, &Tf_main_window::stock_append_row_tb_clicked);
    button(stock_delete_row_tb, &Tf_main_window::stock_delete_row_tb_clicked);
    button(stock_import_tb, &Tf_main_window::stock_import_tbClick);
    button(stock_print_tb, &Tf_main_window::stock_print_tb_clicked);
    button(stock_labels_print_tb, &Tf_main_window::stock_labels_print_tb_clicked);
    // The grid asks for a combo editor by column. sgStockGetEditControl chooses it from the stock
    // column settings.
    sgStock->OnGetEditControl = [this](TProfGrid&, int col, int, QComboBox*& control) {
        control = sgStockGetEditControl(col);
    };
    sgStock->OnGetEditControlResult = [this](TProfGrid&, int col, int row, QComboBox*, QString& text) {
        sgStockGetEditControlResult(col, row, text);
    };
    sgStock->OnCellChanged = [this](TProfGrid&, int col, int row, const QString&, QString& new_text, bool& can_exit) {
        sgStockCellChanged(col, row, new_text, can_exit);
    };
    sgStock->OnCellCleared = [this](TProfGrid&, int, int) { sgStockCellCleared(); };
    sgStock->OnCheckBoxClick = [this](TProfGrid&, int col, int row) { sgStockCheckBoxChanged(col, row); };
    sgStock->OnSelectCell = [this](TProfGrid&, int col, int row, bool&) { sgStockSelectCell(col, row); };
    // All three stock grids share one comparison. The sorted grid is passed in, so cells are read
    // from that grid, but with the stock column settings for all three.
    for (TProfGrid* grid : {sgStock, pgUtilizedStock2D, pgUtilizedStock1D})
        grid->OnCompareCells = [this](TProfGrid& sorted, int col, int row1, int row2) {
            return sgStockCompareCells(sorted, col, row1, row2);
        };
    sgStock->OnStartSort = [this](TProfGrid&, int) { sgStockStartSort(); };
    sgStock->OnEndSort = [this](TProfGrid&, int) { sgStockEndSort(); };
    sgStock->OnPastePlainText = [this](TProfGrid&, int, int row, const QString&) { sgStockPastePlainText(row); };
    sgStock->OnKeyDown = [this](TProfGrid&, TKey key, TShiftState shift, bool& consumed) {
        // OR keeps consumed true if something earlier already set it. sgStockKeyDown can only add
        // to it.
        consumed = sgStockKeyDown(key, shift) || consumed;
    };

    connect_click(stock_history_mi, this, [this] { stock_history_miClick(); });
    connect_click(history_garbage_Waste2D_mi, this, [this] { history_garbage_Waste2D_miClick(); });
    connect_click(history_garbage_Waste1D_mi, this, [this] { history_garbage_Waste1D_miClick(); });
    connect_click(stock_SortAscendingByArea_mi, this, [this] { stock_SortAscendingByArea_miClick(); });
    connect_click(stock_SortDescendingByArea_mi, this, [this] { stock_SortDescendingByArea_miClick(); });
    connect_click(stock_find_size_mi, this, [this] { stock_find_size_miClick(); });
    connect_click(stock_export_mi, this, [this] { stock_export_miClick(); });
    connect_click(stock_import_append_mi, this, [this] { stock_import_append_miClick(); });
    connect_click(stock_clear_grid_mi, this, [this] { stock_clear_grid_miClick(); });
    connect_click(stock_group_identical_mi, this, [this] { stock_group_identical_miClick(); });
}

void Tf_main_window::append_stock_row()
{
    // Each command wraps the window in a fresh host and hands it to the free function of the same
    // name in grids/.
    t_main_window_stock_host host(*this);
    ::append_stock_row(host);
}

void Tf_main_window::delete_stock_rows()
{
    t_main_window_stock_host host(*this);
    ::delete_stock_rows(host);
}

void Tf_main_window::clear_stock()
{
    t_main_window_stock_host host(*this);
    ::clear_stock(host, project_files.working_dir, project_files.stock_file);
}

void Tf_main_window::import_stock()
{
    t_main_window_stock_host host(*this);
    ::import_stock(host, od_import_stock);
}

void Tf_main_window::import_and_append_stock()
{
    t_main_window_stock_host host(*this);
    ::import_and_append_stock(host, od_import_stock);
}

void Tf_main_window::export_stock_grid()
{
    t_main_window_stock_host host(*this);
    ::export_stock_grid(host, sd_export_stock);
}

void Tf_main_window::print_stock_grid()
{
    t_main_window_stock_host host(*this);
    ::print_stock_grid(host);
}

void Tf_main_window::print_stock_grid_labels()
{
    t_main_window_stock_host host(*this);
    ::print_stock_grid_labels(host);
}

void Tf_main_window::find_optimal_stock_size()
{
    t_main_window_stock_host host(*this);
    ::find_optimal_stock_size(host);
}

void Tf_main_window::sort_stock_by_area_ascending()
{
    t_main_window_stock_host host(*this);
    // true selects ascending order by area, false descending.
    sort_stock_by_area(host, true);
}

void Tf_main_window::sort_stock_by_area_descending()
{
    t_main_window_stock_host host(*this);
    sort_stock_by_area(host, false);
}

void Tf_main_window::finish_stock_paste(int first_row, int last_row)
{
    t_main_window_stock_host host(*this);
    ::finish_stock_paste(host, first_row, last_row);
}

void Tf_main_window::group_identical_stock()
{
    t_main_window_stock_host host(*this);
    ::group_identical_stock(host);
}

void Tf_main_window::show_stock_history()
{
    t_main_window_stock_host host(*this);
    ::show_stock_history(host, project_files.working_dir, project_files.stock_file);
}

void Tf_main_window::show_waste_history_2d()
{
    // Nothing is shown unless a 2D waste history is pending.
    if (!pending_history_2d)
        return;
    // Stays empty when the program-wide window exists. Otherwise it owns a window for this call
    // only.
    std::unique_ptr<Tf_history_waste_2D_window> own;
    Tf_history_waste_2D_window& window = program_window(f_history_waste_2D_window, own, this);
    ::show_waste_history_2d(window, *pending_history_2d, project_files.working_dir.concat_utf8(history_file_2d));
    // Only the 2D history grid is cut back to its fixed header rows after showing. The 1D method
    // does not do this.
    window.pgHistory.setRowCount(window.pgHistory.FixedRows());
}

void Tf_main_window::show_waste_history_1d()
{
    if (!pending_history_1d)
        return;
    std::unique_ptr<Tf_history_waste_1D_window> own;
    Tf_history_waste_1D_window& window = program_window(f_history_waste_1D_window, own, this);
    ::show_waste_history_1d(window, *pending_history_1d, project_files.working_dir.concat_utf8(history_file_1d));
}

// Each toolbar and menu handler only forwards to the named command.
void Tf_main_window::stock_append_row_tb_clicked() { append_stock_row(); }
void Tf_main_window::stock_delete_row_tb_clicked() { delete_stock_rows(); }
void Tf_main_window::stock_import_tbClick() { import_stock(); }
void Tf_main_window::stock_print_tb_clicked() { print_stock_grid(); }
void Tf_main_window::stock_labels_print_tb_clicked() { print_stock_grid_labels(); }
void Tf_main_window::stock_history_miClick() { show_stock_history(); }
void Tf_main_window::history_garbage_Waste2D_miClick() { show_waste_history_2d(); }
void Tf_main_window::history_garbage_Waste1D_miClick() { show_waste_history_1d(); }
void Tf_main_window::stock_SortAscendingByArea_miClick() { sort_stock_by_area_ascending(); }
void Tf_main_window::stock_SortDescendingByArea_miClick() { sort_stock_by_area_descending(); }
void Tf_main_window::stock_find_size_miClick() { find_optimal_stock_size(); }
void Tf_main_window::stock_export_miClick() { export_stock_grid(); }
void Tf_main_window::stock_import_append_miClick() { import_and_append_stock(); }
void Tf_main_window::stock_clear_grid_miClick() { clear_stock(); }
void Tf_main_window::stock_group_identical_miClick() { group_identical_stock(); }

QComboBox* Tf_main_window::sgStockGetEditControl(int col)
{
    // The editor is picked by column from the stock column settings: the material types combo or
    // the grain combo.
    return stock_edit_control(col, app_settings.ui_settings.columns.stock, cb_material_types, cb_grain);
}

void Tf_main_window::sgStockGetEditControlResult(int col, int row, QString& text)
{
    t_main_window_stock_host host(*this);
    stock_edit_control_result(host, col, row, text);
}

void Tf_main_window::sgStockCellChanged(int col, int row, QString& new_text, bool& can_exit)
{
    t_main_window_stock_host host(*this);
    stock_cell_changed(host, col, row, new_text, can_exit);
}

void Tf_main_window::sgStockCellCleared()
{
    t_main_window_stock_host host(*this);
    stock_cell_cleared(host);
}

void Tf_main_window::sgStockCheckBoxChanged(int col, int row)
{
    t_main_window_stock_host host(*this);
    stock_check_box_changed(host, col, row);
}

void Tf_main_window::sgStockSelectCell(int col, int row)
{
    t_main_window_stock_host host(*this);
    stock_select_cell(host, col, row);
}

int Tf_main_window::sgStockCompareCells(TProfGrid& grid, int col, int row1, int row2)
{
    // Compares by the stock column settings, whichever of the three grids is being sorted.
    return stock_compare_cells(grid, app_settings.ui_settings.columns.stock, col, row1, row2);
}

void Tf_main_window::sgStockStartSort()
{
    t_main_window_stock_host host(*this);
    stock_start_sort(host);
}

void Tf_main_window::sgStockEndSort()
{
    t_main_window_stock_host host(*this);
    stock_end_sort(host);
}

void Tf_main_window::sgStockPastePlainText(int row)
{
    // The paste range is held in paste_first_row and paste_last_row. sgStockKeyDown passes the
    // same pair to stock_key_down.
    stock_paste_plain_text(paste_first_row, paste_last_row, row);
}

bool Tf_main_window::sgStockKeyDown(TKey key, TShiftState shift)
{
    t_main_window_stock_host host(*this);
    // Key commands also receive the paste range and the stock file's folder and name.
    return stock_key_down(host, key, shift, paste_first_row, paste_last_row, project_files.working_dir,
                          project_files.stock_file);
}

/*
 * Edits the catalogue's edge bands in a grid whose rows are built from a
 * t_edge_bands_fractional_array and read back into one. Filling keeps the whole array in sources_
 * and tags each shown row with its index there, so reading back can start from the source band and
 * keep the fields the grid does not show. Grid events keep not_editing in step with the cell
 * editor and refresh the toolbar, and typed cells pass through check_typed_cell. OK ends the edit
 * and checks the grid; FormClose then keeps the window open while close_permission is false.
 */
#include "dialogs/edge_band_types_window.h"

#include <QToolButton>
#include <algorithm>

#include "grids/grid_cells.h"
#include "grids/grid_row_look.h"
#include "storage/number_texts.h"
#include "storage/project_files.h"
#include "ui/application.h"
#include "ui/dialog_responder.h"
#include "ui/prof_grid_view.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"
#include "translations/ui_texts.h"

namespace {

// Widths follow the column order index, name, thickness, price, look and button; the index and
// look columns cannot be sorted.
t_catalogue_editor_design band_design()
{
    t_catalogue_editor_design design;
    design.col_count = TfCantTypes_form::col_count;
    design.default_widths = {25, 90, 90, 90, 90, 25};
    design.width_value = "EdgeBand";
    design.unsortable_cols = {TfCantTypes_form::index_col, TfCantTypes_form::look_col};
    design.cut_copy_paste = true;
    return design;
}

t_type_editor_design band_looks()
{
    t_type_editor_design looks;
    looks.look_col = TfCantTypes_form::look_col;
    looks.button_col = TfCantTypes_form::button_col;
    // New rows take white, the same colour append_row gives its rows.
    looks.new_row_colour = clWhite;
    looks.missing_picture_shows_colour = true;
    return looks;
}

}  // namespace

TfCantTypes_form::TfCantTypes_form(QWidget* parent)
    : TfCantTypes_window(parent), t_catalogue_type_editor(*this, band_design(), band_looks())
{
    setObjectName("fCantTypes_window");
    resize(469, 368);
    pg_data.setSortIndicatorColor(clRed);
    pg_data.OnKeyDown = [this](TProfGrid&, TKey key, TShiftState shift, bool& consumed) {
        // not_editing is passed along so the shared key handling knows whether a cell editor is
        // open.
        catalogue_key_down(key, shift, not_editing, consumed);
    };
    pg_data.OnSelectCell = [this](TProfGrid&, int, int, bool&) { update_toolbar(); };
    pg_data.OnCellChanged = [this](TProfGrid&, int col, int row, const QString&, QString& new_text, bool& can_exit) {
        pg_dataCellChanged(col, row, new_text, can_exit);
    };
    // Fetching the edit text means an editor is opening; the cell exit below marks it closed
    // again.
    pg_data.OnGetEditText = [this](TProfGrid&, int, int, QString&) { not_editing = false; };
    pg_data.OnCellExit = [this](TProfGrid&, int, int) {
        not_editing = true;
        // The commit handler runs before the value is stored.
        update_toolbar();
    };
    pg_data.OnCompareCells = [](TProfGrid& grid, int col, int row1, int row2) {
        // Only the thickness column, whose cells hold fraction texts, uses compare_number_texts;
        // every other column sorts by the grid's default comparison.
        if (col != thickness_col)
            return grid.default_compare(col, row1, row2);
        return compare_number_texts(to_w_string(grid.text(col, row1)).c_str(),
                                    to_w_string(grid.text(col, row2)).c_str());
    };
    connect(btnAdd, &QToolButton::clicked, this, guarded([this] { btnAddClick(); }));
    connect(btnDelete, &QToolButton::clicked, this, guarded([this] { btnDeleteClick(); }));
    connect(btnPrint, &QToolButton::clicked, this, guarded([this] { btnPrintClick(); }));
    connect(btnExport, &QToolButton::clicked, this, guarded([this] { btnExportClick(); }));
    connect(bbOk, &QPushButton::clicked, this, guarded([this] { bbOkClick(); }));
    connect(bbCancel, &QPushButton::clicked, this, guarded([this] { bbCancelClick(); }));
    set_captions();
}

TfCantTypes_form::~TfCantTypes_form()
{
    // Column widths are saved before the look objects of the rows are freed.
    save_column_widths();
    free_look_objects();
}

QString TfCantTypes_form::picture_folder() const
{
    return to_qstring(project_files.edge_bands_dir);
}

void TfCantTypes_form::set_captions()
{
    setWindowTitle(ui_text(ui_texts.types_of_edge_bands));
    btnAdd->setText(ui_text(ui_texts.append));
    btnDelete->setText(ui_text(ui_texts.delete_caption));
    btnPrint->setText(ui_text(ui_texts.print));
    btnExport->setText(ui_text(ui_texts.export_caption));
    pg_data.set_text(index_col, 0, "#");
    pg_data.set_text(name_col, 0, ui_text(ui_texts.name));
    pg_data.set_text(thickness_col, 0, ui_text(ui_texts.thickness));
    pg_data.set_text(price_col, 0, ui_text(ui_texts.price));
    pg_data.set_text(look_col, 0, ui_text(ui_texts.color_pattern));
    for (int col = 0; col < col_count; ++col)
        pg_data.set_cell_color(col, 0, clYellow);
    bbCancel->setText(ui_text(ui_texts.cancel));
}

void TfCantTypes_form::FormShow()
{
    apply_grid_font();
    set_captions();
    // Resetting close_permission on each showing keeps a refusal from an earlier OK from blocking
    // the next close.
    close_permission = true;
    not_editing = true;
    update_toolbar();
    centre_on_owner(*this);
}

void TfCantTypes_form::FormClose(TCloseAction& action)
{
    // bbOkClick leaves close_permission false when the edit or the check fails, and caNone then
    // keeps the window open with the grid as it is.
    if (!close_permission)
        action = caNone;
}

void TfCantTypes_form::fill_grid_from_edge_bands(const t_edge_bands_fractional_array& bands)
{
    // A pending edit is dropped and the old rows' look objects are freed before the rows are
    // replaced.
    pg_data.cancel_edit();
    free_look_objects();
    // sources_ keeps every band, named or not, so a row's source index is the band's position in
    // bands.items; a band at index 2 behind a nameless one at index 1 gets source 2.
    sources_ = bands.items;
    // With no bands the grid keeps only its fixed rows, and the refill and the renumbering are
    // skipped.
    if (bands.items.empty()) {
        pg_data.setRowCount(pg_data.FixedRows());
        update_toolbar();
        return;
    }
    t_grid_update update(pg_data);
    pg_data.setRowCount(pg_data.FixedRows());
    for (std::size_t i = 0; i < bands.items.size(); ++i) {
        const t_edge_band_fractional& band = bands.items[i];
        // A nameless band gets no row, and since reading builds the array from rows only, it is
        // absent from the array read back.
        if (band.name.is_empty())
            continue;
        const int row = append_look_row(band.color, band.filename);
        set_source(row, static_cast<int>(i));
        pg_data.set_text(name_col, row, to_qstring(band.name));
        pg_data.set_text(thickness_col, row, to_qstring(fractional_to_text(band.thickness)));
        pg_data.set_value(price_col, row, band.price);
    }
    renumber_rows();
}

void TfCantTypes_form::read_edge_bands_from_grid(t_edge_bands_fractional_array& bands)
{
    bands.clear();
    // max(0, ...) keeps the reserve count from going negative when the grid has no data rows.
    bands.items.reserve(static_cast<std::size_t>(std::max(0, pg_data.RowCount() - pg_data.FixedRows())));
    for (int row = pg_data.FixedRows(); row < pg_data.RowCount(); ++row) {
        const QString name = cell_text(pg_data, name_col, row);
        // Rows whose name cell is empty are dropped.
        if (name.isEmpty())
            continue;
        const int source = source_of(row);
        t_edge_band_fractional band;
        // An index outside sources_ leaves the default band, so such a row keeps only what the
        // grid shows.
        if (source >= 0 && source < static_cast<int>(sources_.size()))
            band = sources_[static_cast<std::size_t>(source)];
        band.name = to_w_string(name);
        const QString thickness = cell_text(pg_data, thickness_col, row);
        // An empty thickness becomes a default fractional_double, and an empty or unreadable price
        // becomes 0.
        band.thickness = thickness.isEmpty() ? fractional_double() : text_to_fractional(to_w_string(thickness).c_str());
        double price = 0.0;
        if (cell_text(pg_data, price_col, row).isEmpty() || !variant_to_double(pg_data.value(price_col, row), price))
            price = 0.0;
        band.price = price;
        const t_opt_mat* look = look_of(row);
        // A row without a look object takes the default band's colour and filename.
        const t_edge_band_fractional defaults;
        band.color = look ? look->colour : defaults.color;
        band.filename = look ? look->picture : defaults.filename;
        bands.items.push_back(band);
    }
}

void TfCantTypes_form::append_row()
{
    // A new row starts white with no picture and a price of 0, and gets no source index.
    const int row = append_look_row(clWhite, my_w_string());
    pg_data.set_value(price_col, row, 0.0);
    renumber_grid_index_column(pg_data, row);
    pg_data.set_current_cell(name_col, row);
    pg_data.scroll_into_view(name_col, row);
    pg_data.SetFocus();
    update_toolbar();
}

void TfCantTypes_form::update_toolbar()
{
    // Print and Export need at least one named row; Delete needs a selection whose top row is a
    // data row.
    const bool names = !grid_has_no_names();
    btnPrint->setEnabled(names);
    btnExport->setEnabled(names);
    const QRect selection = pg_data.Selection();
    btnDelete->setEnabled(!selection.isEmpty() && pg_data.is_data_row(selection.top()));
}

bool TfCantTypes_form::check_grid()
{
    for (int row = pg_data.FixedRows(); row < pg_data.RowCount(); ++row) {
        // Names are trimmed, and empty thickness and price cells get zero, so every row holds
        // numbers before the duplicate check.
        pg_data.set_text(name_col, row, trim_blanks(pg_data.text(name_col, row)));
        if (pg_data.cell_is_empty(thickness_col, row))
            pg_data.set_text(thickness_col, row, "0");
        if (pg_data.cell_is_empty(price_col, row))
            pg_data.set_value(price_col, row, 0.0);
    }
    int earlier = -1;
    int later = -1;
    // On a duplicate the earlier of the two rows takes the focus and the check fails.
    if (find_duplicate_names(pg_data, earlier, later)) {
        MessageDlg(ui_text(ui_texts.types_duplicated), mtError, mbOK);
        pg_data.set_current_cell(name_col, earlier);
        pg_data.SetFocus();
        return false;
    }
    return true;
}

void TfCantTypes_form::bbOkClick()
{
    t_busy_cursor busy;
    // If committing the open cell fails, check_grid does not run and close_permission stays false.
    close_permission = pg_data.end_edit() && check_grid();
}

void TfCantTypes_form::bbCancelClick()
{
    // Cancel drops the pending edit and always allows the close.
    pg_data.cancel_edit();
    close_permission = true;
}

void TfCantTypes_form::btnExportClick()
{
    pg_data.end_edit();
    // export_grid receives check_grid to run before it writes.
    export_grid(ui_text(ui_texts.types_of_edge_bands), [this] { return check_grid(); });
}

QString TfCantTypes_form::cell_refusal(int col, QString& text) const
{
    // Every text is trimmed in place, and an empty cell is accepted in every column.
    text = trim_blanks(text);
    if (col == thickness_col && !text.isEmpty()) {
        // Thickness must read as a number or fraction not below zero; "-1" is refused with the
        // at-least-zero message followed by the text.
        fractional_double value;
        if (!parse_fractional_text(to_w_string(text).c_str(), value))
            return ui_text(ui_texts.value_must_be_real_or_fraction);
        if (value < 0.0)
            return ui_text(ui_texts.value_at_least_zero) + ": " + text;
    } else if (col == price_col && !text.isEmpty()) {
        double price = 0.0;
        if (!variant_to_double(QVariant(text), price))
            return ui_text(ui_texts.invalid_number);
        // The -1e-6 margin lets a price such as -0.0000001 pass while -0.01 is refused.
        if (price < -1e-6)
            return ui_text(ui_texts.value_at_least_zero) + ": " + text;
    } else if (col == look_col) {
        // Text typed into the look column is cleared, so that cell keeps no text.
        text.clear();
    }
    return QString();
}

void TfCantTypes_form::pg_dataCellChanged(int col, int, QString& new_text, bool& can_exit)
{
    check_typed_cell(col, new_text, can_exit);
    // After the check the toolbar is refreshed, as a commit may fill or empty a name.
    update_toolbar();
}

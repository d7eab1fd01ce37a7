/*
 * Edits the catalogue of extra components in a grid, filled from a t_extra_components_array and
 * read back into one. Filling keeps the whole array in sources_ and stores each shown row's index
 * there as row data, with -1 for rows added by the user or by a paste, so reading back can restore
 * the part number. Cell commits go through check_typed_cell, and OK ends the edit and runs
 * check_grid, which trims cells, drops nameless rows and refuses duplicate names; FormClose keeps
 * the window open while close_permission is false. Import replaces the grid from an XML catalogue
 * file, and export checks the grid before writing.
 */
#include "dialogs/extra_components_window.h"

#include <QFileInfo>
#include <QToolButton>

#include "grids/grid_cells.h"
#include "grids/grid_row_look.h"
#include "grids/path_texts.h"
#include "storage/number_texts.h"
#include "ui/application.h"
#include "ui/dialog_responder.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"
#include "translations/ui_texts.h"

namespace {

// Six columns with only the index column unsortable; the design also sets hidden_import and
// cut_copy_paste.
t_catalogue_editor_design components_design()
{
    t_catalogue_editor_design design;
    design.col_count = Tf_ExtraComponents_form::col_count;
    design.default_widths = {25, 90, 90, 90, 90, 90};
    design.width_value = "ExtraComponent";
    design.unsortable_cols = {Tf_ExtraComponents_form::index_col};
    design.hidden_import = true;
    design.cut_copy_paste = true;
    return design;
}

QString price_text(double price)
{
    return to_qstring(double_to_text(price));
}

}  // namespace

Tf_ExtraComponents_form::Tf_ExtraComponents_form(QWidget* parent)
    : Tf_ExtraComponents_window(parent), t_catalogue_editor(*this, components_design())
{
    setObjectName("f_ExtraComponents_window");
    resize(566, 392);
    pg_data.setSortIndicatorColor(clRed);
    // The header row is coloured yellow once here, not in set_captions.
    for (int col = 0; col < col_count; ++col)
        pg_data.set_cell_color(col, 0, clYellow);
    pg_data.OnKeyDown = [this](TProfGrid&, TKey key, TShiftState shift, bool& consumed) {
        catalogue_key_down(key, shift, not_editing, consumed);
    };
    pg_data.OnCellChanged = [this](TProfGrid&, int col, int row, const QString&, QString& new_text, bool& can_exit) {
        pg_dataCellChanged(col, row, new_text, can_exit);
    };
    pg_data.OnGetEditText = [this](TProfGrid&, int, int, QString&) { not_editing = false; };
    pg_data.OnCellExit = [this](TProfGrid&, int, int) {
        not_editing = true;
        // The commit handler runs before the value is stored.
        update_toolbar();
    };
    pg_data.OnSelectCell = [this](TProfGrid&, int, int, bool&) { update_toolbar(); };
    // Rows a paste adds are new rows of the window.
    pg_data.OnRowsAdded = [this](TProfGrid&, int first_row, int count) {
        // -1 marks a row with no source, so its part number is left at its default when the grid
        // is read.
        for (int row = first_row; row < first_row + count; ++row)
            pg_data.setRowData(row, -1);
        // Renumbering starts at the first added row.
        renumber_grid_index_column(pg_data, first_row);
    };
    connect(btnAdd, &QToolButton::clicked, this, guarded([this] { btnAddClick(); }));
    connect(btnDelete, &QToolButton::clicked, this, guarded([this] { btnDeleteClick(); }));
    connect(btnPrint, &QToolButton::clicked, this, guarded([this] { btnPrintClick(); }));
    connect(btnExport, &QToolButton::clicked, this, guarded([this] { tb_exportClick(); }));
    connect(tb_import, &QToolButton::clicked, this, guarded([this] { tb_importClick(); }));
    connect(bbOk, &QPushButton::clicked, this, guarded([this] { bbOkClick(); }));
    connect(bbCancel, &QPushButton::clicked, this, guarded([this] { bbCancelClick(); }));

    // Three description and pattern pairs separated by bars, shared by the export and import
    // dialogs; load_components_file still accepts only XML files.
    const QString filter = "CSV (*.csv)|*.csv|Excel (*.xlsx;*.xls)|*.xlsx;*.xls|xml|*.xml";
    sd_export.Filter = filter;
    // csv is the default extension of the open dialog.
    odExtra.DefaultExt = "csv";
    odExtra.Filter = filter;
    set_captions();
}

Tf_ExtraComponents_form::~Tf_ExtraComponents_form()
{
    save_column_widths();
}

void Tf_ExtraComponents_form::set_captions()
{
    setWindowTitle(ui_text(ui_texts.extra_components));
    btnAdd->setText(ui_text(ui_texts.append));
    btnDelete->setText(ui_text(ui_texts.delete_caption));
    btnPrint->setText(ui_text(ui_texts.print));
    tb_import->setText(ui_text(ui_texts.import_caption));
    btnExport->setText(ui_text(ui_texts.export_caption));
    pg_data.set_text(index_col, 0, "#");
    pg_data.set_text(name_col, 0, ui_text(ui_texts.name));
    pg_data.set_text(unit_col, 0, ui_text(ui_texts.measurement_unit));
    pg_data.set_text(price_col, 0, ui_text(ui_texts.price));
    pg_data.set_text(quantity_col, 0, ui_text(ui_texts.quantity));
    pg_data.set_text(label_col, 0, ui_text(ui_texts.label));
    bbCancel->setText(ui_text(ui_texts.cancel));
}

void Tf_ExtraComponents_form::FormShow()
{
    apply_grid_font();
    set_captions();
    close_permission = true;
    not_editing = true;
    update_toolbar();
    // This editor centres on the desktop rather than on its owner.
    centre_on_desktop(*this);
}

void Tf_ExtraComponents_form::FormClose(TCloseAction& action)
{
    if (!close_permission)
        action = caNone;
}

void Tf_ExtraComponents_form::fill_grid_from_components(const t_extra_components_array& components)
{
    pg_data.cancel_edit();
    // sources_ keeps every component, named or not, so the row data is the component's position in
    // components.items.
    sources_ = components.items;
    t_grid_update update(pg_data);
    pg_data.setRowCount(pg_data.FixedRows());
    for (std::size_t i = 0; i < components.items.size(); ++i) {
        const t_extra_component& component = components.items[i];
        // Nameless components get no row and so are left out when the grid is read back.
        if (component.name.is_empty())
            continue;
        const int row = pg_data.append_row();
        pg_data.setRowData(row, static_cast<int>(i));
        pg_data.set_text(name_col, row, to_qstring(component.name));
        pg_data.set_text(unit_col, row, to_qstring(component.unit));
        pg_data.set_text(price_col, row, price_text(component.price));
        pg_data.set_text(quantity_col, row, to_qstring(fractional_to_text(component.quantity)));
        pg_data.set_text(label_col, row, to_qstring(component.label));
    }
    renumber_rows();
}

void Tf_ExtraComponents_form::read_components_from_grid(t_extra_components_array& components)
{
    components.clear();
    for (int row = pg_data.FixedRows(); row < pg_data.RowCount(); ++row) {
        const QString name = cell_text(pg_data, name_col, row);
        if (name.isEmpty())
            continue;
        bool known = false;
        // Row data that is not an integer, -1, or past the end of sources_ gives no part number.
        const int source = pg_data.RowData(row).toInt(&known);
        t_extra_component component;
        if (known && source >= 0 && source < static_cast<int>(sources_.size()))
            component.part_no = sources_[static_cast<std::size_t>(source)].part_no;
        component.name = to_w_string(name);
        component.unit = to_w_string(cell_text(pg_data, unit_col, row));
        double price = 0.0;
        // An empty or unreadable price, and an empty quantity, keep the values of a default
        // t_extra_component.
        if (!cell_text(pg_data, price_col, row).isEmpty() && variant_to_double(pg_data.value(price_col, row), price))
            component.price = price;
        const QString quantity = cell_text(pg_data, quantity_col, row);
        if (!quantity.isEmpty())
            component.quantity = text_to_fractional(to_w_string(quantity).c_str());
        component.label = to_w_string(cell_text(pg_data, label_col, row));
        components.items.push_back(component);
    }
}

void Tf_ExtraComponents_form::append_row()
{
    // The new row opens in the current column when that is a data column, otherwise in the name
    // column.
    const int col = pg_data.Col() >= pg_data.FixedCols() ? pg_data.Col() : name_col;
    const int row = pg_data.append_row();
    // -1 marks the row as having no source component.
    pg_data.setRowData(row, -1);
    renumber_grid_index_column(pg_data, row);
    pg_data.set_current_cell(col, row);
    pg_data.scroll_into_view(col, row);
    pg_data.SetFocus();
    update_toolbar();
}

void Tf_ExtraComponents_form::update_toolbar()
{
    const bool names = !grid_has_no_names();
    btnPrint->setEnabled(names);
    btnExport->setEnabled(names);
    const QRect selection = pg_data.Selection();
    btnDelete->setEnabled(!selection.isEmpty() && pg_data.is_data_row(selection.top()));
}

bool Tf_ExtraComponents_form::check_grid()
{
    // The row numbers are the program's own and need no trimming; they stay
    // numbers for the exports.
    for (int row = pg_data.FixedRows(); row < pg_data.RowCount(); ++row)
        for (int col = name_col; col < col_count; ++col)
            trim_cell(pg_data, col, row);
    bool deleted = false;
    // Rows with empty names are deleted; the index advances only past kept rows, since a deletion
    // moves the next row into the same index.
    for (int row = pg_data.FixedRows(); row < pg_data.RowCount();) {
        if (pg_data.cell_is_empty(name_col, row)) {
            pg_data.delete_row(row);
            deleted = true;
        } else {
            ++row;
        }
    }
    // Row numbers are renewed only when a row went away.
    if (deleted)
        renumber_rows();
    int earlier = -1;
    int later = -1;
    // On a duplicate the earlier row takes the focus before the message shows, and the check
    // fails.
    if (find_duplicate_names(pg_data, earlier, later)) {
        pg_data.set_current_cell(name_col, earlier);
        pg_data.SetFocus();
        MessageDlg(ui_text(ui_texts.types_duplicated), mtError, mbOK);
        return false;
    }
    return true;
}

bool Tf_ExtraComponents_form::load_components_file(const QString& path, t_extra_components_array& components)
{
    // The extension, as upper_extension gives it, must equal ".XML", so "list.xml" and "LIST.XML"
    // pass while a CSV or workbook file returns false.
    if (!QFileInfo(path).isFile() || upper_extension(path) != ".XML")
        return false;
    // The file is read into a separate array and copied only on success, so components stays
    // untouched on failure.
    t_extra_components_array loaded;
    if (!loaded.load_file(to_w_string(path)))
        return false;
    components = loaded;
    return true;
}

void Tf_ExtraComponents_form::bbOkClick()
{
    t_busy_cursor busy;
    // A failed commit skips check_grid and leaves close_permission false, so FormClose keeps the
    // window open.
    close_permission = pg_data.end_edit() && check_grid();
}

void Tf_ExtraComponents_form::bbCancelClick()
{
    // Cancel drops the pending edit and always allows the close.
    pg_data.cancel_edit();
    close_permission = true;
}

void Tf_ExtraComponents_form::btnDeleteClick()
{
    const QRect selection = pg_data.Selection();
    // Deletion needs a data row at the top of the selection and a Yes to the question; the pending
    // edit is cancelled before the row goes.
    if (!selection.isEmpty() && pg_data.is_data_row(selection.top()) &&
        MessageDlg(ui_text(ui_texts.delete_piece_question), mtConfirmation, mbYesNo) == mrYes) {
        pg_data.cancel_edit();
        pg_data.delete_row(selection.top());
        renumber_rows();
    }
    update_toolbar();
}

void Tf_ExtraComponents_form::tb_importClick()
{
    // A dismissed dialog changes nothing.
    if (!odExtra.Execute())
        return;
    t_extra_components_array components;
    // A file that does not read leaves the grid as it was.
    if (!load_components_file(odExtra.FileName, components))
        return;
    // Filling replaces both the rows and sources_, so part numbers then come from the imported
    // file.
    fill_grid_from_components(components);
    update_toolbar();
}

void Tf_ExtraComponents_form::tb_exportClick()
{
    pg_data.end_edit();
    // check_grid runs before the export; the last callback saves the grid's rows as a catalogue
    // file through save_file at the path it is given.
    export_grid(ui_text(ui_texts.extra_components), [this] { return check_grid(); },
                [this](const QString& path) {
                    t_extra_components_array components;
                    read_components_from_grid(components);
                    return components.save_file(to_w_string(path));
                });
}

QString Tf_ExtraComponents_form::cell_refusal(int col, QString& text) const
{
    // A non-empty price must read as a number and not fall below -1e-6; a price of -0.01 is
    // refused with the at-least-zero message and the text.
    if (col == price_col) {
        text = trim_blanks(text);
        double price = 0.0;
        if (!text.isEmpty()) {
            if (!variant_to_double(QVariant(text), price))
                return ui_text(ui_texts.price_must_be_real);
            if (price < -1e-6)
                return ui_text(ui_texts.value_at_least_zero) + ": " + text;
        }
    } else if (col == quantity_col) {
        // A non-empty quantity must read as a number or fraction; only the price and quantity
        // texts are trimmed here.
        text = trim_blanks(text);
        fractional_double quantity;
        if (!text.isEmpty() && !parse_fractional_text(to_w_string(text).c_str(), quantity))
            return ui_text(ui_texts.value_must_be_real_or_fraction);
    }
    return QString();
}

void Tf_ExtraComponents_form::pg_dataCellChanged(int col, int, QString& new_text, bool& can_exit)
{
    // The toolbar is refreshed after every commit, as a commit may fill or empty a name.
    check_typed_cell(col, new_text, can_exit);
    update_toolbar();
}

/*
 * Builds the material type editor on the shared catalogue type editor. type_design and type_looks
 * give the base the four columns, their default widths, the stored-width name "Materials" and
 * which columns hold the look and its button. fill_grid_from_types keeps a copy of the incoming
 * types and records, for each row, the index of the type it came from, so that
 * read_types_from_grid can carry over fields the grid never shows. Closing depends on
 * close_permission: OK sets it only when editing ends and no name repeats, Cancel always sets it,
 * and FormClose keeps the window open while it is false.
 */
#include "dialogs/material_types_window.h"

#include <QToolButton>

#include "grids/grid_cells.h"
#include "grids/grid_row_look.h"
#include "storage/project_files.h"
#include "ui/application.h"
#include "ui/dialog_responder.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"
#include "translations/ui_texts.h"

namespace {

t_catalogue_editor_design type_design()
{
    t_catalogue_editor_design design;
    design.col_count = Tf_sheets_bars_types_form::col_count;
    // Widths in enum order: index, name, look, button.
    design.default_widths = {25, 70, 70, 25};
    design.width_value = "Materials";
    design.unsortable_cols = {Tf_sheets_bars_types_form::index_col, Tf_sheets_bars_types_form::look_col};
    design.cut_copy_paste = true;
    return design;
}

t_type_editor_design type_looks()
{
    t_type_editor_design looks;
    looks.look_col = Tf_sheets_bars_types_form::look_col;
    looks.button_col = Tf_sheets_bars_types_form::button_col;
    // New rows start black, as append_row also passes clBlack.
    looks.new_row_colour = clBlack;
    looks.missing_picture_shows_colour = false;
    return looks;
}

}  // namespace

Tf_sheets_bars_types_form::Tf_sheets_bars_types_form(QWidget* parent)
    : Tf_sheets_bars_types_window(parent), t_catalogue_type_editor(*this, type_design(), type_looks())
{
    setObjectName("f_sheets_bars_types_window");
    resize(300, 368);
    pg_data.setSortIndicatorColor(clMaroon);
    // Whether a cell editor is open is the grid's own state here.
    pg_data.OnKeyDown = [this](TProfGrid& grid, TKey key, TShiftState shift, bool& consumed) {
        catalogue_key_down(key, shift, !grid.EditorMode(), consumed);
    };
    pg_data.OnSelectCell = [this](TProfGrid&, int, int, bool&) { update_toolbar(); };
    // The commit handler runs before the value is stored.
    pg_data.OnCellExit = [this](TProfGrid&, int, int) { update_toolbar(); };
    pg_data.OnCellChanged = [this](TProfGrid&, int col, int row, const QString&, QString& new_text, bool& can_exit) {
        pg_dataCellChanged(col, row, new_text, can_exit);
    };
    connect(btnAdd, &QToolButton::clicked, this, guarded([this] { btnAddClick(); }));
    connect(btnDelete, &QToolButton::clicked, this, guarded([this] { btnDeleteClick(); }));
    connect(btnPrint, &QToolButton::clicked, this, guarded([this] { btnPrintClick(); }));
    connect(btnExport, &QToolButton::clicked, this, guarded([this] { btnExportClick(); }));
    connect(bbOk, &QPushButton::clicked, this, guarded([this] { bbOkClick(); }));
    connect(bbCancel, &QPushButton::clicked, this, guarded([this] { bbCancelClick(); }));
    set_captions();
}

Tf_sheets_bars_types_form::~Tf_sheets_bars_types_form()
{
    // Widths are saved while the grid still exists, then the per-row look objects are released.
    save_column_widths();
    free_look_objects();
}

QString Tf_sheets_bars_types_form::picture_folder() const
{
    return to_qstring(project_files.materials_dir);
}

void Tf_sheets_bars_types_form::set_captions()
{
    setWindowTitle(ui_text(ui_texts.materials_types));
    btnAdd->setText(ui_text(ui_texts.append));
    btnDelete->setText(ui_text(ui_texts.delete_caption));
    btnPrint->setText(ui_text(ui_texts.print));
    btnExport->setText(ui_text(ui_texts.export_caption));
    pg_data.set_text(index_col, 0, "#");
    pg_data.set_text(name_col, 0, ui_text(ui_texts.name));
    pg_data.set_text(look_col, 0, ui_text(ui_texts.color_pattern));
    for (int col = 0; col < col_count; ++col)
        pg_data.set_cell_color(col, 0, clAqua);
    bbCancel->setText(ui_text(ui_texts.cancel));
}

void Tf_sheets_bars_types_form::FormShow()
{
    apply_grid_font();
    set_captions();
    // The width goes back to 300 at each showing; the height the user left is kept.
    resize(300, height());
    // Each showing starts able to close; only bbOkClick can clear this again.
    close_permission = true;
    not_editing = true;
    update_toolbar();
    centre_on_owner(*this);
}

void Tf_sheets_bars_types_form::FormClose(TCloseAction& action)
{
    if (!close_permission)
        action = caNone;
}

void Tf_sheets_bars_types_form::fill_grid_from_types(const t_sheets_bars_fractional_array& types)
{
    // The open edit is dropped and the old looks are freed before the rows they belong to are
    // removed.
    pg_data.cancel_edit();
    free_look_objects();
    sources_ = types.items;
    pg_data.setRowCount(pg_data.FixedRows());
    for (std::size_t i = 0; i < types.items.size(); ++i) {
        const t_sheet_bar_type& type = types.items[i];
        // Unnamed types get no row but keep their index in sources_. For example, items [A, "", B]
        // give one row with source 0 and one with source 2.
        if (type.name.is_empty())
            continue;
        const int row = append_look_row(type.color, type.filename);
        set_source(row, static_cast<int>(i));
        pg_data.set_text(name_col, row, to_qstring(type.name));
    }
    renumber_rows();
    // With an empty list no row is appended, so the toolbar is refreshed here.
    if (types.items.empty())
        update_toolbar();
}

void Tf_sheets_bars_types_form::read_types_from_grid(t_sheets_bars_fractional_array& types)
{
    types.clear();
    for (int row = pg_data.FixedRows(); row < pg_data.RowCount(); ++row) {
        const QString name = cell_text(pg_data, name_col, row);
        // A row whose name was cleared is dropped, so that type disappears from the list read back
        // on OK.
        if (name.isEmpty())
            continue;
        const int source = source_of(row);
        t_sheet_bar_type type;
        // A row added in the window has no valid source and starts from a default type, so its
        // hidden fields take the defaults.
        if (source >= 0 && source < static_cast<int>(sources_.size()))
            type = sources_[static_cast<std::size_t>(source)];
        type.name = to_w_string(name);
        const t_opt_mat* look = look_of(row);
        const t_sheet_bar_type defaults;
        // A row without a look object takes the default colour and picture name.
        type.color = look ? look->colour : defaults.color;
        type.filename = look ? look->picture : defaults.filename;
        types.items.push_back(type);
    }
}

void Tf_sheets_bars_types_form::append_row()
{
    const int row = append_look_row(clBlack, my_w_string());
    // Only the new row is numbered; existing numbers stay as they are.
    renumber_grid_index_column(pg_data, row);
    pg_data.set_current_cell(name_col, row);
    pg_data.scroll_into_view(name_col, row);
    pg_data.SetFocus();
    update_toolbar();
}

void Tf_sheets_bars_types_form::update_toolbar()
{
    // Print needs at least one name, while Export stays enabled even on an empty grid.
    btnPrint->setEnabled(!grid_has_no_names());
    btnExport->setEnabled(true);
    const QRect selection = pg_data.Selection();
    // Delete needs a selection whose top row is a data row, not the header.
    btnDelete->setEnabled(!selection.isEmpty() && pg_data.is_data_row(selection.top()));
}

bool Tf_sheets_bars_types_form::check_grid()
{
    // Trimmed names are written back before comparing, so " Oak" and "Oak " both become "Oak"
    // before find_duplicate_names sees them.
    for (int row = pg_data.FixedRows(); row < pg_data.RowCount(); ++row)
        pg_data.set_text(name_col, row, trim_blanks(pg_data.text(name_col, row)));
    int earlier = -1;
    int later = -1;
    if (find_duplicate_names(pg_data, earlier, later)) {
        // The message names the repeated name and the row numbers of both copies, and the cursor
        // then moves to the earlier one.
        MessageDlg(ui_text(ui_texts.types_duplicated) + ": " + pg_data.text(name_col, earlier) + " (" +
                       row_number_text(pg_data, earlier) + ", " + row_number_text(pg_data, later) + ")",
                   mtError, mbOK);
        pg_data.set_current_cell(name_col, earlier);
        pg_data.SetFocus();
        return false;
    }
    return true;
}

void Tf_sheets_bars_types_form::bbOkClick()
{
    t_busy_cursor busy;
    // check_grid runs only when the open edit could be ended, and either failure keeps the window
    // open.
    close_permission = pg_data.end_edit() && check_grid();
}

void Tf_sheets_bars_types_form::bbCancelClick()
{
    pg_data.cancel_edit();
    // Cancel always allows closing, whatever the grid holds.
    close_permission = true;
}

void Tf_sheets_bars_types_form::btnExportClick()
{
    pg_data.end_edit();
    // The edit is ended first so that the export includes the text being typed; check_grid is
    // handed over as the check to run.
    export_grid(ui_text(ui_texts.materials_types), [this] { return check_grid(); });
}

QString Tf_sheets_bars_types_form::cell_refusal(int col, QString& text) const
{
    // Nothing is ever refused: the empty result accepts every value, names are stored trimmed, and
    // text typed into the look column is discarded.
    if (col == name_col)
        text = trim_blanks(text);
    else if (col == look_col)
        text.clear();
    return QString();
}

void Tf_sheets_bars_types_form::pg_dataCellChanged(int col, int, QString& new_text, bool&)
{
    // Changes new_text in place before the grid stores it; its empty result is not needed.
    cell_refusal(col, new_text);
    update_toolbar();
}

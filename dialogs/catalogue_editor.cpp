/*
 * Builds and drives a grid editor for a catalogue of named rows: a toolbar with Add and Delete, an
 * optional hidden Import, and Print and Export buttons, then the data grid, then an OK/Cancel
 * panel, stacked on the owner's form. The design record decides the columns, default widths,
 * sortability, row height and which buttons exist. Column widths come from the design first and
 * then from the registry. Typed cells and pastes pass through cell_refusal before they reach the
 * grid. Exports write CSV, XML through a caller's writer, or workbooks.
 */
#include "dialogs/catalogue_editor.h"

#include <QFileInfo>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "grids/grid_export.h"
#include "grids/grid_row_look.h"
#include "platform/registry.h"
#include "storage/app_settings.h"
#include "storage/date_time.h"
#include "storage/list_separator.h"
#include "storage/project_files.h"
#include "storage/spreadsheet_version.h"
#include "ui/application.h"
#include "ui/cad_font_conversion.h"
#include "ui/clipboard.h"
#include "ui/dialog_responder.h"
#include "ui/model_cut_vcl_module.h"
#include "ui/ok_cancel_panel.h"
#include "ui/prof_grid_print.h"
#include "ui/prof_grid_view.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"
#include "translations/ui_texts.h"

namespace {

// Applied to every column as its minimum width.
constexpr int min_width = 10;

// The icon is set only when dm_model_cut_vcl exists and the index is below the image count;
// otherwise the button has a caption but no picture.
QToolButton* add_tool_button(QToolBar* bar, const char* name, int image)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(name);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    if (dm_model_cut_vcl && image < dm_model_cut_vcl->il_parts_stock.Count())
        button->setIcon(QIcon(dm_model_cut_vcl->il_parts_stock.image(image)));
    bar->addWidget(button);
    return button;
}

}  // namespace

void show_cannot_save_file(const QString& path)
{
    MessageDlg(ui_text(ui_texts.cannot_save_the_file) + ": " + path, mtError, mbOK);
}

// Centres on the owner's top-level window rather than on the parent widget itself; a window
// without a parent is centred on its screen instead.
void centre_on_owner(QWidget& window)
{
    if (QWidget* owner = window.parentWidget())
        window.move(owner->window()->geometry().center() - window.rect().center());
    else
        centre_on_desktop(window);
}

// Uses the screen's available area, which excludes taskbars; a window not on any screen is left
// where it is.
void centre_on_desktop(QWidget& window)
{
    if (const QScreen* display = window.screen())
        window.move(display->availableGeometry().center() - window.rect().center());
}

// Column 0 holds the row-number text.
QString row_number_text(const TProfGrid& grid, int row)
{
    return grid.text(0, row);
}

t_catalogue_editor::t_catalogue_editor(TForm& form, const t_catalogue_editor_design& design)
    : pg_data(design.col_count, 1, 1, 1), form_(form), design_(design)
{
    auto* layout = new QVBoxLayout(&form);
    tool_bar = new QToolBar(&form);
    tool_bar->setObjectName("tool_bar");
    btnAdd = add_tool_button(tool_bar, "btnAdd", 0);
    btnDelete = add_tool_button(tool_bar, "btnDelete", 1);
    // QToolBar wraps each added widget in an action, so the button is hidden through that last
    // action; hiding the widget itself would have no effect.
    if (design.hidden_import) {
        tb_import = add_tool_button(tool_bar, "tb_import", 2);
        // Never offered; the handler stays for the tests.
        tool_bar->actions().last()->setVisible(false);
    }
    if (design.print_and_export) {
        // Order and images depend on the hidden import: with it, Export (image 3) comes before
        // Print; without it, Print comes first and Export uses image 9 and another object name.
        if (design.hidden_import) {
            btnExport = add_tool_button(tool_bar, "tb_export", 3);
            btnPrint = add_tool_button(tool_bar, "btnPrint", 5);
        } else {
            btnPrint = add_tool_button(tool_bar, "btnPrint", 5);
            btnExport = add_tool_button(tool_bar, "btnExport", 9);
        }
    }
    layout->addWidget(tool_bar);

    pg_data.setDefaultRowHeight(design.row_height);
    pg_data.setEditable(true);
    // Every column is made sortable first and the design's unsortable columns are then switched
    // off; in the other order the loop would re-enable them.
    for (int col = 0; col < pg_data.ColCount(); ++col) {
        pg_data.set_column_min_width(col, min_width);
        pg_data.set_column_sortable(col, true);
    }
    for (int col : design.unsortable_cols)
        pg_data.set_column_sortable(col, false);
    // Column 0 is the row-number column and is never edited.
    pg_data.set_column_read_only(0, true);
    // Defaults first and stored values second, so a stored width overrides the default and a
    // column with no stored value keeps its default.
    set_default_column_widths();
    load_column_widths();
    // Sorting reorders rows together with their numbers, so the number column is rewritten after
    // each sort.
    pg_data.OnEndSort = [this](TProfGrid&, int) { renumber_rows(); };
    pg_data.setClipboardKeys(design.cut_copy_paste);
    // A cut empties names as Delete does; Print and Export follow them.
    if (design.cut_copy_paste)
        pg_data.OnCellCleared = [this](TProfGrid&, int, int) { update_toolbar(); };
    pg_data_view = new TProfGridView(pg_data, &form);
    pg_data_view->setObjectName("pg_data");
    layout->addWidget(pg_data_view, 1);

    // make_ok_cancel_panel fills bbOk and bbCancel, so their names can only be set after this
    // call.
    layout->addWidget(make_ok_cancel_panel(&form, bbOk, bbCancel));
    bbOk->setObjectName("bbOk");
    bbCancel->setObjectName("bbCancel");

    // The dialog proposes CSV, but its filter also offers workbooks; export_grid chooses the
    // writer from the extension of the chosen file.
    sd_export.DefaultExt = "csv";
    sd_export.Filter = "CSV (*.csv)|*.csv|Excel (*.xlsx;*.xls)|*.xlsx;*.xls";
    sd_export.OverwritePrompt = true;
}

void t_catalogue_editor::set_default_column_widths()
{
    // Only columns that have both a grid column and a design default are set; extra columns on
    // either side are left alone.
    for (int col = 0; col < pg_data.ColCount() && col < static_cast<int>(design_.default_widths.size()); ++col)
        pg_data.set_column_width(col, design_.default_widths[static_cast<std::size_t>(col)]);
}

void t_catalogue_editor::load_column_widths()
{
    // When the program key is missing or cannot be opened, nothing is read and the defaults stay.
    try {
        t_registry registry;
        if (!registry.key_exists(program_registry_key) || !registry.open_key_read_only(program_registry_key))
            return;
        for (int col = 0; col < pg_data.ColCount(); ++col) {
            // Each value is named by the design's width prefix followed by the column index, so
            // column 3 is read from the prefix with "3" appended.
            const std::string name = design_.width_value + std::to_string(col);
            if (registry.value_exists(name))
                pg_data.set_column_width(col, registry.read_integer(name));
        }
    } catch (const std::exception&) {
        // The widths read before the error stay.
    }
}

void t_catalogue_editor::save_column_widths() const
{
    try {
        t_registry registry;
        if (!registry.open_key(program_registry_key, true))
            return;
        // Every column is written, column 0 included, so the next load restores each one.
        for (int col = 0; col < pg_data.ColCount(); ++col)
            registry.write_integer(design_.width_value + std::to_string(col), pg_data.column(col).width);
        registry.close_key();
    } catch (const std::exception&) {
        // Widths that cannot be kept are not worth a word at exit.
    }
}

// Also true when there are no data rows.
bool t_catalogue_editor::grid_has_no_names() const
{
    for (int row = pg_data.FixedRows(); row < pg_data.RowCount(); ++row)
        if (!pg_data.cell_is_empty(catalogue_name_col, row))
            return false;
    return true;
}

// consumed is only ever set to true here, so the caller must pass it in as false; a consumed key
// must not reach the grid.
void t_catalogue_editor::catalogue_key_down(TKey key, TShiftState shift, bool not_editing_now, bool& consumed)
{
    const QRect selection = pg_data.Selection();
    const int last_col = pg_data.ColCount() - 1;
    const int last_row = pg_data.RowCount() - 1;
    const int first_data_row = pg_data.FixedRows();
    // A selection counts only when its top row is a data row, so keys on the fixed header rows are
    // left to the grid.
    const bool has_selection = !selection.isEmpty() && pg_data.is_data_row(selection.top());
    // The grid's own paste would take the fields unchecked.
    if (design_.cut_copy_paste && key == 'V' && shift.ctrl && !shift.shift && !shift.alt && !pg_data.EditorMode()) {
        consumed = true;
        // The clipboard text goes through the same checks as any other paste, and setting consumed
        // keeps the grid's own Ctrl+V from running as well.
        paste_checked(clipboard_text());
        return;
    }
    // Shift+Tab and the other combinations keep their own meaning.
    if (shift.shift || shift.ctrl || shift.alt)
        return;
    switch (key) {
    case VK_TAB:
    case VK_RIGHT:
        // Tab or Right in the last column wraps to the name column of the next row, keeping the
        // selection's height, or appends a row on the last row; when the edit cannot be ended the
        // key is still consumed but nothing moves.
        if (!has_selection || selection.left() != last_col)
            return;
        consumed = true;
        if (!pg_data.end_edit())
            return;
        if (selection.top() != last_row) {
            pg_data.set_current_cell(catalogue_name_col, selection.top() + 1);
            pg_data.setSelection(QRect(QPoint(catalogue_name_col, selection.top() + 1),
                                       QPoint(catalogue_name_col, selection.bottom() + 1)));
            pg_data.scroll_into_view(catalogue_name_col, selection.top() + 1);
        } else {
            append_row();
        }
        return;
    case VK_LEFT:
        // Wrapping leftwards happens only with no cell editor open, so inside an editor the key is
        // left to the grid.
        if (!not_editing_now || !has_selection || selection.left() != catalogue_name_col)
            return;
        // On the first data row there is no row above to go to; the key
        // does nothing rather than moving to the row-number column.
        consumed = true;
        // With one fixed row, a selection on row 1 stays where it is; from row 3 the cursor goes
        // to the last column of row 2.
        if (selection.top() > first_data_row) {
            pg_data.set_current_cell(last_col, selection.top() - 1);
            pg_data.setSelection(QRect(QPoint(last_col, selection.top() - 1), QPoint(last_col, selection.bottom() - 1)));
            pg_data.scroll_into_view(last_col, selection.top() - 1);
        }
        return;
    case VK_DOWN:
        // Down on the last row appends a row instead of stopping.
        if (!has_selection || selection.top() != last_row)
            return;
        consumed = true;
        if (pg_data.end_edit())
            append_row();
        return;
    // Insert and the keypad's Add append a row from any cell, even with no selection.
    case VK_INSERT:
    case VK_ADD:
        if (pg_data.end_edit())
            append_row();
        return;
    default:
        return;
    }
}

// No field is refused here. new_text is passed by reference so that a check can rewrite it, and
// paste_checked puts any rewritten field back into its line.
QString t_catalogue_editor::cell_refusal(int, QString&) const
{
    return QString();
}

void t_catalogue_editor::check_typed_cell(int col, QString& new_text, bool& can_exit)
{
    // can_exit is only ever cleared here, never set, so a refusal from an earlier check is kept.
    const QString refusal = cell_refusal(col, new_text);
    if (!refusal.isEmpty()) {
        MessageDlg(refusal, mtError, mbOK);
        can_exit = false;
    }
}

void t_catalogue_editor::paste_checked(const QString& text)
{
    // A paste too long for the grid is refused before its fields are checked
    // or a row is started for it.
    if (!paste_within_row_limit(text) || !pg_data.end_edit())
        return;
    QStringList lines = pasted_lines(text);
    if (lines.isEmpty())
        return;
    // The cell the grid's paste starts from.
    const bool no_rows = pg_data.RowCount() <= pg_data.FixedRows();
    const QRect selection = pg_data.Selection();
    // On an empty grid the paste starts at the name column; otherwise it starts at the selection's
    // left edge, or at the current column when nothing is selected, but never left of the fixed
    // columns.
    const int first_col = no_rows ? catalogue_name_col
                                  : std::max(selection.isEmpty() ? pg_data.Col() : selection.left(),
                                             pg_data.FixedCols());
    // Fields go to visible columns only: a hidden column is skipped and the next field lands in
    // the next visible one.
    std::vector<int> targets;
    for (int col = first_col; col < pg_data.ColCount(); ++col)
        if (pg_data.column_visible(col))
            targets.push_back(col);
    // Every line is checked before anything is pasted, so one refused field cancels the whole
    // paste and leaves the grid unchanged.
    for (QString& line : lines) {
        QStringList fields = line.split('\t');
        for (int f = 0; f < fields.size() && f < static_cast<int>(targets.size()); ++f) {
            const int col = targets[static_cast<std::size_t>(f)];
            if (pg_data.column(col).read_only)
                continue;
            const QString refusal = cell_refusal(col, fields[f]);
            if (!refusal.isEmpty()) {
                MessageDlg(refusal, mtError, mbOK);
                return;
            }
        }
        // Checks may rewrite fields, so the line is rebuilt from them.
        line = fields.join('\t');
    }
    // The empty grid gets a row only after all lines have passed, and that row is made current so
    // the paste has a cell to start from.
    if (no_rows) {
        append_row();
        pg_data.set_current_cell(catalogue_name_col, pg_data.RowCount() - 1);
    }
    pg_data.paste_text(lines.join('\n'));
    // A paste can fill names into an empty grid, so the buttons are updated to match.
    update_toolbar();
}

void t_catalogue_editor::print_with_caption()
{
    // Nothing prints if the print dialog is cancelled; the form's title is used both as the page
    // header and as the printer's title.
    if (!run_print_dialog(printer))
        return;
    t_grid_print_settings settings;
    settings.header = form_.windowTitle();
    settings.header_distance = 0.01;
    printer.set_title(form_.windowTitle());
    print_grid(printer, pg_data, settings);
}

void t_catalogue_editor::export_grid(const QString& title, const std::function<bool()>& check,
                                     const std::function<bool(const QString& path)>& write_xml)
{
    {
        // The braces end the busy cursor before the file dialog opens, so the cursor only covers
        // the check.
        t_busy_cursor busy;
        if (!check())
            return;
    }
    // The proposed name is the title, an underscore and a timestamp text.
    sd_export.FileName = title + "_" + to_qstring(make_timestamp_text());
    if (!sd_export.Execute())
        return;
    QString path = sd_export.FileName;
    const QString extension = "." + QFileInfo(path).suffix().toLower();
    // XML is written only when the caller supplied a writer; without one, an .xml name falls
    // through to the workbook branch and has its extension fitted.
    if (write_xml && extension == ".xml") {
        bool saved = false;
        {
            t_busy_cursor busy;
            saved = write_xml(path);
        }
        if (!saved)
            show_cannot_save_file(path);
    } else if (extension == ".csv") {
        bool saved = false;
        {
            t_busy_cursor busy;
            // CSV fields are separated by the user's list separator rather than a fixed comma.
            saved = export_grid_to_text_file(pg_data, path, QChar(user_list_separator()));
        }
        if (!saved)
            show_cannot_save_file(path);
    } else {
        // Workbooks are written directly, so the fitted name always ends in
        // the current format's extension and no program can be missing.
        my_w_string name = to_w_string(path);
        fit_excel_file_extension(name);
        path = to_qstring(name);
        int result = grid_export_done;
        {
            t_busy_cursor busy;
            result = export_grid_to_excel(pg_data, path);
        }
        // show_grid_export_error is always called, with the fitted path; result starts as
        // grid_export_done.
        show_grid_export_error(result, path);
    }
    // Refreshed after every attempt that got as far as a file name, including failed ones.
    update_toolbar();
}

void t_catalogue_editor::renumber_rows()
{
    // Numbering starts at the first data row.
    renumber_grid_index_column(pg_data, pg_data.FixedRows());
}

void t_catalogue_editor::apply_grid_font()
{
    // The grid's current font serves as the base and is adjusted from the grid-font setting before
    // being set back.
    QFont font = pg_data.Font();
    set_tfont_from_cad_font(font, app_settings.ui_settings.font_grid);
    pg_data.setFont(font);
}

// Compares every pair of data rows by exact name text and returns the first pair in scan order:
// with names A, B, A, B in rows 1 to 4, earlier is 1 and later is 3. Blank names count too, and
// earlier and later stay untouched when no pair matches.
bool find_duplicate_names(const TProfGrid& grid, int& earlier, int& later)
{
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row)
        for (int other = row + 1; other < grid.RowCount(); ++other)
            if (grid.text(catalogue_name_col, row) == grid.text(catalogue_name_col, other)) {
                earlier = row;
                later = other;
                return true;
            }
    return false;
}

/*
 * Imports a parts or stock list from a foreign table file. The file is read into the shared import
 * window's grid, chosen by its upper-cased extension, and reader refusals are turned into the
 * user's language. The window then opens with headings pre-filled from the stored column order.
 * The headings the user confirms become the new order and mapping in app_settings, and the ticked
 * rows go to the kind's converter. The steps run in a fixed order (read, map, remember, check the
 * length column, convert), and each one can end the import with false.
 */
#include "grids/table_import.h"

#include <filesystem>

#include "grids/grid_table_readers.h"
#include "grids/import_data_window.h"
#include "grids/import_grid_converters.h"
#include "grids/path_texts.h"
#include "platform/message_values.h"
#include "ui/dialog_responder.h"
#include "ui/text_conversion.h"
#include "storage/app_settings.h"
#include "storage/list_separator.h"
#include "storage/table_import_mapping.h"
#include "translations/ui_texts.h"

namespace {

// Turns an entry of the translated texts, stored as UTF-8, into a QString for the dialogs.
QString ui(const char* entry)
{
    return qstring_from_utf8(entry);
}

// Compares against upper-case forms only, so every caller passes the extension through
// upper_extension first; ".xlsx" as written would not match.
bool is_table_extension(const QString& extension)
{
    return extension == ".XLS" || extension == ".XLSX" || extension == ".CSV";
}

// "Error: <path>" and, below it, why the file was not read.
void show_read_error(const my_w_string& path, const std::string& reason)
{
    MessageDlg(ui(ui_texts.error) + ": " + to_qstring(path) + "\n" + QString::fromStdString(reason), mtError,
               mbOK);
}

// Reads the table into the window's grid; false ends the import, with the
// box that says why (the grid then stays as it was).
// A table without a row or without a field has nothing to map: the mapping
// window would open on a bare "#" column and its OK could only fail.
bool holds_data(const TProfGrid& grid)
{
    // Needs at least one row and one column beyond the fixed ones. For example, a grid of one
    // fixed row and any number of columns gives 1 > 1, which is false, so the read is refused.
    return grid.RowCount() > grid.FixedRows() && grid.ColCount() > grid.FixedCols();
}

// A workbook's cap in the user's language; empty when the refusal was for
// something else.
std::string workbook_limit_text(const t_workbook_limit_passed& passed)
{
    // Formats the passed cap once; every case below puts it into its own text.
    const std::string value = std::to_string(passed.value);
    switch (passed.limit) {
    case t_workbook_limit::rows:
        return fill_ui_text(ui_texts.import_limit_rows, {value});
    case t_workbook_limit::columns:
        return fill_ui_text(ui_texts.import_limit_columns, {value});
    case t_workbook_limit::cells:
    // Both cell caps share one message.
    case t_workbook_limit::range_cells:
        return fill_ui_text(ui_texts.import_limit_cells, {value});
    case t_workbook_limit::sheet_rows:
        return fill_ui_text(ui_texts.import_limit_sheet_row, {value});
    case t_workbook_limit::sheet_columns:
        return fill_ui_text(ui_texts.import_limit_sheet_column, {value});
    case t_workbook_limit::text_bytes:
        return fill_ui_text(ui_texts.import_limit_text_bytes, {value});
    case t_workbook_limit::workbook_bytes:
        return fill_ui_text(ui_texts.import_limit_workbook_bytes, {value});
    case t_workbook_limit::part_bytes:
        // A part-size cap also names the part, as the first filler before the value.
        return fill_ui_text(ui_texts.import_limit_part_bytes, {message_value(passed.part), value});
    // No cap was passed, so the function gives the empty text, which workbook_refusal_text reads
    // as "look at the fault instead".
    case t_workbook_limit::none:
        break;
    }
    return std::string();
}

// Why a workbook was refused, in the user's language: its cap or the
// readers' own reason; empty for a reason the reader gives only in English.
std::string workbook_refusal_text(const t_workbook_refusal& refusal)
{
    // A passed cap takes precedence over the fault code.
    const std::string limit = workbook_limit_text(refusal.limit);
    if (!limit.empty())
        return limit;
    // Returns an empty view for an index the refusal has no value for, so the fill below never
    // reads past refusal.values.
    const auto value = [&](std::size_t i) -> std::string_view {
        return i < refusal.values.size() ? std::string_view(refusal.values[i]) : std::string_view();
    };
    // Every fault text gets the same two fillers, values 0 and 1.
    const auto text = [&](const auto& entry) { return fill_ui_text(entry, {value(0), value(1)}); };
    switch (refusal.fault) {
    case t_workbook_fault::cannot_open:
        return text(ui_texts.table_file_cannot_be_opened);
    case t_workbook_fault::not_a_workbook:
        return text(ui_texts.workbook_not_a_workbook);
    case t_workbook_fault::not_xlsx_package:
        return text(ui_texts.workbook_not_xlsx_package);
    case t_workbook_fault::part_unreadable:
        return text(ui_texts.workbook_part_unreadable);
    case t_workbook_fault::part_damaged:
        return text(ui_texts.workbook_part_damaged);
    case t_workbook_fault::part_missing:
        return text(ui_texts.workbook_part_missing);
    case t_workbook_fault::part_not_xml:
        return text(ui_texts.workbook_part_not_xml);
    case t_workbook_fault::part_namespace_name_too_long:
        return text(ui_texts.workbook_part_namespace_name_too_long);
    case t_workbook_fault::part_too_many_attributes:
        return text(ui_texts.workbook_part_too_many_attributes);
    case t_workbook_fault::part_tag_too_long:
        return text(ui_texts.workbook_part_tag_too_long);
    case t_workbook_fault::no_sheet_listed:
        return text(ui_texts.workbook_no_sheet_listed);
    case t_workbook_fault::sheet_not_located:
        return text(ui_texts.workbook_sheet_not_located);
    case t_workbook_fault::sheet_without_data:
        return text(ui_texts.workbook_sheet_without_data);
    case t_workbook_fault::row_number_wrong:
        return text(ui_texts.workbook_row_number_wrong);
    case t_workbook_fault::cell_reference_wrong:
        return text(ui_texts.workbook_cell_reference_wrong);
    case t_workbook_fault::cell_not_number:
        return text(ui_texts.workbook_cell_not_number);
    case t_workbook_fault::cell_too_long:
        return text(ui_texts.table_cell_too_long);
    case t_workbook_fault::shared_string_missing:
        return text(ui_texts.workbook_shared_string_missing);
    case t_workbook_fault::xls_not_readable:
        return text(ui_texts.xls_not_readable);
    case t_workbook_fault::xls_needs_memory:
        return text(ui_texts.xls_needs_memory);
    case t_workbook_fault::xls_password:
        return text(ui_texts.xls_password);
    case t_workbook_fault::xls_no_sheet:
        return text(ui_texts.xls_no_sheet);
    case t_workbook_fault::xls_text_not_whole:
        return text(ui_texts.xls_text_not_whole);
    case t_workbook_fault::xls_reader_not_run:
        return text(ui_texts.xls_reader_not_run);
    case t_workbook_fault::xls_reader_timed_out:
        return text(ui_texts.xls_reader_timed_out);
    case t_workbook_fault::xls_reader_cpu:
        return text(ui_texts.xls_reader_cpu);
    case t_workbook_fault::xls_reader_signal:
        return text(ui_texts.xls_reader_signal);
    case t_workbook_fault::xls_reader_exit:
        return text(ui_texts.xls_reader_exit);
    case t_workbook_fault::xls_reader_answer_too_large:
        return text(ui_texts.xls_reader_answer_too_large);
    case t_workbook_fault::xls_reader_end_not_seen:
        return text(ui_texts.xls_reader_end_not_seen);
    case t_workbook_fault::xls_reader_answer_malformed:
        return text(ui_texts.xls_reader_answer_malformed);
    // An unknown fault gives the empty text; read_table then shows the reader's own reason
    // instead.
    case t_workbook_fault::none:
        break;
    }
    return std::string();
}

bool read_table(TProfGrid& grid, const my_w_string& path, const QString& extension)
{
    std::string reason;
    if (extension == ".XLS" || extension == ".XLSX") {
        t_workbook_refusal refusal;
        // Any result other than workbook_import_done is a refusal; the refusal record, when
        // filled, gives the translated reason.
        if (import_excel_to_grid(grid, path, &reason, &refusal) != workbook_import_done) {
            const std::string translated = workbook_refusal_text(refusal);
            // Prefers the translated text and falls back to the reader's reason string.
            show_read_error(path, translated.empty() ? reason : translated);
            return false;
        }
    } else if (extension == ".CSV") {
        t_table_exceeded exceeded;
        // Reads the delimited text with the separator from the user's settings; exceeded records
        // which cap, if any, stopped the read.
        if (!import_text_file_to_grid(grid, path, user_list_separator(), &exceeded)) {
            // A passed cap is described against import_table_limits; any other failure shows the
            // generic cannot-be-opened text.
            show_read_error(path, exceeded.limit != t_table_limit::none
                                      ? table_limit_text(exceeded, import_table_limits)
                                      : std::string(ui_texts.table_file_cannot_be_opened));
            return false;
        }
    } else {
        // Unreachable through import_table, which filters the extension first; it returns false
        // without a box.
        return false;
    }
    // A read that succeeded can still leave nothing to map, and that is refused with its own box.
    if (holds_data(grid))
        return true;
    show_read_error(path, ui_texts.table_file_holds_no_data);
    return false;
}

// Fills the chooser and the headings and shows the window; true on OK.
bool run_mapping_window(Tf_import_data_window& window, t_import_kind kind, bool grain_option,
                        const std::vector<std::int32_t>& order, const my_w_string& path)
{
    // Unsorted so the items keep the order import_chooser_items gives; the clear drops the items
    // of the previous import, because the window is reused.
    window.cbColumnsName->setSorted(false);
    window.cbColumnsName->clear();
    for (const my_w_string& item : import_chooser_items(kind, grain_option))
        window.cbColumnsName->addItem(to_qstring(item));

    TProfGrid& grid = window.pgData;
    // One optional heading per grid column, taken from the stored order; a column without one
    // keeps the text the reader left in row 0.
    const auto headings = import_headings_from_order(kind, order, grid.ColCount());
    for (int col = 0; col < grid.ColCount(); ++col)
        if (const auto& heading = headings[static_cast<std::size_t>(col)])
            grid.set_text(col, 0, to_qstring(*heading));

    // Tells the window which kind of list it maps for.
    window.import_parts = kind == t_import_kind::parts;
    window.setWindowTitle(ui(ui_texts.import_data) + " - " + file_name_part(to_qstring(path)));
    // Only OK continues; any other close ends the import.
    return window.ShowModal() == mrOk;
}

std::vector<my_w_string> confirmed_headings(const TProfGrid& grid)
{
    // Collects row 0 of every column as it stands after the window closed, including columns the
    // user left unmapped.
    std::vector<my_w_string> headings;
    for (int col = 0; col < grid.ColCount(); ++col)
        headings.push_back(to_w_string(grid.text(col, 0)));
    return headings;
}

// Reads the table, lets the user map it, remembers the mapping and hands
// the ticked rows to convert; false when any step ends the import.
template <typename Mapping, typename List, typename Convert>
bool import_table(List& list, const my_w_string& path, const QString& extension, t_import_kind kind,
                  bool grain_option, std::vector<std::int32_t>& order, Mapping& mapping, Convert convert)
{
    // Checked before the window is touched, so an unsupported extension leaves its grid untouched.
    if (!is_table_extension(extension))
        return false;
    // The one shared import window, so its grid and chooser still hold whatever the last import
    // left.
    Tf_import_data_window& window = import_data_window();
    if (!read_table(window.pgData, path, extension))
        return false;
    if (!run_mapping_window(window, kind, grain_option, order, path))
        return false;
    // The confirmed mapping is written into the settings before the length check, so even a
    // mapping without a length column is remembered.
    import_order_and_mapping_from_headings(confirmed_headings(window.pgData), order, mapping);
    // A negative position means no column was mapped to the length field, and without a length no
    // row can become an item.
    if (mapping.length.position < 0) {
        MessageDlg(ui(ui_texts.error), mtError, mbOK);
        return false;
    }
    // The converter reads the ticked rows of the window's grid through the mapping; its result is
    // the import's result.
    return convert(list, window.pgData, mapping);
}

}  // namespace

bool import_parts_from_table_file(t_parts_fractional_or_true_shape_array& parts, const my_w_string& path,
                                  bool grain_option)
{
    // A reference into app_settings, so the order and mapping updated by import_table are the
    // stored ones.
    t_columns_settings& columns = app_settings.ui_settings.columns;
    return import_table(parts, path, upper_extension(to_qstring(path)), t_import_kind::parts, grain_option,
                        columns.import_parts_order, columns.import_parts_mapping, import_grid_to_parts);
}

bool import_stock_from_file(t_stock_fractional_or_true_shape_array& stock, const my_w_string& path,
                            bool grain_option, bool* shape_damaged)
{
    // Cleared first, so it reads false on every return path that does not set it.
    if (shape_damaged)
        *shape_damaged = false;
    std::error_code error;
    // The error_code overload does not throw; a missing path or a directory returns false before
    // any box or window.
    if (!std::filesystem::is_regular_file(std::filesystem::path(path.to_utf8().c_str()), error))
        return false;
    const QString extension = upper_extension(to_qstring(path));
    // The program's own stock files load straight into the list; a non-zero result from load_file
    // counts as success.
    if (extension == ".XML")
        return stock.load_file(path, shape_damaged) != 0;
    t_columns_settings& columns = app_settings.ui_settings.columns;
    return import_table(stock, path, extension, t_import_kind::stock, grain_option, columns.import_stock_order,
                        columns.import_stock_mapping, import_grid_to_stock);
}

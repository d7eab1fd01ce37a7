/*
 * Lists the stamped stock copies in the backup folder, fills the backup window's list with them,
 * turns a list row back into a copy's name and restores a chosen copy. show_stock_history runs
 * these in order: it fills the list under a busy cursor, shows the host's window and, on Restore,
 * hands the current row to restore_stock_backup.
 */
#include "grids/stock_backups.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <utility>

#include "grids/stock_commands_host.h"
#include "grids/stock_grid_operations.h"
#include "grids/table_import.h"
#include "platform/atomic_file.h"
#include "ui/application.h"
#include "ui/dialog_responder.h"
#include "ui/prof_grid.h"
#include "ui/ui_text.h"
#include "storage/app_settings.h"
#include "storage/data_files.h"
#include "storage/date_time.h"

namespace fs = std::filesystem;

namespace {

bool is_stock_format(const QString& extension)
{
    // Compared in lower case, so ".XML" or ".Csv" count as well.
    const QString lower = extension.toLower();
    return lower == ".xml" || lower == ".csv" || lower == ".xtx" || lower == ".xls" || lower == ".xlsx";
}

my_w_string backup_folder(const my_w_string& working_dir)
{
    // The result ends with "/", as list_stock_backups wants its folder.
    return working_dir.concat_utf8("backup/stock/");
}

// False when the file cannot be opened or the stream fails badly while copying; bytes is not
// assigned in either case.
bool read_bytes(const fs::path& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad())
        return false;
    bytes = buffer.str();
    return true;
}

}  // namespace

std::vector<t_stock_backup_entry> list_stock_backups(const my_w_string& folder)
{
    // The stamp's six numbers, year first, beside each entry.
    std::vector<std::pair<std::array<int, 6>, t_stock_backup_entry>> found;
    // The error_code overloads keep a missing or unreadable folder from throwing: the loop stops
    // at the first error and returns what it has found so far.
    std::error_code error;
    for (fs::directory_iterator it(fs::path(folder.to_utf8().str()), error), end; !error && it != end;
         it.increment(error)) {
        if (!it->is_regular_file(error))
            continue;
        const QString name = QString::fromStdString(it->path().filename().string());
        const int dot = name.lastIndexOf('.');
        const QString extension = dot < 0 ? QString() : name.mid(dot);
        if (!is_stock_format(extension))
            continue;
        int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
        my_w_string base;
        // Names without a stamp are skipped; base is joined with the extension to give the
        // original's name.
        if (!parse_timestamped_file_name(to_w_string(name), y, mo, d, h, mi, s, base))
            continue;
        t_stock_backup_entry entry;
        entry.original_name = to_qstring(base) + extension;
        // Written without leading zeros: the numbers 2024, 1, 5, 9, 3, 7 give "2024/1/5;9:3:7",
        // whose separators stock_backup_file_name turns back into "_".
        entry.time = QStringLiteral("%1/%2/%3;%4:%5:%6").arg(y).arg(mo).arg(d).arg(h).arg(mi).arg(s);
        entry.file_name = name;
        found.emplace_back(std::array<int, 6>{y, mo, d, h, mi, s}, entry);
    }
    // Comparing the number arrays, not the texts, puts 9 o'clock before 10; equal stamps fall back
    // to the file name, so the order is fixed.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        return a.second.file_name < b.second.file_name;
    });
    std::vector<t_stock_backup_entry> entries;
    entries.reserve(found.size());
    for (auto& stamped : found)
        entries.push_back(std::move(stamped.second));
    return entries;
}

void fill_stock_backup_list(TProfGrid& list, const std::vector<t_stock_backup_entry>& entries)
{
    // Handlers are held back and the fill runs in one update bracket, so it is not taken for the
    // user's edits.
    t_grid_change_handlers_off quiet(list);
    t_grid_update update(list);
    if (list.ColCount() < 2)
        list.setColCount(2);
    list.setFixedRows(1);
    // One header row plus one row per entry, with at least one data row: an empty folder still
    // gives a single empty row.
    list.setRowCount(1 + std::max<int>(1, static_cast<int>(entries.size())));
    // Clears what an earlier fill left in the data rows; row 0 keeps its captions.
    list.clear_rows(1, list.RowCount() - 1);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int row = 1 + static_cast<int>(i);
        list.set_text(0, row, entries[i].original_name);
        list.set_custom_data(0, row, entries[i].file_name);
        list.set_text(1, row, entries[i].time);
    }
    // The first data row becomes current, in the first non-fixed column when there is one, else in
    // column 0.
    list.set_current_cell(list.FixedCols() < list.ColCount() ? list.FixedCols() : 0, 1);
}

QString stock_backup_file_name(const TProfGrid& list, int row)
{
    const QString original = list.text(0, row);
    if (original.isEmpty())
        return QString();
    const QString kept = list.custom_data(0, row).toString();
    // The kept name wins, because the copy's real name may have leading zeros that the shown time
    // lacks.
    if (!kept.isEmpty())
        return kept;
    const int dot = original.lastIndexOf('.');
    const QString base = dot < 0 ? original : original.left(dot);
    const QString extension = dot < 0 ? QString() : original.mid(dot);
    QString stamp = list.text(1, row);
    // Rebuilt from the texts: "stock2d.xml" with "2024/1/5;9:3:7" gives
    // "stock2d_2024_1_5_9_3_7.xml".
    stamp.replace('/', '_').replace(';', '_').replace(':', '_');
    return base + "_" + stamp + extension;
}

bool restore_stock_backup(t_stock_commands_host& host, const my_w_string& working_dir,
                          const my_w_string& stock_file, const QString& original_name, const QString& file_name)
{
    const my_w_string backup = backup_folder(working_dir).concat(to_w_string(file_name));
    t_stock_fractional_or_true_shape_array restored;
    bool shape_damaged = false;
    // The copy is read before anything is written, so a copy that does not read changes neither
    // the stock file nor the grid.
    if (!import_stock_from_file(restored, backup, host.grain_option(), &shape_damaged)) {
        QString text = ui_text(ui_texts.error) + ": " + to_qstring(backup);
        if (shape_damaged)
            text += "\n" + ui_text(ui_texts.shape_could_not_be_read);
        MessageDlg(text, mtError, mbOK);
        return false;
    }
    // Only the stock file itself is put back; a copy of any other file is
    // loaded into the grid and leaves the working folder alone.
    const QString stock_name = QFileInfo(to_qstring(stock_file)).fileName();
    // Only the bare file names are compared, with QString's case-sensitive equality.
    if (original_name == stock_name) {
        std::string bytes;
        // The && chain stops at the first failing step, and on any failure the grid is left
        // untouched.
        const bool copied = read_bytes(fs::path(backup.to_utf8().str()), bytes) &&
                            keep_original_of_unreadable_file(stock_file) &&
                            write_file_atomically(stock_file.to_utf8().str(), bytes);
        if (!copied) {
            MessageDlg(ui_text(ui_texts.cannot_save_the_file) + ": " + to_qstring(stock_file), mtError, mbOK);
            return false;
        }
    }
    // The grid shows the restored copy even when the stock file was not replaced; the old results
    // are cleared because they no longer match it.
    stock_array_to_grid(host.stock_grid(), restored, app_settings.ui_settings.columns.stock);
    host.update_stock_toolbar();
    host.clear_all_results();
    return true;
}

void show_stock_history(t_stock_commands_host& host, const my_w_string& working_dir, const my_w_string& stock_file)
{
    TProfGrid& list = host.backup_list();
    {
        // The scope ends the busy cursor before the modal window opens.
        t_busy_cursor busy;
        fill_stock_backup_list(list, list_stock_backups(backup_folder(working_dir)));
    }
    if (host.show_stock_backups(working_dir) != mr_restore_backup)
        return;
    // The row that was current when the window closed; a header row or an empty row restores
    // nothing.
    const int row = list.Row();
    if (!list.is_data_row(row))
        return;
    const QString file_name = stock_backup_file_name(list, row);
    if (file_name.isEmpty())
        return;
    restore_stock_backup(host, working_dir, stock_file, list.text(0, row), file_name);
}

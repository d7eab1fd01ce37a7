#pragma once
// The stamped copies of the stock file kept in the working folder's
// "backup/stock/", listed for the stock backup window and restored into the
// stock grid.
//
// A copy's name is its original's base name, "_", the local year, month,
// day, hour, minute and second and the extension. The list shows the
// original's name and the time; each row keeps the real file name too, so
// that a copy whose numbers were written with leading zeros is still found.
//
// Restoring reads the chosen copy first. Only when it reads does anything
// change: a copy of the stock file replaces the working folder's stock file
// (no other file there is ever written), then the copy fills the grid. A
// copy that does not read, or a stock file that cannot be replaced, is
// reported with its path and leaves the grid and the stock file as they
// were.

#include <QString>
#include <vector>

#include "core/base/my_w_string.h"

class TProfGrid;
class t_stock_commands_host;

struct t_stock_backup_entry {
    QString original_name;  // "stock2d.xml"
    QString time;           // "2024/1/5;9:3:7"
    QString file_name;      // the copy's own name in the backup folder
};

// The copies in folder (ending with "/") whose extension is one of the
// program's stock formats and whose name carries a stamp, oldest first: by
// the stamp's numbers, then by file name. The stamps are written without
// leading zeros, so the names alone would put 10 o'clock before 9. A
// missing folder lists nothing.
std::vector<t_stock_backup_entry> list_stock_backups(const my_w_string& folder);

// Below its one header row (whose texts stay), one row per entry (the
// copy's name kept as the custom data of column 0), or one empty data row.
void fill_stock_backup_list(TProfGrid& list, const std::vector<t_stock_backup_entry>& entries);

// The copy's name that a list row stands for: the kept name, or, for a row
// without one, the name rebuilt from its two texts. Empty for an empty row.
QString stock_backup_file_name(const TProfGrid& list, int row);

// The stock backup window over the working folder's copies; Restore
// restores the selected row.
void show_stock_history(t_stock_commands_host& host, const my_w_string& working_dir,
                        const my_w_string& stock_file);

// Restores the copy named file_name of working_dir's backup folder whose
// original is original_name. True when the grid was refilled.
bool restore_stock_backup(t_stock_commands_host& host, const my_w_string& working_dir,
                          const my_w_string& stock_file, const QString& original_name,
                          const QString& file_name);

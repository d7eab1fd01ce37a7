#pragma once
// The cells of a sheet part that show a text, walked element by element:
// the worksheet's (first) sheetData, its rows, their cells, and of each
// cell its value or its inline string. A cell that shows a shared string
// keeps the string's number until the shared strings are read. Internal to
// the XLSX reader.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/workbook_cells.h"
#include "platform/xlsx_number_formats.h"
#include "platform/xlsx_package.h"

struct t_xlsx_sheet_context {
    const std::vector<t_number_look>& looks;  // by cell style
    bool date1904;
    char decimal_mark;
};

// A cell that shows a text, or that shows shared string number `shared`
// (its text then holds the cell's reference until the strings are read).
struct t_xlsx_pending_cell {
    std::uint64_t row;
    std::uint64_t column;
    t_workbook_cell_kind kind;
    std::string text;
    unsigned long shared;
};
inline constexpr unsigned long xlsx_no_shared_string = static_cast<unsigned long>(-1);

// Refuses the cell at reference for showing shared string number, which
// the workbook does not hold: false, with error set and the fault noted in
// refusal.
bool refuse_missing_shared_string(const std::string& reference, const std::string& number,
                                  t_workbook_cells& refusal, std::string& error);

// Walks the sheet part: its cells that show a text, and those that show a
// shared string, into cells, in the order of the file. Stops at the first
// cell past the max_cells that refusal holds the sheet to. refusal: the
// limit a refusal went over, or the reader's own reason.
bool read_xlsx_sheet_cells(t_xlsx_package& package, const std::string& name, const t_xlsx_sheet_context& context,
                           const t_workbook_limits& limits, std::vector<t_xlsx_pending_cell>& cells,
                           t_workbook_cells& refusal, std::string& error);

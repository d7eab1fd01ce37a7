#pragma once
// The check that the import window runs at OK, on the texts of its table
// and without any widget: column by column from the first one that is not
// fixed, in each the ticked data rows from the top, every cell is treated
// by its column's heading; the first cell that fails ends the check.
//
// Sizes (Length, Width, the grinding sides of parts and the trims of stock)
// must read as a decimal with a point or a fraction and be at least 0;
// Quantity an integer of at least 1; Rotation -1, 0 or 1; Texture -1 to 2;
// Price a decimal in the user's format (the calling thread's locale), at
// least 0; Priority an integer of at least 0. Each of those cells, and the
// Material, Label and edge band cells, is written back trimmed, also when
// the check fails further on; an empty cell passes. Customer, an empty
// heading and any other heading leave their cells as they are.

#include <functional>
#include <string>

#include "storage/table_import_mapping.h"

// The table as the check sees it: columns and rows with the grid's
// indices; the data rows and the columns to check start after the fixed
// ones.
struct t_import_check_table {
    int col_count = 0;
    int row_count = 0;
    int fixed_cols = 1;
    int fixed_rows = 1;
    std::function<std::u16string(int col)> heading;
    std::function<bool(int row)> ticked;
    std::function<std::u16string(int col, int row)> text;
    std::function<void(int col, int row, const std::u16string& text)> set_text;
};

enum class t_import_check_fault {
    none,
    not_a_size,      // "The value must be a real or fractional number. ..."
    below_zero,      // "The value must be greater or equal to zero"
    not_above_zero,  // "The value must be greater than zero"
    invalid_number,  // "Invalid number"
};

struct t_import_check_result {
    t_import_check_fault fault = t_import_check_fault::none;
    int col = -1;
    int row = -1;
    std::u16string text;  // the failing cell, trimmed
    bool passed() const { return fault == t_import_check_fault::none; }
};

t_import_check_result check_import_table(t_import_kind kind, const t_import_check_table& table);

// The message of a failed check: the UI text of its fault, " [", the
// cell's text (cut as platform/message_values.h does) and "]".
my_w_string import_check_message(const t_import_check_result& result);

#pragma once
// The variables grid of the parameterized products editor: one header row,
// then one row per variable of the current product, its name in column 0
// and its default value in column 1. A value is a decimal number in the
// user's locale; the cell of a value 0 is empty. Every operation that
// rewrites rows holds the grid's change handlers back, so filling the grid
// fires no edit logic. The editor window calls these with its grid; the
// tests call them on a bare grid.

#include <QString>

#include "core/job/variables_array.h"
#include "ui/prof_grid.h"

enum : int {
    variables_name_col = 0,
    variables_value_col = 1,
};

// The grid's columns and header row, once, when the window is made.
void setup_variables_grid(TProfGrid& grid);

// A value typed or stored as a cell's text, in the user's number format:
// false for a text that is not a number or whose number is not finite
// ("inf", "nan"), which no formula could use.
bool text_to_variable_value(const QString& text, double& value);
// The shortest text that reads back to the value in the user's format;
// empty for exactly 0.
QString variable_value_text(double value);

// The list becomes one variable per data row whose trimmed name is not
// empty, in row order; an empty (or unreadable) value reads as 0.
void read_variables_from_grid(const TProfGrid& grid, t_variables_array& variables);
// One row per variable with a name; an empty list leaves one empty row.
void fill_variables_grid(TProfGrid& grid, const t_variables_array& variables);
// One empty data row.
void reset_variables_grid(TProfGrid& grid);
// As many rows as the selection spans, from its top row, are deleted with
// painting suspended; the selection becomes the cell at its former top-left
// corner; a grid left without data rows gets one empty row.
void delete_selected_variable_rows(TProfGrid& grid);

// What Append makes of the typed name (already trimmed).
enum class t_new_variable_name {
    accepted,
    empty,           // ends the command silently
    already_exists,  // a row's name equals it exactly (letter case counts)
    invalid,         // not a valid file name
};
t_new_variable_name check_new_variable_name(const TProfGrid& grid, const QString& name);
// A row with the name and an empty value, appended; returns its row.
int append_variable_row(TProfGrid& grid, const QString& name);

// An edit leaving a variables cell: the text is trimmed in place. A name
// must not be empty ("cannot be empty!") and must be a valid file name
// ("Incorrect value"); a value must be empty or a number ("Incorrect
// value"). A refusal shows the error and returns false, which keeps the
// editor open.
bool variables_cell_changed(int col, QString& new_text);

// Append enabled (there is a current product) and Delete enabled (the
// grid has data rows).
struct t_variable_buttons {
    bool add = false;
    bool delete_rows = false;
};
t_variable_buttons variable_buttons_state(bool has_current_product, const TProfGrid& grid);

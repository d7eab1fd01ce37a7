#pragma once
// What both product choosers decide over their grids: the parts grids'
// set-up and captions, the material and edge-band substitutions, the key
// navigation of a parts grid and the bounds of the quantity.
//
// A substitution grid has one header row and two columns: the current type
// (read-only) and the requested type. Each data row stands for one name met
// in the parts; choosing a requested type rewrites, in every parts row, the
// cells that still hold the row's current type exactly. A cell already
// rewritten no longer holds it, so choosing again for the same row changes
// nothing further.

#include <QString>
#include <QStringList>
#include <vector>

#include "ui/keys.h"
#include "ui/prof_grid.h"
#include "storage/column_sets.h"

constexpr int chooser_quantity_min = 1;
constexpr int chooser_quantity_max = 30000;

enum : int { substitution_current_col = 0, substitution_requested_col = 1 };

// Once, at creation: the demand grid's column set-up (the label column
// takes texts as typed), not editable, every column at least 70 wide but
// the first (25).
void setup_chooser_parts_grid(TProfGrid& grid, const t_parts_columns& columns);
// Once, at creation: two columns, one header row, no fixed column, the
// current type read-only, both columns at least 70 wide.
void setup_substitution_grid(TProfGrid& grid);

// The two header rows of a chooser's parts grid in the current language.
void set_chooser_parts_headers(TProfGrid& grid, const t_parts_columns& columns);
// Both columns' headings of a substitution grid.
void set_substitution_headers(TProfGrid& grid);

// The columns a substitution looks at: the material column, or the four
// edge-band columns.
std::vector<int> material_columns(const t_parts_columns& columns);
std::vector<int> edge_band_columns(const t_parts_columns& columns);

// The non-empty texts of those cells over every data row, sorted without
// regard to letter case; names that differ only in case count as one, the
// first met standing for them.
QStringList substitution_names(const TProfGrid& parts, const std::vector<int>& cols);
// One data row per name, both columns holding it.
void fill_substitution_grid(TProfGrid& grid, const QStringList& names);

// A requested type typed or chosen in a row's requested cell: new_text is
// trimmed and every parts cell of cols holding the row's current type
// exactly takes it. Other cells change nothing.
void substitution_cell_changed(const TProfGrid& substitutions, int col, int row, QString& new_text,
                               TProfGrid& parts, const std::vector<int>& cols);

// The keys of a parts grid, from the selection's top-left cell: Tab or
// Right on the last shown column go to the first data column of the next
// row (on the last row nowhere); Left on the first data column goes to the
// last shown column of the row above while that is a data row and no
// editor is open; Down on the last row adds no row. Keys with a modifier
// keep their own meaning.
void chooser_parts_key_down(TProfGrid& grid, TKey key, TShiftState shift, bool& consumed);

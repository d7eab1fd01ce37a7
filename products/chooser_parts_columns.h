#pragma once
// Which columns a product chooser's parts grids show. A chooser lays its
// parts grids out as its editor's parts grid stands when the chooser opens:
// the index column exactly when the editor's Index box is checked, the other
// optional columns by the editor's column table. The column places are the
// demand grid's in every table, so the demand grid's reader reads the
// chooser's rows.

#include "storage/column_sets.h"

struct t_chooser_parts_layout {
    bool show_index = true;
    const t_parts_columns* columns = nullptr;
};

// The simple products editor's boxes and table.
t_chooser_parts_layout simple_editor_parts_layout();
// The parameterized products editor's Index box; its table is the demand
// grid's.
t_chooser_parts_layout parameterized_editor_parts_layout();

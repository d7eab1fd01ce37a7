#include "products/chooser_parts_columns.h"

#include <QCheckBox>

#include "products/product_editor_window.h"
#include "products/product_editors.h"
#include "products/product_parts_grid_columns.h"
#include "storage/app_settings.h"

namespace {

// The editor's Index box; without an editor window, the index column as
// the table shows it.
bool index_box_checked(QObject* editor_window, const t_parts_columns& columns)
{
    if (auto* editor = dynamic_cast<t_product_editor*>(editor_window); editor && editor->parts_cols_index_cb)
        return editor->parts_cols_index_cb->isChecked();
    return columns.index.visible != 0;
}

}  // namespace

t_chooser_parts_layout simple_editor_parts_layout()
{
    // The editor's table is a copy of the demand grid's made at start-up;
    // before it is made, the demand grid's stands for it.
    const t_parts_columns& columns = product_parts_grid_columns.count_placed() > 0
                                         ? product_parts_grid_columns
                                         : app_settings.ui_settings.columns.parts;
    return {index_box_checked(f_products_simple_window, columns), &columns};
}

t_chooser_parts_layout parameterized_editor_parts_layout()
{
    const t_parts_columns& columns = app_settings.ui_settings.columns.parts;
    return {index_box_checked(f_products_parameterized_window, columns), &columns};
}

/*
 * Runs the editor of the simple products catalogue: the shared product editor drives it through
 * the hooks below, while rows_ owns the product of each products row and current_product_ points
 * at the one whose parts sgParts shows. The constructor wires the five column boxes and the import
 * button, sets default widths, then lets the per-user store overwrite what it holds; the
 * destructor writes the layout back before freeing the rows. The column boxes set visible flags in
 * product_parts_grid_columns (the index box only passes its state) and rebuild the parts header
 * from them. current_product_ is cleared wherever its product may be freed or replaced.
 */
#include "products/products_simple_window.h"

#include <QCheckBox>
#include <QToolButton>
#include <exception>
#include <string>

#include "grids/grid_cells.h"
#include "grids/grid_column_setup.h"
#include "grids/parts_grid_cleaning.h"
#include "grids/parts_grid_operations.h"
#include "grids/table_import.h"
#include "platform/registry.h"
#include "products/product_parts_grid_columns.h"
#include "products/product_picture_service.h"
#include "storage/app_settings.h"
#include "storage/parts_list_file.h"
#include "storage/project_files.h"
#include "ui/silent_setters.h"
#include "ui/text_conversion.h"

namespace {

// Each width is stored under its name followed by the column number, so parts column 3 is kept as
// ProductDefinition3; the other five names hold one box state each.
const char* const parts_width_value = "ProductDefinition";
const char* const products_width_value = "ProductColsWidth";
const char* const index_value = "ProductsPartsDemandIndex";
const char* const grinding_value = "ProductsPartsGrindingChecked";
const char* const edge_band_value = "ProductsPartsEdgeBand";
const char* const customer_value = "ProductsPartsCustomerNameChecked";
const char* const grain_value = "ProductsPartsDemandGrainDirectionChecked";

// The column table keeps visibility as an int, 1 for shown and 0 for hidden; shown() takes any
// nonzero value as shown.
void set_visible(column_entry& entry, bool visible)
{
    entry.visible = visible ? 1 : 0;
}

bool shown(const column_entry& entry)
{
    return entry.visible != 0;
}

// One box stands for all four edge-band sides, so they are always switched together; the grinding
// sides below work the same way.
void set_edge_bands_visible(t_parts_columns& c, bool visible)
{
    for (column_entry* e : {&c.edge_band_top, &c.edge_band_left, &c.edge_band_bottom, &c.edge_band_right})
        set_visible(*e, visible);
}

void set_grinding_visible(t_parts_columns& c, bool visible)
{
    for (column_entry* e : {&c.grinding_top, &c.grinding_left, &c.grinding_bottom, &c.grinding_right})
        set_visible(*e, visible);
}

}  // namespace

Tf_products_simple_form::Tf_products_simple_form(QWidget* parent)
    : Tf_products_simple_window(parent), t_product_editor(*this, t_product_editor_kind::simple)
{
    setObjectName("f_products_simple_window");
    // Each box is connected on clicked, which Qt emits for user clicks but not for setChecked, so
    // setting a box from code does not run these handlers.
    QObject::connect(parts_cols_index_cb, &QCheckBox::clicked, this, [this] { parts_cols_index_cbClick(); });
    QObject::connect(parts_cols_texture_cb, &QCheckBox::clicked, this, [this] { parts_cols_texture_cbClick(); });
    QObject::connect(parts_cols_edgeband_cb, &QCheckBox::clicked, this, [this] { parts_cols_edgeband_cbClick(); });
    QObject::connect(parts_cols_grinding_cb, &QCheckBox::clicked, this, [this] { parts_cols_grinding_cbClick(); });
    QObject::connect(parts_cols_customer_cb, &QCheckBox::clicked, this, [this] { parts_cols_customer_cbClick(); });
    QObject::connect(parts_import_tb, &QToolButton::clicked, this, [this] { parts_import_tbClick(); });

    setup_grids();
    // The picture column is filled by show_product_picture_cell, not by typing.
    sgProducts.set_column_read_only(products_picture_col, true);
    // Defaults come first and the store is read after, so a value missing from the store keeps its
    // default.
    set_default_column_widths();
    load_layout_from_registry();
    current_product_ = nullptr;
}

Tf_products_simple_form::~Tf_products_simple_form()
{
    // The layout is written while the grids and boxes still exist, before the rows are freed.
    save_layout_to_registry();
    rows_.free_all(sgProducts);
    current_product_ = nullptr;
}

// --- the door ----------------------------------------------------------------

void Tf_products_simple_form::fill_grid_from_products(const t_products_simple_array& products)
{
    // Cleared before the refill, since the product it pointed at belongs to the rows being
    // replaced.
    current_product_ = nullptr;
    // The callback runs for each filled row and puts the picture found by the product's name in
    // the products folder into the picture column.
    fill_products_grid<t_product_simple>(sgProducts, rows_, products, [this](int row, const QString& name) {
        show_product_picture_cell(sgProducts, products_picture_col, row, pictures_folder(), name);
    });
}

void Tf_products_simple_form::read_products_from_grid(t_products_simple_array& products)
{
    read_products_grid(sgProducts, rows_, products);
}

void Tf_products_simple_form::free_row_products()
{
    // Cleared before freeing, so no pointer to a freed product is left behind.
    current_product_ = nullptr;
    rows_.free_all(sgProducts);
}

// --- layout ------------------------------------------------------------------

void Tf_products_simple_form::set_default_column_widths()
{
    // Every parts column gets 70; the products grid gets 25, 70, 70 and 32 for its first four
    // columns, stopping early if it has fewer.
    for (int col = 0; col < sgParts.ColCount(); ++col)
        sgParts.set_column_width(col, 70);
    const int widths[] = {25, 70, 70, 32};
    for (int col = 0; col < sgProducts.ColCount() && col < 4; ++col)
        sgProducts.set_column_width(col, widths[col]);
    // The boxes are set from the table first and the header is then built from the table and the
    // index box, so boxes and header agree.
    set_boxes_from_table();
    rebuild_parts_header();
}

void Tf_products_simple_form::set_boxes_from_table()
{
    const t_parts_columns& c = product_parts_grid_columns;
    set_checkbox_silently(parts_cols_index_cb, shown(c.index));
    // The texture box stands for the grain column; the grinding and edge-band boxes read only the
    // top side, since all four sides are switched together.
    set_checkbox_silently(parts_cols_texture_cb, shown(c.grain));
    set_checkbox_silently(parts_cols_grinding_cb, shown(c.grinding_top));
    set_checkbox_silently(parts_cols_customer_cb, shown(c.customer));
    set_checkbox_silently(parts_cols_edgeband_cb, shown(c.edge_band_top));
}

void Tf_products_simple_form::load_layout_from_registry()
{
    try {
        t_registry registry;
        // Without the key there is no saved layout, and the defaults stay.
        if (!registry.key_exists(program_registry_key) || !registry.open_key_read_only(program_registry_key))
            return;
        for (int col = 0; col < sgParts.ColCount(); ++col) {
            const std::string name = parts_width_value + std::to_string(col);
            if (registry.value_exists(name))
                sgParts.set_column_width(col, registry.read_integer(name));
        }
        for (int col = 0; col < sgProducts.ColCount(); ++col) {
            const std::string name = products_width_value + std::to_string(col);
            if (registry.value_exists(name))
                sgProducts.set_column_width(col, registry.read_integer(name));
        }
        t_parts_columns& c = product_parts_grid_columns;
        if (registry.value_exists(index_value))
            set_checkbox_silently(parts_cols_index_cb, registry.read_bool(index_value));
        // Besides the box, the table flags are changed too, so the next header rebuild shows the
        // stored columns.
        if (registry.value_exists(edge_band_value)) {
            const bool on = registry.read_bool(edge_band_value);
            set_checkbox_silently(parts_cols_edgeband_cb, on);
            set_edge_bands_visible(c, on);
        }
        if (registry.value_exists(grinding_value)) {
            const bool on = registry.read_bool(grinding_value);
            set_checkbox_silently(parts_cols_grinding_cb, on);
            set_grinding_visible(c, on);
        }
        if (registry.value_exists(customer_value)) {
            const bool on = registry.read_bool(customer_value);
            set_checkbox_silently(parts_cols_customer_cb, on);
            set_visible(c.customer, on);
        }
        // Grain and allow_rotation are kept opposite: with grain shown rotation is hidden, and the
        // other way round; the texture box handler keeps the same rule.
        if (registry.value_exists(grain_value)) {
            const bool on = registry.read_bool(grain_value);
            set_checkbox_silently(parts_cols_texture_cb, on);
            set_visible(c.grain, on);
            set_visible(c.allow_rotation, !on);
        }
    } catch (const std::exception&) {
        // What was read before the error stays; the defaults keep the rest.
    }
}

void Tf_products_simple_form::save_layout_to_registry() const
{
    try {
        t_registry registry;
        if (!registry.open_key(program_registry_key, true))
            return;
        // Every column's width is written, while loading reads only the values present, so a
        // column with no stored width keeps its default.
        for (int col = 0; col < sgParts.ColCount(); ++col)
            registry.write_integer(parts_width_value + std::to_string(col), sgParts.column(col).width);
        for (int col = 0; col < sgProducts.ColCount(); ++col)
            registry.write_integer(products_width_value + std::to_string(col), sgProducts.column(col).width);
        // The box states are saved rather than the table flags; loading sets both again from them.
        registry.write_bool(index_value, parts_cols_index_cb->isChecked());
        registry.write_bool(grinding_value, parts_cols_grinding_cb->isChecked());
        registry.write_bool(edge_band_value, parts_cols_edgeband_cb->isChecked());
        registry.write_bool(customer_value, parts_cols_customer_cb->isChecked());
        registry.write_bool(grain_value, parts_cols_texture_cb->isChecked());
        registry.close_key();
    } catch (const std::exception&) {
        // A layout that cannot be kept is not worth a word at exit.
    }
}

// --- column boxes ------------------------------------------------------------

void Tf_products_simple_form::rebuild_parts_header()
{
    setup_parts_grid_header(sgParts, parts_cols_index_cb->isChecked(), product_parts_grid_columns);
}

void Tf_products_simple_form::parts_cols_index_cbClick()
{
    rebuild_parts_header();
    // When shown, the index column is frozen as the one fixed column; with the box off no column
    // is fixed.
    sgParts.setFixedCols(parts_cols_index_cb->isChecked() ? 1 : 0);
}

void Tf_products_simple_form::parts_cols_texture_cbClick()
{
    const bool on = parts_cols_texture_cb->isChecked();
    set_visible(product_parts_grid_columns.grain, on);
    set_visible(product_parts_grid_columns.allow_rotation, !on);
    // The fixed-column count is kept across the rebuild and put back, so toggling a side column
    // leaves the frozen index column as it was; only the index box changes it.
    const int fixed = sgParts.FixedCols();
    rebuild_parts_header();
    sgParts.setFixedCols(fixed);
}

void Tf_products_simple_form::parts_cols_edgeband_cbClick()
{
    set_edge_bands_visible(product_parts_grid_columns, parts_cols_edgeband_cb->isChecked());
    const int fixed = sgParts.FixedCols();
    rebuild_parts_header();
    sgParts.setFixedCols(fixed);
}

void Tf_products_simple_form::parts_cols_grinding_cbClick()
{
    set_grinding_visible(product_parts_grid_columns, parts_cols_grinding_cb->isChecked());
    const int fixed = sgParts.FixedCols();
    rebuild_parts_header();
    sgParts.setFixedCols(fixed);
}

void Tf_products_simple_form::parts_cols_customer_cbClick()
{
    set_visible(product_parts_grid_columns.customer, parts_cols_customer_cb->isChecked());
    const int fixed = sgParts.FixedCols();
    rebuild_parts_header();
    sgParts.setFixedCols(fixed);
}

void Tf_products_simple_form::parts_import_tbClick()
{
    // Nothing changes if the dialog is cancelled or the file cannot be imported.
    if (!od_import_parts_excel.Execute())
        return;
    t_parts_fractional_or_true_shape_array parts;
    if (!import_parts_from_table_file(parts, to_w_string(od_import_parts_excel.FileName),
                                      parts_cols_texture_cb->isChecked()))
        return;
    // With the setting on, equal parts are merged before they reach the grid.
    if (app_settings.ui_settings.group_parts_after_loading_from_file)
        parts.group_equal_parts();
    parts_array_to_grid(sgParts, parts, parts_columns());
    // The cursor is clamped to column 0 and the first row under the header before scrolling, since
    // Col() or Row() may lie below them, for example -1 when nothing is selected.
    sgParts.scroll_into_view(std::max(sgParts.Col(), 0), std::max(sgParts.Row(), sgParts.FixedRows()));
    update_parts_buttons();
}

// --- hooks -------------------------------------------------------------------

const t_parts_columns& Tf_products_simple_form::parts_columns() const
{
    return product_parts_grid_columns;
}

my_w_string Tf_products_simple_form::pictures_folder() const
{
    return project_files.products_dir;
}

void Tf_products_simple_form::set_current_product_from_row(int row)
{
    current_product_ = rows_.product_of(sgProducts, row);
}

bool Tf_products_simple_form::current_product_is_of_row(int row) const
{
    // False when no product is current, so a row without a product does not match a null pointer.
    return current_product_ && rows_.product_of(sgProducts, row) == current_product_;
}

void Tf_products_simple_form::show_current_product_parts()
{
    if (current_product_)
        parts_array_to_grid(sgParts, current_product_->parts, parts_columns());
}

void Tf_products_simple_form::store_parts_into_current_product()
{
    // Needs a current product, used here without a null check as in take_row_names; the whole data
    // range, from the first row under the header to the last, is cleaned before the grid is read
    // back.
    clean_parts_rows(sgParts.FixedRows(), sgParts.RowCount() - 1);
    parts_grid_to_array(current_product_->parts, sgParts, parts_columns(), parts_cols_texture_cb->isChecked(), false);
}

void Tf_products_simple_form::take_row_names(int row)
{
    current_product_->name = cell_w_text(sgProducts, products_name_col, row);
    current_product_->label = cell_w_text(sgProducts, products_label_col, row);
}

void Tf_products_simple_form::new_product_in_row(int row, const QString& name)
{
    auto product = std::make_unique<t_product_simple>();
    product->name = to_w_string(name);
    // The rows take ownership, and the returned pointer becomes current, so the new row's parts
    // are edited next.
    current_product_ = rows_.own(sgProducts, row, std::move(product));
}

void Tf_products_simple_form::free_product_of_row(int row)
{
    // The pointer is cleared first when the freed row holds the current product.
    if (rows_.product_of(sgProducts, row) == current_product_)
        current_product_ = nullptr;
    rows_.free_row(sgProducts, row);
}

t_extra_components_of_parts_array* Tf_products_simple_form::current_extra_components()
{
    // Null when no product is current.
    return current_product_ ? &current_product_->extra_components : nullptr;
}

bool Tf_products_simple_form::load_parts_list_into_current_product(const QString& path)
{
    if (!current_product_)
        return false;
    // Read aside: a file read only in part must not replace the product's
    // lists.
    t_parts_fractional_or_true_shape_array parts;
    t_extra_components_of_parts_array extras;
    bool shape_damaged = false;
    // A file whose shapes came back damaged is refused like one that could not be read.
    if (!load_parts_file(to_w_string(path), parts, extras, &shape_damaged) || shape_damaged)
        return false;
    if (app_settings.ui_settings.group_parts_after_loading_from_file)
        parts.group_equal_parts();
    // Both lists are replaced only after the whole read has succeeded.
    current_product_->parts = parts;
    current_product_->extra_components = extras;
    return true;
}

bool Tf_products_simple_form::check_parts_cell(const QString& text, int col)
{
    return check_parts_cell_value(text, col, product_parts_grid_columns);
}

bool Tf_products_simple_form::clean_parts_rows(int first_row, int last_row)
{
    // True when at least one row was deleted.
    return clean_parts_grid_rows(first_row, last_row, sgParts, product_parts_grid_columns) != clean_nothing_deleted;
}

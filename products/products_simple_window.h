#pragma once
// The editor of the simple products catalogue: named lists of parts with
// fixed sizes and their extra components. Beyond what both product editors
// share, it has its own column table (product_parts_grid_columns) whose
// visibility its five column boxes set, the import of parts from a
// spreadsheet or CSV file, number cells, and its layout (both grids'
// column widths and the five boxes) kept in the per-user store: read when
// the window is made, written when it goes.

#include <memory>

#include "products/product_editor_window.h"
#include "products/product_editors.h"
#include "products/product_rows.h"

class Tf_products_simple_form : public Tf_products_simple_window, public t_product_editor {
    Q_OBJECT
public:
    explicit Tf_products_simple_form(QWidget* parent = nullptr);
    ~Tf_products_simple_form() override;

    // The door.
    void fill_grid_from_products(const t_products_simple_array& products) override;
    void read_products_from_grid(t_products_simple_array& products) override;
    void free_row_products() override;
    const t_product_simple* current_product() const override { return current_product_; }

    void set_default_column_widths();
    void save_layout_to_registry() const;
    void load_layout_from_registry();

    // The column boxes.
    void parts_cols_index_cbClick();
    void parts_cols_texture_cbClick();
    void parts_cols_edgeband_cbClick();
    void parts_cols_grinding_cbClick();
    void parts_cols_customer_cbClick();
    void parts_import_tbClick();

protected:
    void FormShow() override { show_editor(); }

    const t_parts_columns& parts_columns() const override;
    my_w_string pictures_folder() const override;
    bool has_current_product() const override { return current_product_ != nullptr; }
    void set_current_product_from_row(int row) override;
    void clear_current_product() override { current_product_ = nullptr; }
    bool current_product_is_of_row(int row) const override;
    void show_current_product_parts() override;
    void store_parts_into_current_product() override;
    void new_product_in_row(int row, const QString& name) override;
    void free_product_of_row(int row) override;
    t_extra_components_of_parts_array* current_extra_components() override;
    bool load_parts_list_into_current_product(const QString& path) override;
    bool check_parts_cell(const QString& text, int col) override;
    bool clean_parts_rows(int first_row, int last_row) override;
    void take_row_names(int row) override;

private:
    // Rebuilds the parts grid's header with the five boxes.
    void rebuild_parts_header();
    // The boxes from the column table, without their handlers.
    void set_boxes_from_table();

    t_product_rows<t_product_simple> rows_;
    t_product_simple* current_product_ = nullptr;
};

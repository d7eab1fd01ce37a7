#pragma once
// The editor of the parameterized products catalogue: products whose parts
// have lengths and widths written as formulas over the product's own
// variables, each variable with a default value. Beyond what both product
// editors share, it has the variables panel at the right edge, formula
// cells checked over the current product's variables, a stored product
// whose formulas are checked last (a formula that does not validate is
// reported and kept as typed), the "..." button column of the pictures,
// and the demand grid's column table, whose columns it never changes.
//
// Its layout (the widths of the three grids' columns and of the products
// and variables panels) is kept in the per-user store: read when the
// window is made, written when it goes.

#include <QMetaObject>

#include "core/job/product_complex.h"
#include "products/product_editor_window.h"
#include "products/product_editors.h"
#include "products/product_rows.h"

class QToolBar;
class QToolButton;
class TPanel;
class TProfGridView;
class TSplitter;

enum : int { products_button_col = 4 };

class Tf_products_parameterized_form : public Tf_products_parameterized_window, public t_product_editor {
    Q_OBJECT
public:
    explicit Tf_products_parameterized_form(QWidget* parent = nullptr);
    ~Tf_products_parameterized_form() override;

    // The door.
    void fill_grid_from_products(const t_products_complex_array& products) override;
    void read_products_from_grid(t_products_complex_array& products) override;
    void free_row_products() override;
    const t_product_complex* current_product() const override { return current_product_; }

    void set_default_column_widths();
    void save_layout_to_registry() const;
    void load_layout_from_registry();

    // The picture editor of the row ("..." button of column 4).
    void sgProductsButtonClicked(int col, int row);
    // The button column keeps its width: what it was given goes to the
    // picture column.
    void sgProductsColumnResized(int col, int old_width);

    void variable_add_tbClick();
    void variable_delete_tbClick();
    void sgVariablesCellChanged(int col, QString& new_text, bool& can_exit);
    void sgVariablesExit();
    void update_variable_buttons();
    // The one handler of all five column boxes.
    void parts_cols_index_cbClick();

    // The thumbnail size of the pictures.
    int thumb_width = 32;
    int thumb_height = 32;

    TSplitter* spt_parts_parameters = nullptr;
    TPanel* p_variables = nullptr;
    QToolBar* tb_variables = nullptr;
    QToolButton* b_variables = nullptr;
    QToolButton* variable_add_tb = nullptr;
    QToolButton* variable_delete_tb = nullptr;
    TProfGrid sgVariables;
    TProfGridView* sgVariables_view = nullptr;

protected:
    void FormShow() override;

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
    void reset_other_grids() override;
    void cut_other_grids() override;
    void update_other_buttons() override { update_variable_buttons(); }

private:
    void build_variables_panel();
    void setup_products_grid();
    void set_variables_captions();
    void on_focus_changed(QWidget* old_focus, QWidget* new_focus);

    t_product_rows<t_product_complex> rows_;
    t_product_complex* current_product_ = nullptr;
    // The panel widths to keep: those read from the store until the window
    // has been shown, then those the user left.
    int products_panel_width_ = 0;
    int variables_panel_width_ = 0;
    bool shown_ = false;
    QMetaObject::Connection focus_connection_;
};

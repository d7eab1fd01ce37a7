#pragma once
// What the two product catalogue editors share: the products grid on the
// left, whose rows own one product copy each; the parts grid of the
// selected product on the right with its tool bar and column boxes; OK,
// Cancel and "OK & Append to parts" below. A window derives from its door
// (a TForm) and from this class, builds itself through the constructor
// below and implements the hooks of its kind of product.
//
// A product's edits reach its copy only through store_current_product,
// which runs when the products grid is about to move to another row, when
// the parts grid loses the keyboard focus, on OK, on "Append to parts" and
// at the start of Add. It stores only into the copy of the selected row, so
// a product never takes another row's parts or name.

#include <QMetaObject>
#include <QString>
#include <functional>
#include <string>

#include "core/base/my_w_string.h"
#include "core/job/extra_components_of_parts_array.h"
#include "products/product_editor_rules.h"
#include "ui/file_dialogs.h"
#include "ui/form.h"
#include "ui/printer.h"
#include "ui/prof_grid.h"
#include "storage/column_sets.h"

class QCheckBox;
class QLabel;
class QToolBar;
class QToolButton;
class TComboBox;
class TComboBoxEx;
class TPanel;
class TProfGridView;
class TSplitter;

class t_product_editor {
public:
    t_product_editor(TForm& form, t_product_editor_kind kind);
    virtual ~t_product_editor();
    t_product_editor(const t_product_editor&) = delete;
    t_product_editor& operator=(const t_product_editor&) = delete;

    // --- shown, stored, enabled ------------------------------------------
    // The show handler's steps (the window's FormShow calls it).
    void show_editor();
    void show_selected_product();
    void store_current_product();
    void update_product_buttons();
    void update_parts_buttons();
    void set_captions();

    // --- products grid ----------------------------------------------------
    void product_add_tbClick();
    void product_delete_tbClick();
    void product_print_tbClick();
    void btnOkClick() { store_current_product(); }
    // "OK & Append to parts" stores the product first, as OK does, so that
    // the edits made just before reach the catalogue and the chooser.
    void product_append_to_parts_tbClick() { store_current_product(); }
    void sgProductsCellChanged(int col, int row, QString& new_text, bool& can_exit);
    void sgProductsColumnResized(int col);
    void sgProductsEndSort();
    void sgProductsDblClick(int col, int row);

    // --- parts grid -------------------------------------------------------
    void sgPartsExit() { store_current_product(); }
    void sgPartsCellChanged(int col, int row, QString& new_text, bool& can_exit);
    void sgPartsKeyDown(TKey key, TShiftState shift, bool& consumed);
    void sgPartsPastePlainText(int row);
    void paste_into_parts();
    void copy_parts_selection();
    void append_parts_row();
    void clean_pasted_rows(int first_row, int last_row);
    void parts_delete_row_tbClick();
    void parts_load_tbClick();
    void parts_extra_comp_tb_clicked();

    // The controls, named as the design names them.
    TProfGrid sgProducts;
    TProfGrid sgParts;
    TProfGridView* sgProducts_view = nullptr;
    TProfGridView* sgParts_view = nullptr;
    TComboBox* cb_sheets_bars_types = nullptr;
    TComboBox* cb_edge_bands_types = nullptr;
    TComboBoxEx* cbGrain = nullptr;
    TPanel* p_products = nullptr;
    TPanel* p_parts = nullptr;
    TSplitter* spt_products_parts = nullptr;
    QToolBar* tb_products = nullptr;
    QToolButton* pProducts = nullptr;
    QToolButton* product_add_tb = nullptr;
    QToolButton* product_delete_tb = nullptr;
    QToolButton* product_print_tb = nullptr;
    QToolBar* tb_parts = nullptr;
    QToolButton* pProductDefinition = nullptr;
    QToolButton* parts_append_more_rows_tb = nullptr;
    QToolButton* parts_delete_row_tb = nullptr;
    QToolButton* parts_load_tb = nullptr;
    // Only the simple editor has it (between Open and Extra).
    QToolButton* parts_import_tb = nullptr;
    QToolButton* parts_extra_comp_tb = nullptr;
    QLabel* parts_cols_l = nullptr;
    QCheckBox* parts_cols_index_cb = nullptr;
    QCheckBox* parts_cols_texture_cb = nullptr;
    QCheckBox* parts_cols_edgeband_cb = nullptr;
    QCheckBox* parts_cols_grinding_cb = nullptr;
    QCheckBox* parts_cols_customer_cb = nullptr;
    TButton* btnOk = nullptr;
    TButton* bbCancel = nullptr;
    TButton* product_append_to_parts_tb = nullptr;
    TPrinter pdPrintProduct;
    TOpenDialog od_load_parts;
    TOpenDialog od_import_parts_excel;

    // The rows a running paste wrote.
    int paste_first_row = 0;
    int paste_last_row = 0;

protected:
    // --- what each kind of product does its own way ----------------------
    virtual const t_parts_columns& parts_columns() const = 0;
    // The folder of the products' pictures.
    virtual my_w_string pictures_folder() const = 0;
    virtual bool has_current_product() const = 0;
    // current_product becomes the row's copy (null when it has none).
    virtual void set_current_product_from_row(int row) = 0;
    virtual void clear_current_product() = 0;
    // Whether current_product is the copy of that row.
    virtual bool current_product_is_of_row(int row) const = 0;
    // The parts grid (and the kind's other grids) filled from it.
    virtual void show_current_product_parts() = 0;
    // The parts grid's rows cleaned (silently) and read into the product.
    virtual void store_parts_into_current_product() = 0;
    // The row gets a new empty product of that name, which becomes current.
    virtual void new_product_in_row(int row, const QString& name) = 0;
    virtual void free_product_of_row(int row) = 0;
    virtual t_extra_components_of_parts_array* current_extra_components() = 0;
    // Open: the parts list file into the product, both lists replaced;
    // false, nothing changed, when it cannot be loaded.
    virtual bool load_parts_list_into_current_product(const QString& path) = 0;
    virtual bool check_parts_cell(const QString& text, int col) = 0;
    // Cleans the rows; whether it deleted any.
    virtual bool clean_parts_rows(int first_row, int last_row) = 0;
    // The kind's other grids back to one empty row after Add.
    virtual void reset_other_grids() {}
    // The name and label of the row into the product.
    virtual void take_row_names(int row) = 0;

    // The one-time grid set-up; the window's constructor calls it once its
    // hooks work.
    void setup_grids();
    // The selection's top row of the products grid, when a data row.
    bool products_row_selected() const;
    // The parts grid's header cells from the UI texts.
    void set_parts_header_captions();

    TForm& form_;
    t_product_editor_kind kind_;

private:
    QMetaObject::Connection focus_connection_;

    void build_controls();
    void connect_events();
    void on_focus_changed(QWidget* old_focus, QWidget* new_focus);
    void sgProductsSelectCell(int col, int row, bool& can_select);
    void print_product(TPrinter& printer, const QString& name);
};

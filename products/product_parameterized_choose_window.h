#pragma once
// The parameterized product chooser: one parameterized product turned into
// concrete parts. It shows the product's variables, whose values the user
// may change for this use, the formula parts as defined and the computed
// parts, with the substitutions and the quantity of the simple chooser.
//
// The caller sets the product (lent, not owned) before every showing; each
// showing refills every grid from it and sets the quantity to 1. Values
// typed for the variables live in the window's own copy of the product,
// which the showing takes; the lent product and the catalogue are never
// written. After OK the caller reads sgParts_computed with the demand grid's
// reader and the quantity from udQuantity. OK is refused, with a message and
// the window left open, while a computed row could not join the demand as
// shown (see find_computed_parts_error). Without a product the window shows
// nothing.
//
// Its grids keep their own font, not the interface's grid font. The check
// box "Append product name to label" is shown; nobody reads it.

#include <QString>

#include "products/chooser_parts_columns.h"
#include "products/product_editors.h"

class QCheckBox;
class QComboBox;
class QLabel;
class TComboBox;
class TPanel;
class TProfGridView;
class TSplitter;

class Tf_product_parameterized_choose_form : public Tf_product_parameterized_choose_window {
    Q_OBJECT
public:
    explicit Tf_product_parameterized_choose_form(QWidget* parent = nullptr);

    void set_product(const t_product_complex* product) override { chosen_product = product; }

    void set_default_column_widths();
    void set_captions();
    void compute_sizes();
    void fill_computed_parts();

    // Handlers.
    void pgTipuriMaterialeGetEditControl(int col, int row, QComboBox*& control);
    void pgTipuriCantGetEditControl(int col, int row, QComboBox*& control);
    void pgTipuriMaterialeCellChanged(int col, int row, QString& new_text);
    void pgTipuriCantCellChanged(int col, int row, QString& new_text);
    void sgParts_originalKeyDown(TProfGrid& sender, TKey key, TShiftState shift, bool& consumed);
    void sgVariablesCellChanged(int col, int row, QString& new_text, bool& can_exit);
    // OK is taken back, with the message, while a computed row cannot join
    // the demand.
    void bb_okClick();

    const t_product_complex* chosen_product = nullptr;
    // The product as this showing uses it: the typed values go here.
    const t_product_complex& shown_product() const { return shown_; }

    TSplitter* spt_top = nullptr;
    TPanel* p_redefine_variables = nullptr;
    QLabel* l_redefine_variables = nullptr;
    TProfGrid sgVariables;
    TProfGridView* sgVariables_view = nullptr;
    TPanel* p_materials_title = nullptr;
    TPanel* p_edge_bands_title = nullptr;
    QLabel* l_materials_title = nullptr;
    QLabel* l_edge_bands_title = nullptr;
    TProfGrid pgTipuriMateriale;
    TProfGrid pgTipuriCant;
    TProfGridView* pgTipuriMateriale_view = nullptr;
    TProfGridView* pgTipuriCant_view = nullptr;
    TComboBox* cb_sheets_bars_types = nullptr;
    TComboBox* cbTipuriCant = nullptr;
    TSplitter* spt_main = nullptr;
    TSplitter* spt_parts = nullptr;
    QLabel* l_parts_original = nullptr;
    TProfGrid sgParts_original;
    TProfGridView* sgParts_original_view = nullptr;
    QLabel* l_parts_computed = nullptr;
    TProfGridView* sgParts_computed_view = nullptr;
    QLabel* l_quantity = nullptr;
    QCheckBox* cbAppendNameToLabel = nullptr;
    TButton* bb_ok = nullptr;
    TButton* bb_cancel = nullptr;

protected:
    void FormShow() override;

private:
    const t_parts_columns& parts_columns() const;

    t_chooser_parts_layout layout_;
    t_product_complex shown_;
};

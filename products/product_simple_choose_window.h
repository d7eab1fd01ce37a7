#pragma once
// The simple product chooser: the parts of one simple product before they
// join the demand, with the material and edge-band substitutions and the
// number of copies wanted.
//
// The caller sets the product (lent, not owned) before every showing; each
// showing refills the window from it and sets the quantity to 1, and the
// window changes nothing but its own grids. After OK the caller reads
// sgParts in its displayed order with the demand grid's reader and the
// quantity from udQuantity. Without a product the window shows nothing.
//
// The check box "Append product name to label" is shown; nobody reads it.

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

class Tf_product_simple_choose_form : public Tf_product_simple_choose_window {
    Q_OBJECT
public:
    explicit Tf_product_simple_choose_form(QWidget* parent = nullptr);

    void set_product(const t_product_simple* product) override { chosen_product = product; }

    void set_default_column_widths();
    void set_captions();

    // Handlers.
    void pgTipuriMaterialeGetEditControl(int col, int row, QComboBox*& control);
    void pgTipuriCantGetEditControl(int col, int row, QComboBox*& control);
    void pgTipuriMaterialeCellChanged(int col, int row, QString& new_text);
    void pgTipuriCantCellChanged(int col, int row, QString& new_text);
    void sgPartsKeyDown(TKey key, TShiftState shift, bool& consumed);

    const t_product_simple* chosen_product = nullptr;

    TSplitter* spt_types = nullptr;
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
    TSplitter* spt_parts = nullptr;
    QLabel* l_preview_product = nullptr;
    TProfGridView* sgParts_view = nullptr;
    QLabel* l_quantity = nullptr;
    QCheckBox* cbAppendNameToLabel = nullptr;
    TButton* bb_ok = nullptr;
    TButton* bb_cancel = nullptr;

protected:
    void FormShow() override;

private:
    // The columns of the last showing: the substitutions look at them.
    const t_parts_columns& parts_columns() const;

    t_chooser_parts_layout layout_;
};

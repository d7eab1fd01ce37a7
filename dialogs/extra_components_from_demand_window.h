#pragma once
// The extra components demanded with a parts list (the job's or a
// product's): one row per component name, chosen from the catalogue's
// names through a combo box in the name cell, and its quantity. The same
// names may stand in several rows; each becomes an entry of its own.
//
// Its grid is that of grids/extra_components_of_parts_grid.h, filled and
// read with those functions, so the window shows a list exactly as the
// parts print lays it out. OK always closes the window, after a clean-up
// that drops rows without a name and gives empty quantities 1.

#include "core/job/extra_components_array.h"
#include "core/job/extra_components_of_parts_array.h"
#include "dialogs/catalogue_editor.h"
#include "ui/combo_box.h"

class TfExtraComponentsFromDemand_window : public TForm, public t_catalogue_editor {
    Q_OBJECT
public:
    enum : int { index_col, name_col, quantity_col, col_count };

    explicit TfExtraComponentsFromDemand_window(QWidget* parent = nullptr);
    ~TfExtraComponentsFromDemand_window() override;

    void set_captions();
    // The chooser's items: an empty one, then every component name of the
    // catalogue in catalogue order.
    void fill_component_names(const t_extra_components_array& catalogue);
    void fill_grid_from_list(const t_extra_components_of_parts_array& list);
    void read_list_from_grid(t_extra_components_of_parts_array& list);

    void append_row() override;
    void update_toolbar() override;
    void clean_grid();

    // Handlers.
    void bbOkClick() { clean_grid(); }
    void btnAddClick() { append_row(); }
    void btnDeleteClick();
    void pg_dataCellChanged(int col, int row, QString& new_text, bool& can_exit);

    TComboBox* cbExtraComponents;

protected:
    void FormShow() override;

private:
    void pg_dataKeyDown(TKey key, TShiftState shift, bool& consumed);
};

extern TfExtraComponentsFromDemand_window* fExtraComponentsFromDemand_window;

#pragma once
// The edge band editor: one row per band with its name, thickness (a
// fraction text), price and look (a colour or a texture picture of the
// working folder's edge band folder). The Materials command fills it from
// the catalogue, shows it modally and reads it back on OK only.

#include <vector>

#include "core/job/edge_band_fractional.h"
#include "dialogs/catalogue_editors.h"
#include "dialogs/catalogue_type_editor.h"

class TfCantTypes_form : public TfCantTypes_window, public t_catalogue_type_editor {
    Q_OBJECT
public:
    enum : int { index_col, name_col, thickness_col, price_col, look_col, button_col, col_count };

    explicit TfCantTypes_form(QWidget* parent = nullptr);
    ~TfCantTypes_form() override;

    void fill_grid_from_edge_bands(const t_edge_bands_fractional_array& bands) override;
    // Reads the shown fields as typed; the label and the stock quantity,
    // which the grid does not show, come from the band the row was filled
    // from (a new row takes the defaults).
    void read_edge_bands_from_grid(t_edge_bands_fractional_array& bands) override;

    void append_row() override;
    void update_toolbar() override;
    bool check_grid();
    void set_captions();
    QString picture_folder() const override;
    // Thickness and price as the cell commit checks them; every text
    // trimmed, look texts dropped.
    QString cell_refusal(int col, QString& text) const override;

    // Handlers.
    void bbOkClick();
    void bbCancelClick();
    void btnAddClick() { append_row(); }
    void btnDeleteClick() { delete_selected_row(); }
    void btnPrintClick() { print_with_caption(); }
    void btnExportClick();
    void pg_dataCellChanged(int col, int row, QString& new_text, bool& can_exit);

protected:
    void FormShow() override;
    void FormClose(TCloseAction& action) override;

private:
    std::vector<t_edge_band_fractional> sources_;
};

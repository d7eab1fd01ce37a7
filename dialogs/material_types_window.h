#pragma once
// The material type editor: one row per sheet or bar material with its
// name and look (a colour or a texture picture of the working folder's
// material picture folder). The twin of the edge band editor, with fewer
// columns and no value checks. The Materials command fills it from the
// catalogue, shows it modally and reads it back on OK only.

#include <vector>

#include "core/job/sheet_bar_type.h"
#include "dialogs/catalogue_editors.h"
#include "dialogs/catalogue_type_editor.h"

class Tf_sheets_bars_types_form : public Tf_sheets_bars_types_window, public t_catalogue_type_editor {
    Q_OBJECT
public:
    enum : int { index_col, name_col, look_col, button_col, col_count };

    explicit Tf_sheets_bars_types_form(QWidget* parent = nullptr);
    ~Tf_sheets_bars_types_form() override;

    void fill_grid_from_types(const t_sheets_bars_fractional_array& types) override;
    // Reads the names and looks; the thickness, label and mass, which the
    // grid does not show, come from the type the row was filled from (a
    // new row takes the defaults).
    void read_types_from_grid(t_sheets_bars_fractional_array& types) override;

    void append_row() override;
    void update_toolbar() override;
    bool check_grid();
    void set_captions();
    QString picture_folder() const override;
    // No value test: names trimmed, look texts dropped.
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
    std::vector<t_sheet_bar_type> sources_;
};

#pragma once
// The extra components editor: one row per catalogue component with its
// name, measurement unit, price, stock quantity and label. Besides CSV and
// workbooks it exports the catalogue in its own XML file format. The
// Materials command fills it from the catalogue, shows it modally and
// reads it back on OK only.

#include <vector>

#include "core/job/extra_component.h"
#include "dialogs/catalogue_editor.h"
#include "dialogs/catalogue_editors.h"

class Tf_ExtraComponents_form : public Tf_ExtraComponents_window, public t_catalogue_editor {
    Q_OBJECT
public:
    enum : int { index_col, name_col, unit_col, price_col, quantity_col, label_col, col_count };

    explicit Tf_ExtraComponents_form(QWidget* parent = nullptr);
    ~Tf_ExtraComponents_form() override;

    void fill_grid_from_components(const t_extra_components_array& components) override;
    // Reads the shown fields as typed; the part number, which the grid does
    // not show, comes from the component the row was filled from (a new
    // row has none).
    void read_components_from_grid(t_extra_components_array& components) override;

    void append_row() override;
    void update_toolbar() override;
    bool check_grid();
    void set_captions();
    // Price and quantity as the cell commit checks them, trimmed; the
    // other columns are taken as typed.
    QString cell_refusal(int col, QString& text) const override;
    // Reads an XML catalogue file into components; false, and components
    // untouched, for a file that is missing, of another kind or does not
    // read.
    bool load_components_file(const QString& path, t_extra_components_array& components);

    // Handlers.
    void bbOkClick();
    void bbCancelClick();
    void btnAddClick() { append_row(); }
    void btnDeleteClick();
    void btnPrintClick() { print_with_caption(); }
    void tb_importClick();
    void tb_exportClick();
    void pg_dataCellChanged(int col, int row, QString& new_text, bool& can_exit);

    TOpenDialog odExtra;

protected:
    void FormShow() override;
    void FormClose(TCloseAction& action) override;

private:
    std::vector<t_extra_component> sources_;
};

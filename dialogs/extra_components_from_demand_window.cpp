/*
 * Edits the extra components demanded with a parts list, using the shared extra components of
 * parts grid for its setup, filling and reading. The name cell is edited through a hidden combo
 * box whose items fill_component_names takes from the catalogue, and picking a non-empty name sets
 * the row's quantity to 1. Deleting a row, by button or by Delete or numpad minus outside an
 * editor, asks for confirmation first. OK runs clean_grid, which trims cells, drops nameless rows
 * and fills blank quantities, and it sets close_permission true whatever end_edit returned.
 */
#include "dialogs/extra_components_from_demand_window.h"

#include <QToolButton>

#include "grids/extra_components_of_parts_grid.h"
#include "grids/grid_cells.h"
#include "grids/grid_row_look.h"
#include "storage/number_texts.h"
#include "ui/application.h"
#include "ui/dialog_responder.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"
#include "translations/ui_texts.h"

// The shared instance pointer starts null.
TfExtraComponentsFromDemand_window* fExtraComponentsFromDemand_window = nullptr;

namespace {

// Three columns with a fixed row height of 17; only the index column is unsortable, and print and
// export are turned off.
t_catalogue_editor_design demand_design()
{
    t_catalogue_editor_design design;
    design.col_count = TfExtraComponentsFromDemand_window::col_count;
    design.default_widths = {25, 100, 100};
    design.width_value = "ExtraComponentFromDemand";
    design.unsortable_cols = {TfExtraComponentsFromDemand_window::index_col};
    design.row_height = 17;
    design.print_and_export = false;
    return design;
}

}  // namespace

TfExtraComponentsFromDemand_window::TfExtraComponentsFromDemand_window(QWidget* parent)
    : TForm(parent), t_catalogue_editor(*this, demand_design()), cbExtraComponents(new TComboBox(this))
{
    setObjectName("fExtraComponentsFromDemand_window");
    resize(307, 306);
    setup_extra_components_of_parts_grid(pg_data);
    // The setup gave the designed widths; the stored ones go over them.
    load_column_widths();
    cbExtraComponents->setObjectName("cbExtraComponents");
    // It stays hidden until the grid takes it as the name cell's editor.
    cbExtraComponents->hide();

    pg_data.OnKeyDown = [this](TProfGrid&, TKey key, TShiftState shift, bool& consumed) {
        pg_dataKeyDown(key, shift, consumed);
    };
    pg_data.OnCellChanged = [this](TProfGrid&, int col, int row, const QString&, QString& new_text, bool& can_exit) {
        pg_dataCellChanged(col, row, new_text, can_exit);
    };
    // not_editing follows the editor: false once an editor fetches its text, true again on cell
    // exit.
    pg_data.OnGetEditText = [this](TProfGrid&, int, int, QString&) { not_editing = false; };
    pg_data.OnCellExit = [this](TProfGrid&, int, int) {
        not_editing = true;
        update_toolbar();
    };
    pg_data.OnSelectCell = [this](TProfGrid&, int, int, bool&) { update_toolbar(); };
    pg_data.OnGetEditControl = [this](TProfGrid&, int col, int, QComboBox*& control) {
        // Only the name column gets the combo box; the quantity column keeps the grid's own
        // editor.
        if (col == name_col)
            control = cbExtraComponents;
    };
    // A name chosen resets the quantity to one piece.
    pg_data.OnGetEditControlResult = [](TProfGrid& grid, int col, int row, QComboBox*, QString& text) {
        // Choosing the empty item leaves the quantity as it was.
        if (col == name_col && !trim_blanks(text).isEmpty())
            grid.set_text(quantity_col, row, "1");
    };
    connect(btnAdd, &QToolButton::clicked, this, guarded([this] { btnAddClick(); }));
    connect(btnDelete, &QToolButton::clicked, this, guarded([this] { btnDeleteClick(); }));
    connect(bbOk, &QPushButton::clicked, this, guarded([this] { bbOkClick(); }));
    set_captions();
}

TfExtraComponentsFromDemand_window::~TfExtraComponentsFromDemand_window()
{
    // Column widths are saved on destruction.
    save_column_widths();
}

void TfExtraComponentsFromDemand_window::set_captions()
{
    setWindowTitle(ui_text(ui_texts.extra_components_of_parts));
    btnAdd->setText(ui_text(ui_texts.append));
    btnDelete->setText(ui_text(ui_texts.delete_caption));
    pg_data.set_text(index_col, 0, "#");
    pg_data.set_text(name_col, 0, ui_text(ui_texts.name));
    pg_data.set_text(quantity_col, 0, ui_text(ui_texts.quantity));
    bbCancel->setText(ui_text(ui_texts.cancel));
}

void TfExtraComponentsFromDemand_window::FormShow()
{
    apply_grid_font();
    set_captions();
    // close_permission is reset on each showing.
    close_permission = true;
    not_editing = true;
    update_toolbar();
}

void TfExtraComponentsFromDemand_window::fill_component_names(const t_extra_components_array& catalogue)
{
    cbExtraComponents->clear();
    // The empty first item lets a name be cleared; clean_grid then drops that row.
    cbExtraComponents->add_item(QString());
    for (const t_extra_component& component : catalogue.items)
        if (!component.name.is_empty())
            cbExtraComponents->add_item(to_qstring(component.name));
}

void TfExtraComponentsFromDemand_window::fill_grid_from_list(const t_extra_components_of_parts_array& list)
{
    // A pending edit is dropped before the shared fill replaces the rows.
    pg_data.cancel_edit();
    fill_extra_components_of_parts_grid(pg_data, list);
}

void TfExtraComponentsFromDemand_window::read_list_from_grid(t_extra_components_of_parts_array& list)
{
    read_extra_components_of_parts_grid(pg_data, list);
}

void TfExtraComponentsFromDemand_window::append_row()
{
    // The new row has no quantity yet; clean_grid gives it 1 if it stays blank.
    const int row = pg_data.append_row();
    renumber_grid_index_column(pg_data, row);
    pg_data.set_current_cell(name_col, row);
    pg_data.scroll_into_view(name_col, row);
    pg_data.SetFocus();
    update_toolbar();
}

void TfExtraComponentsFromDemand_window::update_toolbar()
{
    const QRect selection = pg_data.Selection();
    btnDelete->setEnabled(!selection.isEmpty() && pg_data.is_data_row(selection.top()));
}

void TfExtraComponentsFromDemand_window::clean_grid()
{
    // The open cell is committed first so that its text takes part in the trimming.
    pg_data.end_edit();
    for (int row = pg_data.FixedRows(); row < pg_data.RowCount(); ++row) {
        trim_cell(pg_data, name_col, row);
        trim_cell(pg_data, quantity_col, row);
    }
    // Set before the clean-up, so OK does not hold the window open.
    close_permission = true;
    // The row index advances only past kept rows, since a deletion moves the next row into the
    // same index; with rows "A", "", "" the second is deleted, the third moves up and is deleted
    // too.
    for (int row = pg_data.FixedRows(); row < pg_data.RowCount();) {
        if (cell_is_blank(pg_data, name_col, row))
            pg_data.delete_row(row);
        else
            ++row;
    }
    // Blank quantities of the rows left become 1 piece.
    for (int row = pg_data.FixedRows(); row < pg_data.RowCount(); ++row)
        if (cell_is_blank(pg_data, quantity_col, row))
            pg_data.set_text(quantity_col, row, "1");
    renumber_rows();
    update_toolbar();
}

void TfExtraComponentsFromDemand_window::btnDeleteClick()
{
    const QRect selection = pg_data.Selection();
    // Deletion needs a data row at the top of the selection and a Yes to the question; the pending
    // edit is cancelled before the row goes.
    if (!selection.isEmpty() && pg_data.is_data_row(selection.top()) &&
        MessageDlg(ui_text(ui_texts.delete_piece_question), mtConfirmation, mbYesNo) == mrYes) {
        pg_data.cancel_edit();
        pg_data.delete_row(selection.top());
        renumber_rows();
    }
    update_toolbar();
}

void TfExtraComponentsFromDemand_window::pg_dataKeyDown(TKey key, TShiftState shift, bool& consumed)
{
    // Delete or numpad minus with no Shift, Ctrl or Alt and no open editor deletes the selected
    // row; every other key goes to the shared catalogue key handling.
    const bool plain = !shift.shift && !shift.ctrl && !shift.alt;
    if ((key == VK_DELETE || key == VK_SUBTRACT) && plain && not_editing) {
        btnDeleteClick();
        // Handed on, the key would clear a cell of the row that took the
        // deleted one's place (or of the row the user chose to keep).
        consumed = true;
        return;
    }
    catalogue_key_down(key, shift, not_editing, consumed);
}

void TfExtraComponentsFromDemand_window::pg_dataCellChanged(int col, int, QString& new_text, bool& can_exit)
{
    // The typed text is trimmed in place, and only a non-empty quantity is checked.
    new_text = trim_blanks(new_text);
    if (col == quantity_col && !new_text.isEmpty()) {
        fractional_double quantity;
        // A quantity that does not read as a number or fraction, or reads below zero, shows its
        // message and sets can_exit false so the editor stays open.
        if (!parse_fractional_text(to_w_string(new_text).c_str(), quantity)) {
            MessageDlg(ui_text(ui_texts.value_must_be_real_or_fraction), mtError, mbOK);
            can_exit = false;
        } else if (quantity < 0.0) {
            // Zero is allowed, as the message says.
            MessageDlg(ui_text(ui_texts.value_at_least_zero), mtError, mbOK);
            can_exit = false;
        }
    }
    update_toolbar();
}

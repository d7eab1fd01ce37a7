/*
 * Builds and runs the parameterized chooser. A vertical splitter holds a top row (the variables,
 * material substitution and edge band substitution grids) and a parts row (the defined and the
 * computed parts), followed by the quantity settings and OK/Cancel. The constructor only
 * configures and wires things. FormShow does all the filling from a fresh copy of the chosen
 * product, in a fixed order: headers, computed row count, combo lists, original parts,
 * substitutions, variables, sizes, computed parts, index numbers. Typed variable values change
 * only that copy and recompute sizes, while substitution edits write into the computed grid.
 */
#include "products/product_parameterized_choose_window.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QVBoxLayout>

#include "engine/cutting_engine.h"
#include "grids/catalogue_combos.h"
#include "grids/grid_column_setup.h"
#include "grids/grid_row_look.h"
#include "grids/parts_grid_operations.h"
#include "products/chooser_controls.h"
#include "products/parameterized_choose_rules.h"
#include "products/product_choose_rules.h"
#include "storage/materials_types.h"
#include "ui/combo_box.h"
#include "ui/dialog_responder.h"
#include "ui/ok_cancel_panel.h"
#include "ui/panel.h"
#include "ui/prof_grid_view.h"
#include "ui/ui_text.h"
#include "translations/ui_texts.h"

namespace {

// Widths in pixels: 25 for column 0 of both parts grids and 70 for every other column; min_pane
// goes to each splitter's setMinSize.
constexpr int default_width = 70;
constexpr int first_parts_width = 25;
constexpr int min_pane = 200;

// The grids' own font, which they keep whatever the interface settings say.
QFont design_grid_font()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(15);
    return font;
}

}  // namespace

// Configures the grids first, then builds the splitters and panels, then wires the handlers; no
// grid is filled here.
Tf_product_parameterized_choose_form::Tf_product_parameterized_choose_form(QWidget* parent)
    : Tf_product_parameterized_choose_window(parent),
      sgVariables(2, 2, 0, 1),
      pgTipuriMateriale(2, 2, 0, 1),
      pgTipuriCant(2, 2, 0, 1)
{
    setObjectName("f_product_parameterized_choose_window");
    // Taken here so the parts grids get headers before the first showing; FormShow takes it again,
    // so column set changes made later reach the grids.
    layout_ = parameterized_editor_parts_layout();

    setup_substitution_grid(pgTipuriMateriale);
    setup_substitution_grid(pgTipuriCant);
    sgVariables.setEditable(true);
    // Variable names come from the product and cannot be typed over; only the value column is
    // editable.
    sgVariables.set_column_read_only(variable_name_col, true);
    for (int col = 0; col < sgVariables.ColCount(); ++col) {
        sgVariables.set_column_min_width(col, default_width);
        sgVariables.set_column_sortable(col, true);
    }
    // Both parts grids get one column layout, so a row of the defined grid and the matching row of
    // the computed grid line up column for column.
    for (TProfGrid* grid : {&sgParts_original, &sgParts_computed}) {
        setup_chooser_parts_grid(*grid, *layout_.columns);
        setup_parts_grid_header(*grid, layout_.show_index, *layout_.columns);
    }
    set_default_column_widths();
    for (TProfGrid* grid : {&sgVariables, &pgTipuriMateriale, &pgTipuriCant, &sgParts_original, &sgParts_computed})
        grid->setFont(design_grid_font());
    set_up_quantity(*udQuantity);

    auto* layout = new QVBoxLayout(this);
    spt_main = new TSplitter(Qt::Vertical, this);
    spt_main->setObjectName("spt_main");
    spt_top = new TSplitter(Qt::Horizontal, spt_main);
    spt_top->setObjectName("spt_top");
    // Each helper returns the pane, its title panel, caption and view. The members keep what
    // set_captions and the handlers need, and only the panes go into the splitter.
    const t_titled_grid variables = make_titled_grid(sgVariables, spt_top, "sgVariables", "p_redefine_variables");
    const t_titled_grid materials =
        make_titled_grid(pgTipuriMateriale, spt_top, "pgTipuriMateriale", "p_materials_title");
    const t_titled_grid bands = make_titled_grid(pgTipuriCant, spt_top, "pgTipuriCant", "p_edge_bands_title");
    p_redefine_variables = variables.title;
    l_redefine_variables = variables.caption;
    sgVariables_view = variables.view;
    p_materials_title = materials.title;
    l_materials_title = materials.caption;
    pgTipuriMateriale_view = materials.view;
    p_edge_bands_title = bands.title;
    l_edge_bands_title = bands.caption;
    pgTipuriCant_view = bands.view;
    for (QWidget* pane : {variables.pane, materials.pane, bands.pane})
        spt_top->addWidget(pane);
    spt_top->setMinSize(min_pane);

    spt_parts = new TSplitter(Qt::Horizontal, spt_main);
    spt_parts->setObjectName("spt_parts");
    const t_labelled_grid original =
        make_labelled_grid(sgParts_original, spt_parts, "sgParts_original", "l_parts_original");
    const t_labelled_grid computed =
        make_labelled_grid(sgParts_computed, spt_parts, "sgParts_computed", "l_parts_computed");
    l_parts_original = original.label;
    sgParts_original_view = original.view;
    l_parts_computed = computed.label;
    sgParts_computed_view = computed.view;
    spt_parts->addWidget(original.pane);
    spt_parts->addWidget(computed.pane);
    spt_parts->setMinSize(min_pane);

    spt_main->addWidget(spt_top);
    spt_main->addWidget(spt_parts);
    spt_main->setMinSize(min_pane);
    // The first heights of the two rows: 220 for the top row and 330 for the parts row.
    spt_main->setSizes({220, 330});
    layout->addWidget(spt_main, 1);
    layout->addWidget(make_settings_panel(this, *udQuantity, l_quantity, cbAppendNameToLabel));
    QWidget* buttons = make_ok_cancel_panel(this, bb_ok, bb_cancel);
    bb_ok->setObjectName("bb_ok");
    bb_cancel->setObjectName("bb_cancel");
    connect(bb_ok, &QPushButton::clicked, this, [this] { bb_okClick(); });
    layout->addWidget(buttons);

    // Hidden combos lent to the substitution grids as edit controls for the requested column;
    // FormShow fills their lists on each showing.
    cb_sheets_bars_types = make_hidden_combo(this, "cb_sheets_bars_types");
    cbTipuriCant = make_hidden_combo(this, "cbTipuriCant");

    pgTipuriMateriale.OnGetEditControl = [this](TProfGrid&, int col, int row, QComboBox*& control) {
        pgTipuriMaterialeGetEditControl(col, row, control);
    };
    pgTipuriCant.OnGetEditControl = [this](TProfGrid&, int col, int row, QComboBox*& control) {
        pgTipuriCantGetEditControl(col, row, control);
    };
    // The can_exit flag is left untouched here, unlike in sgVariables' handler, which can keep the
    // editor in its cell.
    pgTipuriMateriale.OnCellChanged = [this](TProfGrid&, int col, int row, const QString&, QString& new_text, bool&) {
        pgTipuriMaterialeCellChanged(col, row, new_text);
    };
    pgTipuriCant.OnCellChanged = [this](TProfGrid&, int col, int row, const QString&, QString& new_text, bool&) {
        pgTipuriCantCellChanged(col, row, new_text);
    };
    sgVariables.OnCellChanged = [this](TProfGrid&, int col, int row, const QString&, QString& new_text,
                                       bool& can_exit) { sgVariablesCellChanged(col, row, new_text, can_exit); };
    // Both parts grids share one key handler, which receives the sender, so keys act on whichever
    // grid raised them.
    for (TProfGrid* grid : {&sgParts_original, &sgParts_computed})
        grid->OnKeyDown = [this](TProfGrid& sender, TKey key, TShiftState shift, bool& consumed) {
            sgParts_originalKeyDown(sender, key, shift, consumed);
        };

    resize(984, 627);
}

// Returns the columns of the layout taken last, so calls between showings see the columns of the
// latest FormShow.
const t_parts_columns& Tf_product_parameterized_choose_form::parts_columns() const
{
    return *layout_.columns;
}

// Column 0 of the parts grids gets 25 and every other column of every grid gets 70; for example, a
// 12-column parts grid spans 25 + 11 × 70 = 795 pixels.
void Tf_product_parameterized_choose_form::set_default_column_widths()
{
    for (TProfGrid* grid : {&sgParts_original, &sgParts_computed})
        for (int col = 0; col < grid->ColCount(); ++col)
            grid->set_column_width(col, col == 0 ? first_parts_width : default_width);
    for (TProfGrid* grid : {&sgVariables, &pgTipuriMateriale, &pgTipuriCant})
        for (int col = 0; col < grid->ColCount(); ++col)
            grid->set_column_width(col, default_width);
}

// Returns at once without a chosen product. Otherwise shown_ is copied anew on every showing, so
// values typed for the variables in an earlier showing are dropped.
void Tf_product_parameterized_choose_form::FormShow()
{
    if (!chosen_product)
        return;
    shown_ = *chosen_product;
    set_captions();
    layout_ = parameterized_editor_parts_layout();
    for (TProfGrid* grid : {&sgParts_original, &sgParts_computed})
        setup_parts_grid_header(*grid, layout_.show_index, parts_columns());
    // The computed grid gets its row count from the product's part count before anything is
    // written into it.
    make_computed_rows(sgParts_computed, parts_columns(), shown_.parts.count());
    // Without a cutting engine, the edge band combo keeps the list it already had.
    if (cutting_engine)
        fill_combo_with_edge_bands(*cbTipuriCant, cutting_engine->edge_bands);
    fill_combo_with_material_types(*cb_sheets_bars_types, materials_types);
    // The defined grid must be filled before the substitution grids, because their names are
    // collected from its material and edge band columns.
    formula_parts_array_to_grid(sgParts_original, shown_.parts, parts_columns());
    udQuantity->setPosition(1);
    fill_substitution_grid(pgTipuriMateriale, substitution_names(sgParts_original, material_columns(parts_columns())));
    fill_substitution_grid(pgTipuriCant, substitution_names(sgParts_original, edge_band_columns(parts_columns())));
    fill_chooser_variables_grid(sgVariables, shown_.variables);
    // Sizes are computed from the variables before the computed parts are filled; the index column
    // is then renumbered from the first row below the fixed rows.
    compute_sizes();
    fill_computed_parts();
    renumber_grid_index_column(sgParts_computed, sgParts_computed.FixedRows());
    bb_ok->setFocus();
}

// When find_computed_parts_error reports no error, the click's modal result stands and the window
// closes; otherwise message holds the text to show.
void Tf_product_parameterized_choose_form::bb_okClick()
{
    QString message;
    if (!find_computed_parts_error(sgParts_computed, parts_columns(), shown_, message))
        return;
    // Taken back before the box shows, so the window cannot close under it.
    setModalResult(mrNone);
    MessageDlg(message, mtError, mbOK);
}

// The shared helper sets the captions common to both choosers; this method adds the two parts
// labels (pieces plus "defined" or "computed" product), the variables title and the variables
// grid's header row 0.
void Tf_product_parameterized_choose_form::set_captions()
{
    const t_ui_texts& t = ui_texts;
    set_shared_chooser_captions({this, cbAppendNameToLabel, l_quantity, l_materials_title, l_edge_bands_title,
                                 &pgTipuriMateriale, &pgTipuriCant, bb_cancel});
    l_parts_original->setText(ui_text(t.pieces_upper) + " - " + ui_text(t.defined_product));
    l_parts_computed->setText(ui_text(t.pieces_upper) + " - " + ui_text(t.computed_product));
    l_redefine_variables->setText(ui_text(t.parameters));
    sgVariables.set_text(variable_name_col, 0, ui_text(t.name));
    sgVariables.set_text(variable_value_col, 0, ui_text(t.default_value));
    set_chooser_parts_headers(sgParts_original, parts_columns());
    set_chooser_parts_headers(sgParts_computed, parts_columns());
}

// Thin wrappers over the free functions of the same name, bound to the computed grid, the current
// columns and the shown copy.
void Tf_product_parameterized_choose_form::compute_sizes()
{
    ::compute_sizes(sgParts_computed, parts_columns(), shown_);
}

void Tf_product_parameterized_choose_form::fill_computed_parts()
{
    ::fill_computed_parts(sgParts_computed, parts_columns(), shown_);
}

// Only the requested column below the header row gets a combo; for any other cell, control is left
// as the grid passed it.
void Tf_product_parameterized_choose_form::pgTipuriMaterialeGetEditControl(int col, int row, QComboBox*& control)
{
    if (col == substitution_requested_col && row > 0)
        control = cb_sheets_bars_types;
}

void Tf_product_parameterized_choose_form::pgTipuriCantGetEditControl(int col, int row, QComboBox*& control)
{
    if (col == substitution_requested_col && row > 0)
        control = cbTipuriCant;
}

// A substitution is written into the computed grid's material (or, below, edge band) columns, so
// the defined grid keeps showing the product as defined.
void Tf_product_parameterized_choose_form::pgTipuriMaterialeCellChanged(int col, int row, QString& new_text)
{
    substitution_cell_changed(pgTipuriMateriale, col, row, new_text, sgParts_computed,
                              material_columns(parts_columns()));
}

void Tf_product_parameterized_choose_form::pgTipuriCantCellChanged(int col, int row, QString& new_text)
{
    substitution_cell_changed(pgTipuriCant, col, row, new_text, sgParts_computed, edge_band_columns(parts_columns()));
}

void Tf_product_parameterized_choose_form::sgParts_originalKeyDown(TProfGrid& sender, TKey key, TShiftState shift,
                                                                   bool& consumed)
{
    chooser_parts_key_down(sender, key, shift, consumed);
}

// variable_cell_changed checks the text and stores an accepted value into shown_'s variables; its
// outcome decides the reaction.
void Tf_product_parameterized_choose_form::sgVariablesCellChanged(int col, int row, QString& new_text, bool& can_exit)
{
    switch (variable_cell_changed(sgVariables, col, row, new_text, shown_.variables)) {
    case t_variable_edit::refused:
        // A refused value shows the message and keeps the editor in the cell through can_exit.
        MessageDlg(ui_text(ui_texts.incorrect_value), mtError, mbOK);
        can_exit = false;
        return;
    case t_variable_edit::changed:
        // A changed value recomputes the sizes only; the computed parts are not refilled at this
        // point.
        compute_sizes();
        return;
    case t_variable_edit::ignored:
        return;
    }
}

/*
 * A dialog showing the parts of one simple product, with two grids above them for substituting
 * materials and edge bands and a quantity box below. The constructor builds the splitters, grids
 * and hidden combo boxes and binds the grids' events to the member handlers. FormShow refills
 * everything from chosen_product on each showing: the parts grid first, then both substitution
 * grids from the names the parts grid holds. Editing a substitution cell hands out one of the
 * hidden combos as its editor, and the changed text is applied back to the parts grid.
 */
#include "products/product_simple_choose_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

#include "engine/cutting_engine.h"
#include "grids/catalogue_combos.h"
#include "grids/grid_column_setup.h"
#include "grids/parts_grid_operations.h"
#include "products/chooser_controls.h"
#include "products/product_choose_rules.h"
#include "storage/app_settings.h"
#include "storage/materials_types.h"
#include "ui/cad_font_conversion.h"
#include "ui/combo_box.h"
#include "ui/ok_cancel_panel.h"
#include "ui/panel.h"
#include "ui/prof_grid_view.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"
#include "translations/ui_texts.h"

namespace {

// The width given to every column of the three grids by set_default_column_widths.
constexpr int default_width = 70;
// The smallest size of each splitter's panes, for both splitters.
constexpr int min_pane = 200;

}  // namespace

Tf_product_simple_choose_form::Tf_product_simple_choose_form(QWidget* parent)
    : Tf_product_simple_choose_window(parent), pgTipuriMateriale(2, 2, 0, 1), pgTipuriCant(2, 2, 0, 1)
{
    setObjectName("f_product_simple_choose_window");
    // Taken here so the grid setup below has columns; FormShow takes it again on every showing.
    layout_ = simple_editor_parts_layout();

    setup_substitution_grid(pgTipuriMateriale);
    setup_substitution_grid(pgTipuriCant);
    setup_chooser_parts_grid(sgParts, *layout_.columns);
    setup_parts_grid_header(sgParts, layout_.show_index, *layout_.columns);
    set_default_column_widths();
    set_up_quantity(*udQuantity);

    // A vertical splitter: on top a horizontal splitter with the materials and edge-bands grids
    // side by side, below them the parts grid; then the settings and the OK/Cancel panels.
    auto* layout = new QVBoxLayout(this);
    spt_parts = new TSplitter(Qt::Vertical, this);
    spt_parts->setObjectName("spt_parts");
    spt_types = new TSplitter(Qt::Horizontal, spt_parts);
    spt_types->setObjectName("spt_types");
    const t_titled_grid materials =
        make_titled_grid(pgTipuriMateriale, spt_types, "pgTipuriMateriale", "p_materials_title");
    const t_titled_grid bands = make_titled_grid(pgTipuriCant, spt_types, "pgTipuriCant", "p_edge_bands_title");
    p_materials_title = materials.title;
    l_materials_title = materials.caption;
    pgTipuriMateriale_view = materials.view;
    p_edge_bands_title = bands.title;
    l_edge_bands_title = bands.caption;
    pgTipuriCant_view = bands.view;
    spt_types->addWidget(materials.pane);
    spt_types->addWidget(bands.pane);
    spt_types->setMinSize(min_pane);
    const t_labelled_grid parts = make_labelled_grid(sgParts, spt_parts, "sgParts", "l_preview_product");
    l_preview_product = parts.label;
    sgParts_view = parts.view;
    spt_parts->addWidget(spt_types);
    spt_parts->addWidget(parts.pane);
    spt_parts->setMinSize(min_pane);
    // Starting heights of the upper (substitution) and lower (parts) panes.
    spt_parts->setSizes({220, 380});
    layout->addWidget(spt_parts, 1);
    layout->addWidget(make_settings_panel(this, *udQuantity, l_quantity, cbAppendNameToLabel));
    QWidget* buttons = make_ok_cancel_panel(this, bb_ok, bb_cancel);
    bb_ok->setObjectName("bb_ok");
    bb_cancel->setObjectName("bb_cancel");
    layout->addWidget(buttons);

    // Never shown themselves: the GetEditControl handlers hand them out as the editors of the
    // substitution grids' cells.
    cb_sheets_bars_types = make_hidden_combo(this, "cb_sheets_bars_types");
    cbTipuriCant = make_hidden_combo(this, "cbTipuriCant");

    pgTipuriMateriale.OnGetEditControl = [this](TProfGrid&, int col, int row, QComboBox*& control) {
        pgTipuriMaterialeGetEditControl(col, row, control);
    };
    pgTipuriCant.OnGetEditControl = [this](TProfGrid&, int col, int row, QComboBox*& control) {
        pgTipuriCantGetEditControl(col, row, control);
    };
    pgTipuriMateriale.OnCellChanged = [this](TProfGrid&, int col, int row, const QString&, QString& new_text, bool&) {
        pgTipuriMaterialeCellChanged(col, row, new_text);
    };
    pgTipuriCant.OnCellChanged = [this](TProfGrid&, int col, int row, const QString&, QString& new_text, bool&) {
        pgTipuriCantCellChanged(col, row, new_text);
    };
    sgParts.OnKeyDown = [this](TProfGrid&, TKey key, TShiftState shift, bool& consumed) {
        sgPartsKeyDown(key, shift, consumed);
    };

    resize(708, 677);
}

const t_parts_columns& Tf_product_simple_choose_form::parts_columns() const
{
    return *layout_.columns;
}

void Tf_product_simple_choose_form::set_default_column_widths()
{
    for (TProfGrid* grid : {&pgTipuriMateriale, &pgTipuriCant, &sgParts})
        for (int col = 0; col < grid->ColCount(); ++col)
            grid->set_column_width(col, default_width);
}

// Without a product this returns before anything is touched, so the grids keep what the last
// showing put in them.
void Tf_product_simple_choose_form::FormShow()
{
    if (!chosen_product)
        return;
    for (TProfGrid* grid : {&pgTipuriMateriale, &pgTipuriCant, &sgParts}) {
        QFont font = grid->Font();
        set_tfont_from_cad_font(font, app_settings.ui_settings.font_grid);
        grid->setFont(font);
    }
    // The layout is taken again on each showing, so parts_columns() and the header follow the
    // current settings.
    layout_ = simple_editor_parts_layout();
    setup_parts_grid_header(sgParts, layout_.show_index, parts_columns());
    // Without a cutting engine the edge-band combo is not refilled and keeps its items.
    if (cutting_engine)
        fill_combo_with_edge_bands(*cbTipuriCant, cutting_engine->edge_bands);
    fill_combo_with_material_types(*cb_sheets_bars_types, materials_types);
    set_captions();
    // The parts must be in the grid before the two substitution grids are filled, since
    // substitution_names reads their names from sgParts.
    parts_array_to_grid(sgParts, chosen_product->parts, parts_columns());
    udQuantity->setPosition(1);
    fill_substitution_grid(pgTipuriMateriale, substitution_names(sgParts, material_columns(parts_columns())));
    fill_substitution_grid(pgTipuriCant, substitution_names(sgParts, edge_band_columns(parts_columns())));
    bb_ok->setFocus();
}

void Tf_product_simple_choose_form::set_captions()
{
    const t_ui_texts& t = ui_texts;
    set_shared_chooser_captions({this, cbAppendNameToLabel, l_quantity, l_materials_title, l_edge_bands_title,
                                 &pgTipuriMateriale, &pgTipuriCant, bb_cancel});
    // Empty when there is no product, as set_captions can also be called without one.
    const QString name = chosen_product ? to_qstring(chosen_product->name) : QString();
    // The preview text, a "-" and the product's name.
    l_preview_product->setText(ui_text(t.preview) + "-" + name);
    set_chooser_parts_headers(sgParts, parts_columns());
}

void Tf_product_simple_choose_form::pgTipuriMaterialeGetEditControl(int col, int row, QComboBox*& control)
{
    // Only the requested column of a data row gets the combo; row 0 is the header, and any other
    // cell keeps the control it was given.
    if (col == substitution_requested_col && row > 0)
        control = cb_sheets_bars_types;
}

void Tf_product_simple_choose_form::pgTipuriCantGetEditControl(int col, int row, QComboBox*& control)
{
    if (col == substitution_requested_col && row > 0)
        control = cbTipuriCant;
}

void Tf_product_simple_choose_form::pgTipuriMaterialeCellChanged(int col, int row, QString& new_text)
{
    // The change is carried into sgParts over the material columns of the current layout.
    substitution_cell_changed(pgTipuriMateriale, col, row, new_text, sgParts, material_columns(parts_columns()));
}

void Tf_product_simple_choose_form::pgTipuriCantCellChanged(int col, int row, QString& new_text)
{
    substitution_cell_changed(pgTipuriCant, col, row, new_text, sgParts, edge_band_columns(parts_columns()));
}

void Tf_product_simple_choose_form::sgPartsKeyDown(TKey key, TShiftState shift, bool& consumed)
{
    // Keys of the parts grid go to the chooser's shared key handling.
    chooser_parts_key_down(sgParts, key, shift, consumed);
}

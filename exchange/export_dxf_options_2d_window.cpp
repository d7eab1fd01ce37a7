/*
 * Builds the options form for a 2D DXF export and moves values between it and a
 * t_dxf_export_options_2d record. Compared with the 1D form it adds two leading check boxes, one
 * for all diagrams and one for a single file, plus a cuts check box and a cuts layer box. Unlike
 * the 1D form, its font height box has no validator. show_options and read_options copy the record
 * into the widgets and back. bbOKClick first fills empty layer boxes with "0", then sets
 * close_allowed from the font height check. FormClose turns that flag into hide or no action.
 * FormShow reapplies the captions, resets the flag, centres the window and puts the focus on the
 * first check box.
 */
#include "exchange/export_dxf_options_2d_window.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "exchange/dxf_options_fields.h"
#include "exchange/dxf_options_layout.h"
#include "translations/ui_texts.h"
#include "ui/application.h"
#include "ui/ok_cancel_panel.h"
#include "ui/silent_setters.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"

Tf_export_dxf_options_2d_window* f_export_dxf_options_2d_window = nullptr;

Tf_export_dxf_options_2d_window::Tf_export_dxf_options_2d_window(QWidget* parent) : TForm(parent)
{
    setObjectName("f_export_dxf_options_2d_window");
    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignTop);
    // These two check boxes go straight into the column, above the groups, rather than into a
    // group of their own.
    cb_export_all_diagrams = new QCheckBox(this);
    cb_export_all_diagrams->setObjectName("cb_export_all_diagrams");
    cb_export_to_one_file = new QCheckBox(this);
    cb_export_to_one_file->setObjectName("cb_export_to_one_file");
    column->addWidget(cb_export_all_diagrams);
    column->addWidget(cb_export_to_one_file);
    // Each check box member is passed by address for the helper to fill, and the object names
    // follow in the same order.
    gb_export_sheet = make_check_group(this, column, "gb_export_sheet",
                                       {&cb_export_sheet_contour, &cb_export_sheet_info},
                                       {"cb_export_sheet_contour", "cb_export_sheet_info"});
    gb_export_parts = make_check_group(
        this, column, "gb_export_parts",
        {&cb_export_parts_contour, &cb_export_parts_sizes, &cb_export_parts_labels, &cb_export_customer_name,
         &cb_export_cuts},
        {"cb_export_parts_contour", "cb_export_parts_sizes", "cb_export_parts_labels", "cb_export_customer_name",
         "cb_export_cuts"});
    gb_export_waste = make_check_group(this, column, "gb_export_waste",
                                       {&cb_export_waste_contour, &cb_export_waste_sizes},
                                       {"cb_export_waste_contour", "cb_export_waste_sizes"});
    auto* sizes = new QFormLayout();
    l_measurement_unit = new QLabel(this);
    l_measurement_unit->setObjectName("l_measurement_unit");
    // Its currentIndex is stored as measurement_unit, so the item order must match the unit
    // values.
    cb_measurement_unit = make_measurement_unit_box(this);
    sizes->addRow(l_measurement_unit, cb_measurement_unit);
    add_labelled_box(sizes, this, l_font_height, "l_font_height", e_font_height, "e_font_height");
    column->addLayout(sizes);
    gb_layer_name = new QGroupBox(this);
    gb_layer_name->setObjectName("gb_layer_name");
    auto* layers = new QFormLayout(gb_layer_name);
    add_labelled_box(layers, gb_layer_name, l_text, "l_text", e_Text, "e_Text");
    add_labelled_box(layers, gb_layer_name, l_sheet, "l_sheet", e_sheet, "e_sheet");
    add_labelled_box(layers, gb_layer_name, l_parts, "l_parts", e_parts, "e_parts");
    add_labelled_box(layers, gb_layer_name, l_cuts, "l_cuts", e_cuts, "e_cuts");
    add_labelled_box(layers, gb_layer_name, l_waste, "l_waste", e_waste, "e_waste");
    column->addWidget(gb_layer_name);
    p_bottom = make_ok_cancel_panel(this, bbOK, bb_cancel);
    column->addWidget(p_bottom);
    connect(bbOK, &QPushButton::clicked, this, guarded([this] { bbOKClick(); }));
    connect(bb_cancel, &QPushButton::clicked, this, guarded([this] { bb_cancelClick(); }));
    apply_ui_texts();
}

// Called from the constructor and from every FormShow, so captions follow the language current at
// each showing.
void Tf_export_dxf_options_2d_window::apply_ui_texts()
{
    setWindowTitle("DXF - " + ui_text(ui_texts.export_options) + " -2D");
    cb_export_all_diagrams->setText(ui_text(ui_texts.export_all_diagrams));
    cb_export_to_one_file->setText(ui_text(ui_texts.export_all_to_one_file));
    // The group caption joins two texts; sheet text S and bar text B give "S / B".
    gb_export_sheet->setTitle(ui_text(ui_texts.sheet) + " / " + ui_text(ui_texts.bar));
    cb_export_sheet_contour->setText(ui_text(ui_texts.contour));
    // Built with no spaces, for example I(S,L,Q) from the info, sizes, label and quantity texts.
    cb_export_sheet_info->setText(ui_text(ui_texts.info) + "(" + ui_text(ui_texts.sizes) + "," +
                                  ui_text(ui_texts.label) + "," + ui_text(ui_texts.quantity) + ")");
    gb_export_parts->setTitle(ui_text(ui_texts.pieces));
    cb_export_parts_contour->setText(ui_text(ui_texts.contour));
    cb_export_parts_sizes->setText(ui_text(ui_texts.sizes));
    cb_export_parts_labels->setText(ui_text(ui_texts.labels));
    cb_export_customer_name->setText(ui_text(ui_texts.customer_name));
    cb_export_cuts->setText(ui_text(ui_texts.cuts));
    gb_export_waste->setTitle(ui_text(ui_texts.waste));
    cb_export_waste_contour->setText(ui_text(ui_texts.contour));
    cb_export_waste_sizes->setText(ui_text(ui_texts.sizes));
    l_measurement_unit->setText(ui_text(ui_texts.measurement_unit));
    l_font_height->setText(ui_text(ui_texts.font_size));
    gb_layer_name->setTitle(ui_text(ui_texts.layer_name));
    l_text->setText(ui_text(ui_texts.text));
    // The sheet layer's label reads "Bars", as in the 1D window.
    l_sheet->setText(ui_text(ui_texts.bars));
    l_parts->setText(ui_text(ui_texts.pieces_upper));
    l_cuts->setText(ui_text(ui_texts.cuts));
    l_waste->setText(ui_text(ui_texts.waste));
}

void Tf_export_dxf_options_2d_window::FormShow()
{
    apply_ui_texts();
    // Clears any refusal left over from the last showing, so the window can be closed again.
    close_allowed = 1;
    // Sizing comes before centring, because the move uses the new rect(). The focus is set last,
    // once the window is placed.
    adjustSize();
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
    cb_export_all_diagrams->setFocus();
}

void Tf_export_dxf_options_2d_window::FormClose(TCloseAction& action)
{
    action = close_allowed ? caHide : caNone;
}

void Tf_export_dxf_options_2d_window::show_options(const t_dxf_export_options_2d& options)
{
    // Both boxes are enabled again on every fill, whatever state they were left in earlier.
    cb_export_all_diagrams->setEnabled(true);
    cb_export_to_one_file->setEnabled(true);
    set_checkbox_silently(cb_export_all_diagrams, options.export_all_diagrams);
    set_checkbox_silently(cb_export_to_one_file, options.export_all_diagrams_in_one_file);
    set_checkbox_silently(cb_export_sheet_contour, options.export_sheet_contour);
    set_checkbox_silently(cb_export_sheet_info, options.export_sheet_info);
    set_checkbox_silently(cb_export_parts_contour, options.export_parts_contour);
    set_checkbox_silently(cb_export_parts_sizes, options.export_parts_size);
    set_checkbox_silently(cb_export_parts_labels, options.export_parts_label);
    set_checkbox_silently(cb_export_customer_name, options.export_parts_customer);
    set_checkbox_silently(cb_export_cuts, options.export_cuts);
    set_checkbox_silently(cb_export_waste_contour, options.export_waste_contour);
    set_checkbox_silently(cb_export_waste_sizes, options.export_waste_size);
    // The stored unit is taken directly as the item index.
    cb_measurement_unit->setCurrentIndex(options.measurement_unit);
    e_font_height->setText(font_height_text(options.font_height));
    e_Text->setText(to_qstring(options.text_layer_name));
    // Only the sheet layer name loses its leading and trailing blanks here; the other names appear
    // exactly as stored.
    e_sheet->setText(to_qstring(options.sheet_layer_name).trimmed());
    e_parts->setText(to_qstring(options.parts_layer_name));
    e_cuts->setText(to_qstring(options.cuts_layer_name));
    e_waste->setText(to_qstring(options.waste_layer_name));
}

void Tf_export_dxf_options_2d_window::read_options(t_dxf_export_options_2d& options) const
{
    options.export_all_diagrams = cb_export_all_diagrams->isChecked();
    options.export_all_diagrams_in_one_file = cb_export_to_one_file->isChecked();
    options.export_sheet_contour = cb_export_sheet_contour->isChecked();
    options.export_sheet_info = cb_export_sheet_info->isChecked();
    options.export_parts_contour = cb_export_parts_contour->isChecked();
    options.export_parts_size = cb_export_parts_sizes->isChecked();
    options.export_parts_label = cb_export_parts_labels->isChecked();
    options.export_parts_customer = cb_export_customer_name->isChecked();
    options.export_cuts = cb_export_cuts->isChecked();
    options.export_waste_contour = cb_export_waste_contour->isChecked();
    options.export_waste_size = cb_export_waste_sizes->isChecked();
    options.measurement_unit = cb_measurement_unit->currentIndex();
    // The height is copied only when check_font_height reports no fault. Otherwise
    // options.font_height keeps its earlier value.
    double height = 0;
    if (check_font_height(e_font_height->text(), &height) == t_font_height_fault::none)
        options.font_height = height;
    options.text_layer_name = layer_name_from_box(e_Text);
    options.sheet_layer_name = layer_name_from_box(e_sheet);
    options.parts_layer_name = layer_name_from_box(e_parts);
    options.cuts_layer_name = layer_name_from_box(e_cuts);
    options.waste_layer_name = layer_name_from_box(e_waste);
}

void Tf_export_dxf_options_2d_window::bbOKClick()
{
    // Only a box whose text is empty after trimming is changed. For example, "   " in e_cuts
    // becomes "0", while " a " stays as it is. This happens before the height check, so the "0"
    // stays even when OK is refused.
    for (QLineEdit* box : {e_Text, e_sheet, e_parts, e_cuts, e_waste})
        if (box->text().trimmed().isEmpty())
            box->setText("0");
    // When the height is refused, close_allowed becomes 0 and FormClose answers caNone.
    close_allowed = accept_font_height(e_font_height) ? 1 : 0;
}

void Tf_export_dxf_options_2d_window::bb_cancelClick()
{
    // Cancel lets the window close whatever the last OK decided.
    close_allowed = 1;
}

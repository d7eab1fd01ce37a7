/*
 * Builds the options form for a 1D DXF export and moves values between it and a
 * t_dxf_export_options_1d record. The form holds three check box groups (bars, pieces, waste), a
 * unit box, a font height box, four layer name boxes and an OK/Cancel panel. show_options fills
 * every widget from the record, and read_options copies them back. bbOKClick and bb_cancelClick
 * only set close_allowed. FormClose reads that flag, so a close request after a refused font
 * height leaves the window open. FormShow resets the flag and reapplies the captions each time the
 * window appears.
 */
#include "exchange/export_dxf_options_1d_window.h"

#include <QFormLayout>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "exchange/dxf_options_fields.h"
#include "exchange/dxf_options_layout.h"
#include "translations/ui_texts.h"
#include "ui/application.h"
#include "ui/ok_cancel_panel.h"
#include "ui/silent_setters.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"

// Null at start; nothing in this file stores a window in it.
Tf_export_dxf_options_1d_window* f_export_dxf_options_1d_window = nullptr;

Tf_export_dxf_options_1d_window::Tf_export_dxf_options_1d_window(QWidget* parent) : TForm(parent)
{
    setObjectName("f_export_dxf_options_1d_window");
    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignTop);
    // Each check box member is passed by address so the helper can fill it, and the object name
    // list follows the same order.
    gb_bars = make_check_group(this, column, "gb_bars", {&cb_export_bar_contour, &cb_export_info_bar},
                               {"cb_export_bar_contour", "cb_export_info_bar"});
    gb_pieces = make_check_group(
        this, column, "gb_pieces",
        {&cb_export_parts_contour, &cb_export_parts_size, &cb_export_parts_label, &cb_export_customer_name},
        {"cb_export_parts_contour", "cb_export_parts_size", "cb_export_parts_label", "cb_export_customer_name"});
    gb_waste = make_check_group(this, column, "gb_waste", {&cb_export_waste_contour, &cb_export_waste_size},
                                {"cb_export_waste_contour", "cb_export_waste_size"});
    auto* sizes = new QFormLayout();
    l_measurement_unit = new QLabel(this);
    l_measurement_unit->setObjectName("l_measurement_unit");
    // read_options stores this box's currentIndex as measurement_unit, so the order of its items
    // is the order of the unit values.
    cb_measurement_unit = make_measurement_unit_box(this);
    sizes->addRow(l_measurement_unit, cb_measurement_unit);
    // Sets both l_font_height and e_font_height; nothing else in the constructor assigns them, and
    // the lines below dereference e_font_height.
    add_labelled_box(sizes, this, l_font_height, "l_font_height", e_font_height, "e_font_height");
    // Digits only, as typed; a height shown with decimals stays as shown.
    e_font_height->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), e_font_height));
    column->addLayout(sizes);
    gb_layer_name = new QGroupBox(this);
    gb_layer_name->setObjectName("gb_layer_name");
    auto* layers = new QFormLayout(gb_layer_name);
    add_labelled_box(layers, gb_layer_name, l_text, "l_text", e_Text, "e_Text");
    // Although named e_sheet, this box holds the bar layer name in show_options and read_options.
    add_labelled_box(layers, gb_layer_name, l_bars, "l_bars", e_sheet, "e_sheet");
    add_labelled_box(layers, gb_layer_name, l_parts, "l_parts", e_parts, "e_parts");
    add_labelled_box(layers, gb_layer_name, l_waste, "l_waste", e_waste, "e_waste");
    // The form's own caption; the language does not change it.
    l_waste->setText("Waste");
    column->addWidget(gb_layer_name);
    p_bottom = make_ok_cancel_panel(this, bbOK, bb_cancel);
    column->addWidget(p_bottom);
    connect(bbOK, &QPushButton::clicked, this, guarded([this] { bbOKClick(); }));
    connect(bb_cancel, &QPushButton::clicked, this, guarded([this] { bb_cancelClick(); }));
    // Runs last because it dereferences every label, box and group created above.
    apply_ui_texts();
}

// Gives every caption except l_waste its text in the current language. It runs from the
// constructor and again on each FormShow, so a language change shows up the next time the window
// opens.
void Tf_export_dxf_options_1d_window::apply_ui_texts()
{
    // With an export_options text T the title reads "DXF - T -1D".
    setWindowTitle("DXF - " + ui_text(ui_texts.export_options) + " -1D");
    gb_bars->setTitle(ui_text(ui_texts.bars));
    cb_export_bar_contour->setText(ui_text(ui_texts.contour));
    cb_export_info_bar->setText(ui_text(ui_texts.info));
    gb_pieces->setTitle(ui_text(ui_texts.pieces));
    cb_export_parts_contour->setText(ui_text(ui_texts.contour));
    cb_export_parts_size->setText(ui_text(ui_texts.sizes));
    cb_export_parts_label->setText(ui_text(ui_texts.labels));
    cb_export_customer_name->setText(ui_text(ui_texts.customer_name));
    gb_waste->setTitle(ui_text(ui_texts.waste));
    cb_export_waste_contour->setText(ui_text(ui_texts.contour));
    cb_export_waste_size->setText(ui_text(ui_texts.sizes));
    l_measurement_unit->setText(ui_text(ui_texts.measurement_unit));
    l_font_height->setText(ui_text(ui_texts.font_size));
    gb_layer_name->setTitle(ui_text(ui_texts.layer_name));
    l_text->setText(ui_text(ui_texts.text));
    l_bars->setText(ui_text(ui_texts.bars));
    l_parts->setText(ui_text(ui_texts.pieces_upper));
}

void Tf_export_dxf_options_1d_window::FormShow()
{
    apply_ui_texts();
    // A refused OK from the last showing would otherwise block the window's own close command.
    close_allowed = 1;
    // The size is fixed first so that rect() below is the final one. For example, a parent centre
    // of (500,400) and a 200x100 rect, whose centre is (99,49), move the window to (401,351).
    adjustSize();
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
}

void Tf_export_dxf_options_1d_window::FormClose(TCloseAction& action)
{
    // close_allowed 0 gives caNone, and the window stays up.
    action = close_allowed ? caHide : caNone;
}

void Tf_export_dxf_options_1d_window::show_options(const t_dxf_export_options_1d& options)
{
    set_checkbox_silently(cb_export_bar_contour, options.export_bar_contour);
    set_checkbox_silently(cb_export_info_bar, options.export_bar_info);
    set_checkbox_silently(cb_export_parts_contour, options.export_parts_contour);
    set_checkbox_silently(cb_export_parts_size, options.export_parts_size);
    set_checkbox_silently(cb_export_parts_label, options.export_parts_label);
    set_checkbox_silently(cb_export_customer_name, options.export_parts_customer);
    set_checkbox_silently(cb_export_waste_contour, options.export_waste_contour);
    set_checkbox_silently(cb_export_waste_size, options.export_waste_size);
    // The stored unit is used directly as the item index.
    cb_measurement_unit->setCurrentIndex(options.measurement_unit);
    e_font_height->setText(font_height_text(options.font_height));
    // The layer names are shown exactly as stored, with no trimming.
    e_Text->setText(to_qstring(options.text_layer_name));
    e_sheet->setText(to_qstring(options.bar_layer_name));
    e_parts->setText(to_qstring(options.parts_layer_name));
    e_waste->setText(to_qstring(options.waste_layer_name));
}

void Tf_export_dxf_options_1d_window::read_options(t_dxf_export_options_1d& options) const
{
    options.export_bar_contour = cb_export_bar_contour->isChecked();
    options.export_bar_info = cb_export_info_bar->isChecked();
    options.export_parts_contour = cb_export_parts_contour->isChecked();
    options.export_parts_size = cb_export_parts_size->isChecked();
    options.export_parts_label = cb_export_parts_label->isChecked();
    options.export_parts_customer = cb_export_customer_name->isChecked();
    options.export_waste_contour = cb_export_waste_contour->isChecked();
    options.export_waste_size = cb_export_waste_size->isChecked();
    options.measurement_unit = cb_measurement_unit->currentIndex();
    // The font height is written only when check_font_height reports no fault. For a refused text,
    // options.font_height keeps whatever it held before the call.
    double height = 0;
    if (check_font_height(e_font_height->text(), &height) == t_font_height_fault::none)
        options.font_height = height;
    options.text_layer_name = layer_name_from_box(e_Text);
    options.bar_layer_name = layer_name_from_box(e_sheet);
    options.parts_layer_name = layer_name_from_box(e_parts);
    options.waste_layer_name = layer_name_from_box(e_waste);
}

bool Tf_export_dxf_options_1d_window::validate_font_height()
{
    // Delegates the check and its reaction to accept_font_height on the font height box.
    return accept_font_height(e_font_height);
}

void Tf_export_dxf_options_1d_window::bbOKClick()
{
    // A refused height sets 0, so the close that follows becomes caNone in FormClose.
    close_allowed = validate_font_height() ? 1 : 0;
}

void Tf_export_dxf_options_1d_window::bb_cancelClick()
{
    // Cancel always allows closing, even right after a refused OK.
    close_allowed = 1;
}

#pragma once
// The options of a DXF export of rectangular (2D) results. The DXF command
// fills the window from the options record (show_options), shows it
// modally and, only on OK, reads it back (read_options).
//
// OK checks the font height box: a text that is not a finite number in the
// user's number format, or a height not above zero, is refused with its
// message, the focus goes to the box and the window stays open
// (close_allowed is 0) until an OK passes or Cancel is pressed. Either way
// OK first writes "0" into every layer box that is empty after trimming.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <cstdint>

#include "storage/dxf_export_options.h"
#include "ui/form.h"

class Tf_export_dxf_options_2d_window : public TForm {
public:
    explicit Tf_export_dxf_options_2d_window(QWidget* parent = nullptr);

    void show_options(const t_dxf_export_options_2d& options);
    void read_options(t_dxf_export_options_2d& options) const;
    void apply_ui_texts();

    void bbOKClick();
    void bb_cancelClick();

    QCheckBox* cb_export_all_diagrams;
    QCheckBox* cb_export_to_one_file;
    QGroupBox* gb_export_sheet;
    QCheckBox* cb_export_sheet_contour;
    QCheckBox* cb_export_sheet_info;
    QGroupBox* gb_export_parts;
    QCheckBox* cb_export_parts_contour;
    QCheckBox* cb_export_parts_sizes;
    QCheckBox* cb_export_parts_labels;
    QCheckBox* cb_export_customer_name;
    QCheckBox* cb_export_cuts;
    QGroupBox* gb_export_waste;
    QCheckBox* cb_export_waste_contour;
    QCheckBox* cb_export_waste_sizes;
    QLabel* l_measurement_unit;
    QComboBox* cb_measurement_unit;
    QLabel* l_font_height;
    QLineEdit* e_font_height;
    QGroupBox* gb_layer_name;
    QLabel* l_text;
    QLineEdit* e_Text;
    QLabel* l_sheet;
    QLineEdit* e_sheet;
    QLabel* l_parts;
    QLineEdit* e_parts;
    QLabel* l_cuts;
    QLineEdit* e_cuts;
    QLabel* l_waste;
    QLineEdit* e_waste;
    QWidget* p_bottom;
    TButton* bbOK;
    TButton* bb_cancel;

    std::uint8_t close_allowed = 1;

protected:
    void FormShow() override;
    void FormClose(TCloseAction& action) override;
};

extern Tf_export_dxf_options_2d_window* f_export_dxf_options_2d_window;

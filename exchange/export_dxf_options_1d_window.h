#pragma once
// The options of a DXF export of linear (1D) results: the twin of the 2D
// window without the choice of sheets and without cuts. Its font height box
// accepts digits only; OK checks it as the 2D window does (see
// validate_font_height) and keeps the window open on a refused height.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <cstdint>

#include "storage/dxf_export_options.h"
#include "ui/form.h"

class Tf_export_dxf_options_1d_window : public TForm {
public:
    explicit Tf_export_dxf_options_1d_window(QWidget* parent = nullptr);

    void show_options(const t_dxf_export_options_1d& options);
    void read_options(t_dxf_export_options_1d& options) const;
    void apply_ui_texts();
    // True when the font height box holds a height above zero; otherwise the
    // error box, the focus on the box, and false.
    bool validate_font_height();

    void bbOKClick();
    void bb_cancelClick();

    QGroupBox* gb_bars;
    QCheckBox* cb_export_bar_contour;
    QCheckBox* cb_export_info_bar;
    QGroupBox* gb_pieces;
    QCheckBox* cb_export_parts_contour;
    QCheckBox* cb_export_parts_size;
    QCheckBox* cb_export_parts_label;
    QCheckBox* cb_export_customer_name;
    QGroupBox* gb_waste;
    QCheckBox* cb_export_waste_contour;
    QCheckBox* cb_export_waste_size;
    QLabel* l_measurement_unit;
    QComboBox* cb_measurement_unit;
    QLabel* l_font_height;
    QLineEdit* e_font_height;
    QGroupBox* gb_layer_name;
    QLabel* l_text;
    QLineEdit* e_Text;
    QLabel* l_bars;
    QLineEdit* e_sheet;
    QLabel* l_parts;
    QLineEdit* e_parts;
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

extern Tf_export_dxf_options_1d_window* f_export_dxf_options_1d_window;

#pragma once
// The general technical-settings window: the rounding step of fractions
// and whether stock prices are per sheet or bar or per unit. The caller
// shows it the whole technical record (show_parameters), shows it modally
// and, only on OK, reads the two values back (read_parameters).
//
// A value the window cannot show (a rounding index of 5, which settings
// files may hold, or a price mode other than 0 and 1) leaves its control
// without a selection, and reading keeps the record's value while the
// control still has none.

#include <QLabel>

#include "core/job/technical_parameters_fractional.h"
#include "ui/combo_box.h"
#include "ui/form.h"
#include "ui/radio_group.h"

class Tf_technical_settings_general_window : public TForm {
    Q_OBJECT
public:
    explicit Tf_technical_settings_general_window(QWidget* parent = nullptr);

    void show_parameters(const t_technical_parameters_fractional& parameters);
    void read_parameters(t_technical_parameters_fractional& parameters) const;
    void apply_ui_texts();

    QLabel* lRoundAllFractionsTo;
    // "1/2", "1/4", "1/8", "1/16", "1/32": item i rounds to 1/2^(i+1).
    TComboBox* cbRoundFractionsTo;
    TRadioGroup* rgInventoryPrice;
    TButton* bOK;
    TButton* bCancel;

protected:
    void FormShow() override;
};

extern Tf_technical_settings_general_window* f_technical_settings_general_window;

#pragma once
// The linear (1D) technical-settings window. For now it holds the parameters it
// is shown and hands them back unchanged.

#include "core/job/parameters_1d_fractional.h"
#include "ui/form.h"

class Tf_technical_settings_1D_window : public TForm {
public:
    explicit Tf_technical_settings_1D_window(QWidget* parent = nullptr);

    void show_parameters(const t_parameters_1d_fractional& parameters);
    void read_parameters(t_parameters_1d_fractional& parameters) const;

private:
    t_parameters_1d_fractional shown_;
};

extern Tf_technical_settings_1D_window* f_technical_settings_1D_window;

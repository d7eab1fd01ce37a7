#pragma once
// The rectangular (2D) technical-settings window. For now it holds the parameters it
// is shown and hands them back unchanged.

#include "core/job/parameters_2d_fractional.h"
#include "ui/form.h"

class Tf_technical_settings_2D_window : public TForm {
public:
    explicit Tf_technical_settings_2D_window(QWidget* parent = nullptr);

    // Keeps a copy of the block, which also serves the multi-stage values.
    void show_parameters(const t_parameters_2d_fractional& parameters);
    void read_parameters(t_parameters_2d_fractional& parameters) const;

private:
    t_parameters_2d_fractional shown_;
};

extern Tf_technical_settings_2D_window* f_technical_settings_2D_window;

#include "dialogs/technical_settings_2d_window.h"

Tf_technical_settings_2D_window* f_technical_settings_2D_window = nullptr;

Tf_technical_settings_2D_window::Tf_technical_settings_2D_window(QWidget* parent) : TForm(parent)
{
    setObjectName("f_technical_settings_2D_window");
}

void Tf_technical_settings_2D_window::show_parameters(const t_parameters_2d_fractional& parameters)
{
    shown_ = parameters;
}

void Tf_technical_settings_2D_window::read_parameters(t_parameters_2d_fractional& parameters) const
{
    parameters = shown_;
}

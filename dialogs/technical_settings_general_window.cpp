#include "dialogs/technical_settings_general_window.h"

Tf_technical_settings_general_window* f_technical_settings_general_window = nullptr;

Tf_technical_settings_general_window::Tf_technical_settings_general_window(QWidget* parent) : TForm(parent)
{
    setObjectName("f_technical_settings_general_window");
}

void Tf_technical_settings_general_window::show_parameters(const t_technical_parameters_fractional& parameters)
{
    rounding_index_ = parameters.round_to_fractional_power_of_2_index;
    price_per_what_ = parameters.price_per_what;
}

void Tf_technical_settings_general_window::read_parameters(t_technical_parameters_fractional& parameters) const
{
    parameters.round_to_fractional_power_of_2_index = rounding_index_;
    parameters.price_per_what = price_per_what_;
}

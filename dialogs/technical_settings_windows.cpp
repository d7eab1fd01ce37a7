/*
 * Gives the linear, rectangular and general technical-settings windows a bare form each, with no
 * controls. show_parameters keeps a copy of what it is given, and read_parameters hands that copy
 * back, so reading after showing returns the caller's own values unchanged. The general window
 * keeps only the rounding index and the price mode. Reading writes those two fields alone and
 * leaves the rest of the record as the caller had it.
 */
#include "dialogs/technical_settings_windows.h"

Tf_technical_settings_1D_window* f_technical_settings_1D_window = nullptr;
Tf_technical_settings_2D_window* f_technical_settings_2D_window = nullptr;
Tf_technical_settings_general_window* f_technical_settings_general_window = nullptr;

Tf_technical_settings_1D_window::Tf_technical_settings_1D_window(QWidget* parent) : TForm(parent)
{
    setObjectName("f_technical_settings_1D_window");
}

void Tf_technical_settings_1D_window::show_parameters(const t_parameters_1d_fractional& parameters)
{
    shown_ = parameters;
}

void Tf_technical_settings_1D_window::read_parameters(t_parameters_1d_fractional& parameters) const
{
    parameters = shown_;
}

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

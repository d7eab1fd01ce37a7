#pragma once
// The general technical-settings window. For now it holds the parameters it
// is shown and hands them back unchanged.

#include "core/job/technical_parameters_fractional.h"
#include "ui/form.h"

class Tf_technical_settings_general_window : public TForm {
public:
    explicit Tf_technical_settings_general_window(QWidget* parent = nullptr);

    // The fraction rounding and the stock price mode.
    void show_parameters(const t_technical_parameters_fractional& parameters);
    void read_parameters(t_technical_parameters_fractional& parameters) const;

    int rounding_index() const { return rounding_index_; }
    int price_per_what() const { return price_per_what_; }

private:
    int rounding_index_ = 4;
    int price_per_what_ = 0;
};

extern Tf_technical_settings_general_window* f_technical_settings_general_window;

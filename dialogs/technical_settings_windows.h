#pragma once
// The three technical-settings windows. For now they hold the parameters
// they are shown and hand them back unchanged; their edits come with the
// settings dialogs.

#include "core/job/parameters_1d_fractional.h"
#include "core/job/parameters_2d_fractional.h"
#include "core/job/technical_parameters_fractional.h"
#include "ui/form.h"

// Whether the windows have their edit controls. Until they do, the program
// keeps the menu commands that open them disabled.
inline constexpr bool technical_settings_windows_editable = false;

class Tf_technical_settings_1D_window : public TForm {
public:
    explicit Tf_technical_settings_1D_window(QWidget* parent = nullptr);

    void show_parameters(const t_parameters_1d_fractional& parameters);
    void read_parameters(t_parameters_1d_fractional& parameters) const;

private:
    t_parameters_1d_fractional shown_;
};

class Tf_technical_settings_2D_window : public TForm {
public:
    explicit Tf_technical_settings_2D_window(QWidget* parent = nullptr);

    // Keeps a copy of the block, which also serves the multi-stage values.
    void show_parameters(const t_parameters_2d_fractional& parameters);
    void read_parameters(t_parameters_2d_fractional& parameters) const;

private:
    t_parameters_2d_fractional shown_;
};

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

extern Tf_technical_settings_1D_window* f_technical_settings_1D_window;
extern Tf_technical_settings_2D_window* f_technical_settings_2D_window;
extern Tf_technical_settings_general_window* f_technical_settings_general_window;

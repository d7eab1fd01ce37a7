#pragma once
// The interface settings window as Interface > Settings drives it: the
// caller fills it from the display and layout settings, gives it the name
// of the logo file it found in the working folder, shows it modally and,
// on OK, reads the settings back and writes iLogo's picture under the
// window's logo file name (none when that is empty).
//
// Reading turns a line thickness that is not a positive whole number into
// 1. Which name a newly chosen picture gets, and when the window loads the
// picture of the name it was given, are the window's own business.
//
// The program creates the window only once it is built; until then
// f_interface_settings_window stays null and the command is disabled.

#include <QString>

#include "ui/form.h"
#include "ui/image_control.h"
#include "storage/settings_show_results.h"
#include "storage/settings_ui.h"

class Tf_interface_settings_window : public TForm {
public:
    explicit Tf_interface_settings_window(QWidget* parent = nullptr);

    virtual void show_settings(const t_settings_show_results& display, const t_settings_UI& layout) = 0;
    virtual void read_settings(t_settings_show_results& display, t_settings_UI& layout) = 0;

    // A bare file name in the working folder; empty for no logo.
    QString logo_file_name;
    // The logo as the window shows it.
    TImage* iLogo;
};

extern Tf_interface_settings_window* f_interface_settings_window;

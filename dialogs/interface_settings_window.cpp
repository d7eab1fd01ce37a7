#include "dialogs/interface_settings_window.h"

Tf_interface_settings_window* f_interface_settings_window = nullptr;

Tf_interface_settings_window::Tf_interface_settings_window(QWidget* parent) : TForm(parent), iLogo(new TImage(this))
{
    iLogo->setObjectName("iLogo");
}

#include "dialogs/technical_settings_general_window.h"

Tf_technical_settings_general_window* f_technical_settings_general_window = nullptr;

Tf_technical_settings_general_window::Tf_technical_settings_general_window(QWidget* parent) : TForm(parent)
{
    setObjectName("f_technical_settings_general_window");
}

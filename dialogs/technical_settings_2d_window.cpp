#include "dialogs/technical_settings_2d_window.h"

Tf_technical_settings_2D_window* f_technical_settings_2D_window = nullptr;

Tf_technical_settings_2D_window::Tf_technical_settings_2D_window(QWidget* parent) : TForm(parent)
{
    setObjectName("f_technical_settings_2D_window");
}

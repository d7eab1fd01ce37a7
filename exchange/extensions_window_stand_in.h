#pragma once
// The script extensions window without content: the main window's
// Extensions command opens it modally, and the menu item stays hidden until
// the scripts arrive with the import, export and script extensions.

#include "ui/form.h"

class Tf_export_data_extensions_window : public TForm {
    Q_OBJECT
public:
    explicit Tf_export_data_extensions_window(QWidget* parent = nullptr);
};

extern Tf_export_data_extensions_window* f_export_data_extensions_window;

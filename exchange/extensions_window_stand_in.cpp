/*
 * Builds a window titled "Extensions" that holds only an OK button, which returns mrOk and is
 * flagged as the Cancel button.
 */
#include "exchange/extensions_window_stand_in.h"

#include <QVBoxLayout>

Tf_export_data_extensions_window* f_export_data_extensions_window = nullptr;

Tf_export_data_extensions_window::Tf_export_data_extensions_window(QWidget* parent) : TForm(parent)
{
    setObjectName("f_export_data_extensions_window");
    setWindowTitle("Extensions");
    auto* layout = new QVBoxLayout(this);
    auto* close_button = new TButton("OK", this, mrOk);
    close_button->Cancel = true;
    layout->addWidget(close_button);
}

/*
 * A lighter window with the same global pointer, accessor and freeing functions: a 2 by 2 grid
 * with the chooser shown above it and one default OK button.
 */
#include "grids/import_data_window_fake.h"

#include <QVBoxLayout>

Tf_import_data_window* f_import_data_window = nullptr;

Tf_import_data_window::Tf_import_data_window(QWidget* parent)
    : TForm(parent), pgData(2, 2, 1, 1), cbColumnsName(new TComboBox(this)), pgData_view_(new TProfGridView(pgData, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cbColumnsName);
    layout->addWidget(pgData_view_);
    // The button carries mrOk as its modal result.
    auto* ok = new TButton("OK", this, mrOk);
    ok->setDefault(true);
    layout->addWidget(ok);
    resize(640, 420);
}

Tf_import_data_window& import_data_window()
{
    if (!f_import_data_window)
        f_import_data_window = new Tf_import_data_window();
    return *f_import_data_window;
}

void free_import_data_window()
{
    delete f_import_data_window;
    f_import_data_window = nullptr;
}

#pragma once
// A FAKE of the import window, the modal window in which the user maps the
// columns of an imported table to fields. It has the members the table
// import works with and nothing else: the table grid pgData (row 0: one
// heading per column, which the user's choices fill), the field chooser
// cbColumnsName, the parts-or-stock mode and the caption; shown modally
// through the dialog responder. It lets the import routines and their
// tests run before the real window exists; the real window replaces this
// file and keeps these members. Nothing in the program opens it until the
// grids' import commands exist.

#include "ui/combo_box.h"
#include "ui/form.h"
#include "ui/prof_grid.h"
#include "ui/prof_grid_view.h"

class Tf_import_data_window : public TForm {
    Q_OBJECT
public:
    explicit Tf_import_data_window(QWidget* parent = nullptr);

    TProfGrid pgData;
    TComboBox* cbColumnsName;
    // True: the table holds parts; false: stock.
    bool import_parts = true;

private:
    TProfGridView* pgData_view_;
};

// The one instance, made on first use.
extern Tf_import_data_window* f_import_data_window;
Tf_import_data_window& import_data_window();
// Deletes the instance; the program and the tests call it before the
// application object goes.
void free_import_data_window();

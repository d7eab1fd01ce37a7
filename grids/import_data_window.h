#pragma once
// The preview and column-mapping window of every import of parts or stock
// from a table. The import commands (table_import.h) read the file into
// pgData, fill the field chooser cbColumnsName, write the remembered
// mapping into the header row, set the kind and the title and show the
// window modally; the user unticks the rows to leave out and picks, in the
// header cell of each column, the field the column fills. OK checks the
// ticked cells of the mapped columns (import_table_check.h) and keeps the
// window open on the first cell that fails, with its message and that cell
// selected.
//
// A field stands on at most one column: choosing for a column a field that
// another column carries gives that column the chosen column's previous
// field. The window may close only after an OK whose check passed or after
// Cancel; its column widths are kept in the registry between runs
// ("ImportDemandColsWidth" + the column's absolute index).

#include <QLabel>

#include "ui/combo_box.h"
#include "ui/form.h"
#include "ui/prof_grid.h"
#include "ui/prof_grid_view.h"

class Tf_import_data_window : public TForm {
    Q_OBJECT
public:
    explicit Tf_import_data_window(QWidget* parent = nullptr);
    ~Tf_import_data_window() override;

    QLabel* l_preview;
    TProfGrid pgData;
    TProfGridView* pgData_view;
    TComboBox* cbColumnsName;
    TButton* bbOk;
    TButton* bbCancel;
    // True: the table holds parts; false: stock.
    bool import_parts = true;

    bool close_permission() const { return close_permission_; }

    void bbOkClick();
    void bbCancelClick();

protected:
    void FormShow() override;
    void FormClose(TCloseAction& action) override;
    // At program end: the column widths into the registry.
    void FormDestroy();

private:
    void pgDataCheckBoxChanged(int row);
    void pgDataGetEditControl(int col, int row, QComboBox*& control);
    void pgDataGetEditControlResult(int col, int row, QString& text);
    // Every heading but the row numbers' shows the chooser's arrow.
    void show_header_arrows();

    bool close_permission_ = false;
};

// The one instance: the program makes it at start-up, with the others.
extern Tf_import_data_window* f_import_data_window;
// The instance, made here when there is none yet (tests, tools).
Tf_import_data_window& import_data_window();
// Deletes the instance (its widths go to the registry).
void free_import_data_window();

#pragma once
// The way out of a data grid to a file or a printer, shared by the parts and
// the stock lists: the writers and the print dialog sit behind an interface
// so that the commands can be driven without files or printers.

#include <QString>

class TProfGrid;
class TSaveDialog;

class t_grid_output {
public:
    virtual ~t_grid_output() = default;
    // The grid as delimited text (false when the file cannot be written) or
    // as a workbook (0 success, else a code for show_grid_export_error).
    virtual bool export_grid_to_text_file(TProfGrid& grid, const QString& path, char separator) = 0;
    virtual int export_grid_to_excel(TProfGrid& grid, const QString& path) = 0;
    virtual void show_grid_export_error(int code, const QString& path) = 0;
    // The print dialog for grids; false when cancelled.
    virtual bool choose_grid_printer() = 0;
    // Prints the grid with the title as job title and print header.
    virtual void print_grid(TProfGrid& grid, const QString& title) = 0;
    // The same, then in the same job the next grid under its own header,
    // distance (a fraction of the page height) below the first.
    virtual void print_grid_and_next(TProfGrid& grid, const QString& title, const TProfGrid& next,
                                     const QString& next_header, double distance) = 0;
};

// Shows the export dialog with the default name (the name text, the product
// code and the time); false when cancelled. A chosen name whose extension
// is none of the dialog's types gets the chosen type's extension.
bool choose_grid_export_file(TSaveDialog& dialog, const QString& name_text);
// Writes the grid to the file: delimited by the list separator for a ".csv"
// name, otherwise a workbook under the fitted extension. Failures are shown.
void export_grid_to_file(t_grid_output& output, TProfGrid& grid, const QString& path);
// The print dialog, then the grid printed under the title.
void print_grid_with_dialog(t_grid_output& output, TProfGrid& grid, const QString& title);

#pragma once
// The 1D results grid printed and saved as it stands: by the results
// toolbar on the 1D results page and by the grid's Ctrl+P and Ctrl+S.

#include <QString>

class TPrinter;
class TProfGrid;
class TSaveDialog;

// The print dialog offering one page and the selection, the selection
// chosen; once confirmed the grid prints itself on the printer.
void print_results_1d_grid(TPrinter& printer, const TProfGrid& grid);

// Asks for a file (a picture, a workbook or a CSV table; the name proposed
// "Results_KWF5_" and the time stamp) and writes the grid to it.
void save_results_1d_grid(const TProfGrid& grid, TSaveDialog& dialog);

// The grid written by the name's extension, in any letter case: ".jpeg",
// ".png" and ".bmp" its picture, ".xlsx" a workbook, ".csv" a table with
// the user's list separator; any other extension writes nothing and says
// nothing. A file that cannot be written is named in an error box.
void write_results_1d_grid(const TProfGrid& grid, const QString& path);

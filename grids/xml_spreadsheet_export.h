#pragma once
// A grid written as an XML spreadsheet of the 2003 kind (one worksheet,
// the rows as the grid exports write them: the header rows that hold
// something, then every data row, one cell per shown column). Numbers go
// as numbers, everything else as text. Written through a temporary file,
// so a failed export leaves any old file as it was.

#include <QString>

class TProfGrid;

// False when the file cannot be written.
bool export_grid_to_xml_spreadsheet(const TProfGrid& grid, const QString& path);

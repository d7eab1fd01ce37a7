#pragma once
// The rows of a grid as its CSV and spreadsheet exports write them: the
// header rows that hold something worth writing, then every data row, one
// field per shown column.

#include <QString>
#include <functional>
#include <vector>

class TProfGrid;

struct t_grid_export_field {
    enum class kind { empty, text, number };
    kind what = kind::empty;
    QString text;
    long long number = 0;
    bool bold = false;
    bool italic = false;
};

// A header row is visited only when one of its cells qualifies: a cell in a
// column without buttons, with a non-empty value, that is not merged or is
// merged in a range that does not start on the row directly above. Its
// fields are the texts of unmerged cells of columns without buttons and of
// the start cells of merged ranges; every other field is empty.
//
// Data rows: a column with buttons gives an empty field; a check-box cell
// without value gives the number 0 or 1; a cell whose custom data is a
// non-zero integer gives that number (3, the "no grain" picture, gives 0);
// any other cell its value as text, with its font style.
void for_each_export_row(
    const TProfGrid& grid,
    const std::function<void(int row, bool header, const std::vector<t_grid_export_field>& fields)>& visit);

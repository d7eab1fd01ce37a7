#pragma once
// How the parts and stock grid operations read and write single cells. A
// column is always found by the position of its entry in a column set
// (hidden columns counted); an entry without a place (-1) reads as an empty
// cell and ignores writes, as the grid does outside its columns.
//
// The text of a cell is its value as a string, blanks and control
// characters at both ends removed; a cell is blank when its value is empty
// or null or its text is empty.

#include <QImage>
#include <QString>
#include <QVariant>
#include <cstdint>

#include "core/base/fractional_double.h"
#include "core/base/my_w_string.h"
#include "ui/prof_grid.h"

// The text without the blanks and control characters at both ends.
QString trim_blanks(const QString& text);

QString cell_text(const TProfGrid& grid, int col, int row);
my_w_string cell_w_text(const TProfGrid& grid, int col, int row);
bool value_is_empty_or_null(const TProfGrid& grid, int col, int row);
bool cell_is_blank(const TProfGrid& grid, int col, int row);

// A variant as a whole number: numbers that are whole and in range as they
// are, other numbers rounded half to even, texts through the one whole-number
// reader (trimmed). False when it does not convert; n then holds what the
// reader made of the digits before the stop (0 for an empty value).
bool variant_to_int(const QVariant& value, std::int32_t& n);
// The cell's value as a whole number, as variant_to_int.
bool cell_whole_number(const TProfGrid& grid, int col, int row, std::int32_t& n);
// The value as a double: numbers as they are, texts in the user's number
// format (a decimal point also accepted). False when it does not convert.
bool variant_to_double(const QVariant& value, double& x);

void set_cell_w_text(TProfGrid& grid, int col, int row, const my_w_string& text);
void set_cell_int(TProfGrid& grid, int col, int row, int value);
// The value's display text, or an empty cell for a zero.
void set_fraction_cell(TProfGrid& grid, int col, int row, const fractional_double& value);
// The value trimmed; a blank cell is left alone.
void trim_cell(TProfGrid& grid, int col, int row);

// The three grain pictures (no direction, along the length, along the
// width), taken from the shared grain image list once per operation.
class t_grain_pictures {
public:
    t_grain_pictures();
    const QImage& picture(int grain) const;

private:
    QImage pictures_[3];
};

// Grain 1 or 2: its picture centred, custom data the code; any other code:
// no picture and custom data 0. The value becomes the empty text either way.
void set_grain_cell(TProfGrid& grid, int col, int row, int grain, const t_grain_pictures& pictures);
// The grain code a cell carries in its custom data; -1 when it has none.
int grain_of_custom_data(const TProfGrid& grid, int col, int row);

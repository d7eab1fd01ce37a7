#pragma once
// How the cells of a workbook show their numbers: the number format of
// each cell style, read from the styles part, and the text of a number in
// the look its format gives it. Of a format only its look is kept.
// Internal to the XLSX reader.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/xlsx_package.h"

enum class t_number_look { general, percent, date, time, date_time };

// The look of every cell style, by its index in cellXfs.
bool read_xlsx_style_looks(t_xlsx_package& package, const std::string& name, std::size_t max_bytes,
                           std::vector<t_number_look>& looks, std::string& error);

std::string xlsx_number_text(double value, t_number_look look, bool date1904, char decimal_mark);

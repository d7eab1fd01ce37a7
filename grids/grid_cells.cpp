/*
 * Reads and writes grid cells through their QVariant values, trimming text and converting numbers,
 * and sets grain cells from the shared grain pictures. The readers treat an invalid or null value
 * as absent; the numeric readers then give 0 and false. A grain cell keeps its code in custom data
 * beside its picture, so grain_of_custom_data reads the code back without the image.
 * t_grain_pictures converts the three pictures once, and picture hands out references to those
 * copies.
 */
#include "grids/grid_cells.h"

#include <QLocale>
#include <cmath>

#include "core/base/text_to_fractional.h"
#include "core/base/whole_number_text.h"
#include "grids/grain_images.h"
#include "ui/text_conversion.h"
#include "storage/number_texts.h"

namespace {

std::u16string_view view_of(const QString& text)
{
    // A view into the QString's UTF-16 buffer, valid only while that text lives unchanged; each
    // use here is on a local within one statement.
    return std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
}

}  // namespace

QString trim_blanks(const QString& text)
{
    return to_qstring(trim_blanks_and_controls(view_of(text)).c_str());
}

QString cell_text(const TProfGrid& grid, int col, int row)
{
    return trim_blanks(grid.text(col, row));
}

my_w_string cell_w_text(const TProfGrid& grid, int col, int row)
{
    return to_w_string(cell_text(grid, col, row));
}

bool value_is_empty_or_null(const TProfGrid& grid, int col, int row)
{
    const QVariant value = grid.value(col, row);
    return !value.isValid() || value.isNull();
}

bool cell_is_blank(const TProfGrid& grid, int col, int row)
{
    // A cell is blank when it has no value or its text trims to nothing, such as "  ".
    return value_is_empty_or_null(grid, col, row) || cell_text(grid, col, row).isEmpty();
}

bool variant_to_int(const QVariant& value, std::int32_t& n)
{
    n = 0;
    if (!value.isValid() || value.isNull())
        return false;
    if (variant_is_number(value)) {
        // Rounds to nearest in the default rounding mode, ties to even: 2.5 gives 2 and 3.7 gives
        // 4.
        const double x = std::nearbyint(value.toDouble());
        // Written negated so that NaN, which fails both comparisons, is rejected too; 3e9 likewise
        // gives false with n left at 0.
        if (!(x >= -2147483648.0 && x <= 2147483647.0))
            return false;
        n = static_cast<std::int32_t>(x);
        return true;
    }
    const QString text = trim_blanks(value.toString());
    return try_text_to_int(view_of(text), n);
}

bool cell_whole_number(const TProfGrid& grid, int col, int row, std::int32_t& n)
{
    return variant_to_int(grid.value(col, row), n);
}

bool variant_to_double(const QVariant& value, double& x)
{
    x = 0.0;
    if (!value.isValid() || value.isNull())
        return false;
    if (variant_is_number(value)) {
        x = value.toDouble();
        return true;
    }
    const QString text = trim_blanks(value.toString());
    bool ok = false;
    // The current locale comes first, so "1,5" reads as 1.5 under a comma locale; the C locale
    // follows, so "1.5" is still accepted.
    x = QLocale().toDouble(text, &ok);
    if (!ok)
        x = QLocale::c().toDouble(text, &ok);
    if (!ok)
        x = 0.0;
    return ok;
}

void set_cell_w_text(TProfGrid& grid, int col, int row, const my_w_string& text)
{
    grid.set_value(col, row, QVariant(to_qstring(text)));
}

void set_cell_int(TProfGrid& grid, int col, int row, int value)
{
    grid.set_value(col, row, QVariant(value));
}

void set_fraction_cell(TProfGrid& grid, int col, int row, const fractional_double& value)
{
    // Zero clears the cell to an invalid value instead of writing "0", so such cells read back as
    // empty.
    if (value.is_zero())
        grid.set_value(col, row, QVariant());
    else
        set_cell_w_text(grid, col, row, fractional_to_text(value));
}

void trim_cell(TProfGrid& grid, int col, int row)
{
    // Empty cells are left alone, so trimming never turns a null value into an empty string.
    if (!value_is_empty_or_null(grid, col, row))
        grid.set_value(col, row, QVariant(cell_text(grid, col, row)));
}

t_grain_pictures::t_grain_pictures()
{
    const TImageList& list = grain_image_list();
    for (int grain = 0; grain < 3; ++grain)
        pictures_[grain] = list.image(grain).toImage();
}

const QImage& t_grain_pictures::picture(int grain) const
{
    // A code outside 0 to 2 gets a shared empty image rather than an out-of-bounds reference.
    static const QImage none;
    return grain >= 0 && grain < 3 ? pictures_[grain] : none;
}

void set_grain_cell(TProfGrid& grid, int col, int row, int grain, const t_grain_pictures& pictures)
{
    // The text is cleared so only the picture shows.
    grid.set_value(col, row, QVariant(QString()));
    if (grain == 1 || grain == 2) {
        grid.set_picture_alignment(col, row, taCenter);
        grid.set_picture(col, row, pictures.picture(grain));
        grid.set_custom_data(col, row, QVariant(grain));
    } else {
        grid.set_picture(col, row, QImage());
        // Codes other than 1 and 2, such as 0 or 3, remove the picture and store 0.
        grid.set_custom_data(col, row, QVariant(0));
    }
}

int grain_of_custom_data(const TProfGrid& grid, int col, int row)
{
    const QVariant data = grid.custom_data(col, row);
    // -1 marks a cell with no grain data, unlike 0 for a cell set to no direction. Data that is
    // not a whole number also gives 0, since variant_to_int leaves n at 0.
    if (!data.isValid() || data.isNull())
        return -1;
    std::int32_t n = 0;
    variant_to_int(data, n);
    return n;
}

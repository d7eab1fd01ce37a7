/*
 * Turns the ticked rows of the import window's grid into a parts list or a stock list.
 * rows_to_take picks the row indices, and convert_rows sizes the list to match. A read function
 * then fills each record through t_import_row, which reads one cell per mapped field. Numeric
 * readers throw t_unconvertible on text they cannot convert. convert_rows catches that, so one bad
 * cell empties the whole list instead of leaving it half filled.
 */
#include "grids/import_grid_converters.h"

#include <cstdint>
#include <vector>

#include "core/base/text_to_fractional.h"
#include "grids/grid_cells.h"
#include "grids/grid_value_checks.h"
#include "translations/ui_texts.h"

namespace {

// A conversion that failed: the text that did not convert.
struct t_unconvertible {
    // Carries the raw cell text so that the caught failure can quote it in the refusal message.
    QString text;
};

// A read-only view of one grid row. It keeps a reference to the grid, so it must not outlive the
// grid it was built on.
class t_import_row {
public:
    t_import_row(const TProfGrid& grid, int row) : grid_(grid), row_(row) {}

    // A field with no column (position below 0) counts as having no text, so optional fields keep
    // their defaults.
    bool has_text(const column_entry& entry) const
    {
        return entry.position >= 0 && !cell_text(grid_, entry.position, row_).isEmpty();
    }
    my_w_string text(const column_entry& entry) const { return cell_w_text(grid_, entry.position, row_); }
    fractional_double fraction(const column_entry& entry) const { return text_to_fractional(text(entry).c_str()); }

    // Throws instead of returning a flag, so that read_part and read_stock_item can stay
    // straight-line and a failure still aborts the whole conversion.
    std::int32_t whole_number(const column_entry& entry) const
    {
        std::int32_t n = 0;
        if (!cell_whole_number(grid_, entry.position, row_, n))
            throw t_unconvertible{cell_text(grid_, entry.position, row_)};
        return n;
    }
    // Reads the cell's stored value rather than its text, so the grid's own number value decides
    // the price.
    double number(const column_entry& entry) const
    {
        double x = 0.0;
        if (!variant_to_double(grid_.value(entry.position, row_), x))
            throw t_unconvertible{cell_text(grid_, entry.position, row_)};
        return x;
    }

    // A mapped grain: the cell's custom data, else 0 for an empty value,
    // else its text as a whole number.
    int8_t grain(const column_entry& entry) const
    {
        // A non-negative custom-data value takes priority over whatever text the cell shows.
        const int from_picture = grain_of_custom_data(grid_, entry.position, row_);
        if (from_picture >= 0)
            return static_cast<int8_t>(from_picture);
        if (value_is_empty_or_null(grid_, entry.position, row_) || !has_text(entry))
            return 0;
        return static_cast<int8_t>(whole_number(entry));
    }
    // A mapped rotation: the cell's check box, else 1 for an empty value,
    // else its text as a whole number (low byte kept).
    int8_t rotation(const column_entry& entry) const
    {
        if (grid_.has_check_box(entry.position, row_))
            return grid_.checked(entry.position, row_) ? 1 : 0;
        if (value_is_empty_or_null(grid_, entry.position, row_) || !has_text(entry))
            return 1;
        // Only the low byte is kept: for example, text 257 gives 257 & 0xFF = 1.
        return static_cast<int8_t>(whole_number(entry) & 0xFF);
    }

private:
    const TProfGrid& grid_;
    int row_;
};

template <typename Set>
std::vector<int> rows_to_take(const TProfGrid& grid, const Set& mapping)
{
    std::vector<int> rows;
    // Scans only data rows, from FixedRows to the last row. The result keeps grid order, and that
    // order becomes the ids 0, 1, 2 and so on.
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row)
        if (grid.checked(mapping.index.position, row) && !cell_text(grid, mapping.length.position, row).isEmpty())
            rows.push_back(row);
    return rows;
}

void read_part(t_part_fractional_or_true_shape& part, const t_import_row& r, const t_parts_columns& m)
{
    // Length is read without a has_text check, because rows_to_take only passes rows whose length
    // text is non-empty.
    part.length = r.fraction(m.length);
    if (r.has_text(m.width))
        part.width = r.fraction(m.width);
    if (r.has_text(m.quantity))
        part.quantity = r.whole_number(m.quantity);
    if (m.material.position >= 0)
        part.material = r.text(m.material);
    if (m.label.position >= 0)
        part.label = r.text(m.label);
    part.edge_band.top_name = r.text(m.edge_band_top);
    part.edge_band.left_name = r.text(m.edge_band_left);
    part.edge_band.bottom_name = r.text(m.edge_band_bottom);
    part.edge_band.right_name = r.text(m.edge_band_right);
    part.grinding.top_thick = r.fraction(m.grinding_top);
    part.grinding.left_thick = r.fraction(m.grinding_left);
    part.grinding.bottom_thick = r.fraction(m.grinding_bottom);
    part.grinding.right_thick = r.fraction(m.grinding_right);
    part.customer = r.text(m.customer);
    // When the grain has no column, the field gets -1. When the column exists but its cell is
    // empty, it gets 0.
    part.grain = m.grain.position >= 0 ? r.grain(m.grain) : int8_t(-1);
    // Rotation follows the same pattern: no column gives -1, an empty cell gives 1, and a check
    // box gives 1 or 0.
    part.allow_rotation = m.allow_rotation.position >= 0 ? r.rotation(m.allow_rotation) : int8_t(-1);
}

void read_stock_item(t_stock_fractional_or_true_shape& item, const t_import_row& r, const t_stock_columns& m)
{
    item.length = r.fraction(m.length);
    if (r.has_text(m.width))
        item.width = r.fraction(m.width);
    if (r.has_text(m.quantity))
        item.quantity = r.whole_number(m.quantity);
    item.material = r.text(m.material);
    item.label = r.text(m.label);
    item.trim.top_thick = r.fraction(m.trim_top);
    item.trim.left_thick = r.fraction(m.trim_left);
    item.trim.bottom_thick = r.fraction(m.trim_bottom);
    item.trim.right_thick = r.fraction(m.trim_right);
    if (r.has_text(m.priority))
        item.priority = r.whole_number(m.priority);
    if (r.has_text(m.price))
        item.price = r.number(m.price);
    // Stock reads no rotation, so only the grain gets the -1 fallback here.
    item.grain = m.grain.position >= 0 ? r.grain(m.grain) : int8_t(-1);
}

template <typename List, typename Set, typename Read>
bool convert_rows(List& list, const TProfGrid& grid, const Set& mapping, Read read)
{
    // Clearing first means that taking no rows returns true with an empty list.
    list.clear();
    const std::vector<int> rows = rows_to_take(grid, mapping);
    try {
        list.items.resize(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            read(list.items[i], t_import_row(grid, rows[i]), mapping);
            // Each record taken is marked in use, whatever the grid's own use column says.
            list.items[i].use_it = 1;
            list.items[i].id = static_cast<int>(i);
        }
    } catch (const t_unconvertible& failure) {
        // Clearing again discards the records already filled, so the caller never sees a partial
        // list.
        list.clear();
        return refuse_with_text(ui_texts.invalid_number, failure.text);
    }
    return true;
}

}  // namespace

bool import_grid_to_parts(t_parts_fractional_or_true_shape_array& parts, const TProfGrid& grid,
                          const t_parts_columns& mapping)
{
    return convert_rows(parts, grid, mapping, read_part);
}

bool import_grid_to_stock(t_stock_fractional_or_true_shape_array& stock, const TProfGrid& grid,
                          const t_stock_columns& mapping)
{
    return convert_rows(stock, grid, mapping, read_stock_item);
}

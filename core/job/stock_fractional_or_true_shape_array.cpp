/*
 * Implements the inventory list: clearing and copying, grouping equal items, appending, counting
 * enabled pieces, kind conversion, area sorts and the stock file. Most list work goes to shared
 * record helpers; this class keeps saved up to date, resetting it to 0 when an operation changes
 * the list and setting it from the outcome in save_file. Values are written and read under
 * t_neutral_locale_scope so numbers use a decimal point. A shape that fails to read makes read_xml
 * and load_file return 0 while keeping the rows.
 */
#include "core/job/stock_fractional_or_true_shape_array.h"

#include "core/base/bubble_sort.h"
#include "core/job/catalogue_file.h"
#include "core/job/record_list_helpers.h"
#include "core/base/tolerance.h"

void t_stock_fractional_or_true_shape_array::clear()
{
    clear_records(items, saved);
}

t_stock_fractional_or_true_shape_array&
t_stock_fractional_or_true_shape_array::assign(const t_stock_fractional_or_true_shape_array& other)
{
    assign_records(items, saved, other.items);
    return *this;
}

bool t_stock_fractional_or_true_shape_array::remove_true_shapes()
{
    return remove_record_shapes(items);
}

bool t_stock_fractional_or_true_shape_array::group_equal_items()
{
    // saved is reset only when grouping actually merged something.
    if (!group_equal_records(items))
        return false;
    saved = 0;
    return true;
}

void t_stock_fractional_or_true_shape_array::append_items(const t_stock_fractional_or_true_shape_array& other)
{
    // An empty other leaves the list and saved untouched.
    if (other.items.empty())
        return;
    append_records_with_fresh_ids(items, other.items);
    saved = 0;
}

void t_stock_fractional_or_true_shape_array::add_item_grouped(const t_stock_fractional_or_true_shape& item,
                                                             int quantity)
{
    add_record_grouped(items, item, quantity);
    saved = 0;
}

bool t_stock_fractional_or_true_shape_array::has_enabled_free_shape_item_of_material(
    const my_w_string& material) const
{
    return any_enabled_free_shape_of_material(items, material);
}

namespace {

// quantity x use_it of the enabled items that pass the test.
template <typename Test>
int count_enabled_items_where(const std::vector<t_stock_fractional_or_true_shape>& items, Test test)
{
    return sum_of_pieces(items, [&](const t_stock_fractional_or_true_shape& item) {
        // The product is formed in long long, so a large quantity does not overflow int before
        // summing; a disabled item adds 0, and quantity 3 with use_it 1 adds 3.
        return item.use_it != 0 && test(item) ? static_cast<long long>(item.quantity) * item.use_it : 0;
    });
}

} // namespace

int t_stock_fractional_or_true_shape_array::count_enabled_linear_items() const
{
    return count_enabled_items_where(items,
                                     [](const t_stock_fractional_or_true_shape& item) { return item.is_linear(); });
}

int t_stock_fractional_or_true_shape_array::count_enabled_items() const
{
    return count_enabled_items_where(items, [](const t_stock_fractional_or_true_shape&) { return true; });
}

int t_stock_fractional_or_true_shape_array::count_enabled_rectangular_items() const
{
    return count_enabled_items_where(items,
                                     [](const t_stock_fractional_or_true_shape& item) { return item.is_rectangular(); });
}

int t_stock_fractional_or_true_shape_array::convert_kinds(uint8_t kind)
{
    for (t_stock_fractional_or_true_shape& item : items) {
        if (item.kind == kind)
            continue;
        // Allowed moves: from unset (255) to any kind, between rectangular and linear either way,
        // and from free shape to rectangular only when no shape is held. Kind 0 with a shape and
        // target 2 stays 0.
        if (item.kind == 255 || (item.kind == 2 && kind == 1) || (item.kind == 1 && kind == 2) ||
            (item.kind == 0 && kind == 2 && !item.shape))
            item.kind = kind;
    }
    // This is the item count, not the number of items changed.
    return count();
}

double stock_area(const t_stock_fractional_or_true_shape& item)
{
    // A sheet of 2400 by 1200 gives 2880000, while a bar of 6000 by 0 gives 6000, so a bar's area
    // is its length.
    const bool has_length = item.length.to_double() > 0.0;
    const bool has_width = item.width.to_double() > 0.0;
    if (has_length && has_width)
        return (item.length * item.width).to_double();
    if (has_length)
        return item.length.to_double();
    if (has_width)
        return item.width.to_double();
    return 0.0;
}

int compare_stock_area_descending(const t_stock_fractional_or_true_shape& earlier,
                                  const t_stock_fractional_or_true_shape& later)
{
    return compare_within(stock_area(earlier), stock_area(later), 1e-6);
}

int compare_stock_area_ascending(const t_stock_fractional_or_true_shape& earlier,
                                 const t_stock_fractional_or_true_shape& later)
{
    // Negating the descending result keeps the same 1e-6 tolerance in both directions.
    return -compare_stock_area_descending(earlier, later);
}

bool t_stock_fractional_or_true_shape_array::sort_by_area_ascending()
{
    // saved is reset only when bubble_sort reports that the order changed.
    const bool changed = bubble_sort(items.data(), count(), compare_stock_area_ascending);
    if (changed)
        saved = 0;
    return changed;
}

bool t_stock_fractional_or_true_shape_array::sort_by_area_descending()
{
    const bool changed = bubble_sort(items.data(), count(), compare_stock_area_descending);
    if (changed)
        saved = 0;
    return changed;
}

void t_stock_fractional_or_true_shape_array::write_xml(pugi::xml_node parent) const
{
    write_record_rows(items, parent);
}

int t_stock_fractional_or_true_shape_array::read_xml(pugi::xml_node parent)
{
    // The old list is cleared before the rows are read, so it is gone even when a shape fails to
    // read.
    clear();
    return read_record_rows(items, parent) ? 1 : 0;
}

bool t_stock_fractional_or_true_shape_array::save_file(const my_w_string& path)
{
    pugi::xml_document document;
    pugi::xml_node stock = document.append_child("data").append_child("stock");
    {
        // The neutral scope covers only the writing of values into the document.
        const t_neutral_locale_scope neutral;
        write_xml(stock);
    }
    // A failed save marks the list unsaved even if it was saved before.
    saved = save_document(document, path) ? 1 : 0;
    return saved != 0;
}

int t_stock_fractional_or_true_shape_array::load_file(const my_w_string& path, bool* shape_damaged)
{
    // The flag is reset first so that it reads false on every path except a shape failure,
    // including an unreadable file.
    if (shape_damaged)
        *shape_damaged = false;
    pugi::xml_document document;
    if (!load_document(document, path))
        return 0;
    pugi::xml_node stock = document.child("data").child("stock");
    if (!stock)
        return 0;
    // The scope stays until the function returns and so covers read_xml.
    const t_neutral_locale_scope neutral;
    if (read_xml(stock))
        return 1;
    if (shape_damaged)
        *shape_damaged = true;
    return 0;
}

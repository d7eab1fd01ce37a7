#pragma once
// What the CSV and XLSX forms of the result lists share: the tables of one
// bar or sheet with their chosen columns, the data of the bar and sheet
// lines, which items a call exports, and the locale while it writes.

#include <string>
#include <vector>

#include "core/base/my_utf8_string.h"
#include "core/results/list_of_sheets_2d.h"
#include "core/results/solution_fractional_1d.h"
#include "storage/column_sets.h"

struct t_list_table {
    my_utf8_string title;
    std::vector<my_utf8_string> headings;
    std::vector<std::vector<my_utf8_string>> rows;

    // A table without columns is left out, title and all.
    bool is_empty() const { return headings.empty(); }
};

t_list_table pieces_1d_table(const t_solution_fractional_1d& bar, const t_pieces_1d_columns& columns);
t_list_table pieces_2d_table(const t_solution_fractional_2d& sheet, const t_pieces_2d_columns& columns);
// The CSV form has no mass column; the XLSX form has one, always empty.
t_list_table wastes_2d_table(const t_solution_fractional_2d& sheet, const t_wastes_2d_columns& columns,
                             bool with_mass);
t_list_table cuts_2d_table(const t_solution_fractional_2d& sheet, const t_cuts_2d_columns& columns);

// The items a call exports with their numbers: the one at index, numbered
// index + 1, or all of them when index is outside the list.
template <typename T>
struct t_numbered_item {
    const T* item;
    int number;
};

template <typename List>
auto items_to_export(const List& list, int index)
{
    using T = std::remove_pointer_t<decltype(list.at(0))>;
    std::vector<t_numbered_item<T>> items;
    if (index >= 0 && index < list.count) {
        items.push_back({list.at(index), index + 1});
        return items;
    }
    int number = 1;
    for (const auto* node = list.head; node; node = node->next)
        items.push_back({List::item(node), number++});
    return items;
}

// The headings of the bar and sheet data lines.
std::vector<my_utf8_string> bar_headings();
std::vector<my_utf8_string> sheet_headings();

// "||" for grain 2, "=" for grain 1, else empty.
const char* grain_mark(std::uint8_t grain);

// While it lives, the thread's numbers are written with a decimal point when
// decimal is '.', else in the user's locale; after it, in the user's locale.
class t_export_locale_scope {
public:
    explicit t_export_locale_scope(char decimal);
    ~t_export_locale_scope();
    t_export_locale_scope(const t_export_locale_scope&) = delete;
    t_export_locale_scope& operator=(const t_export_locale_scope&) = delete;
};

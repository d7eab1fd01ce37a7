/*
 * Builds the titled tables of pieces, wastes and cuts that the result-list exports write, with one
 * row per record and one column per shown column entry. Each record type has a column_value
 * overload that maps a column position to that record's text, through a list of cells that pair a
 * column-set member with a formatter. make_table picks the shown candidate columns and orders them
 * by position. It then asks the heading callback and column_value for each position, so headings
 * and cells line up by index. The file also gives the fixed bar and sheet headings, the grain
 * mark, and a scope that switches the numeric locale while an export runs.
 */
#include "storage/result_list_tables.h"

#include <clocale>
#include <functional>
#include <initializer_list>

#include "platform/runtime_locale.h"
#include "storage/result_list_export.h"
#include "translations/column_headings.h"
#include "translations/ui_texts.h"

namespace {

// Formats a fractional value through its own UTF-8 conversion; every size, coordinate and
// thickness cell goes through here.
my_utf8_string fraction(const fractional_double& value)
{
    return value.to_utf8_string();
}

// Converts a wide-string field such as a label or customer name to UTF-8 for a table cell.
my_utf8_string text(const my_w_string& value)
{
    return value.to_utf8();
}

// One cell source: the set's entry and the record's text for it.
template <typename Set, typename Record>
struct t_cell {
    // Member pointer into the column set; value_at compares the position of the entry it points
    // to.
    column_entry Set::*entry;
    std::function<my_utf8_string(const Record&)> value;
};

// Scans the cells in list order and formats the record with the first cell whose set entry sits at
// position. If two entries share a position, the one listed earlier wins. A position with no
// matching cell yields an empty string.
template <typename Set, typename Record>
my_utf8_string value_at(std::initializer_list<t_cell<Set, Record>> cells, const Record& record, const Set& set,
                        std::int32_t position)
{
    for (const t_cell<Set, Record>& cell : cells)
        if ((set.*cell.entry).position == position)
            return cell.value(record);
    return my_utf8_string();
}

// The shown candidates, by position.
template <typename Set>
std::vector<std::int32_t> chosen_positions(const Set& set, std::initializer_list<column_entry Set::*> candidates)
{
    // Works on copies of the entries, so they can be reordered without touching the set. Example:
    // length at position 3, label at 1 and customer hidden give {label, length} after sorting, and
    // so positions {1, 3}.
    std::vector<column_entry> shown;
    for (column_entry Set::*entry : candidates)
        if (is_column_shown(set.*entry))
            shown.push_back(set.*entry);
    // Ordering by position makes the table's columns follow the set's layout, not the order of the
    // candidate list.
    sort_columns_by_position(shown.data(), static_cast<int>(shown.size()));
    std::vector<std::int32_t> positions;
    for (const column_entry& entry : shown)
        positions.push_back(entry.position);
    return positions;
}

// When no candidate is shown, returns an untitled table with no headings, which is_empty reports.
// Otherwise each record becomes a row with one cell per chosen position, in the same order as the
// headings, so row[i] belongs under headings[i]. The column_value overload is chosen by the record
// type.
template <typename Set, typename Record, typename Heading>
t_list_table make_table(const char* title, const Set& set, std::initializer_list<column_entry Set::*> candidates,
                        const std::vector<Record>& records, Heading heading)
{
    t_list_table table;
    const std::vector<std::int32_t> positions = chosen_positions(set, candidates);
    // Returns before the title is set, so a table without columns has no title either.
    if (positions.empty())
        return table;
    table.title = my_utf8_string(title);
    for (std::int32_t position : positions)
        table.headings.push_back(heading(set, position));
    for (const Record& record : records) {
        // emplace_back returns a reference to the new row, so its cells are filled in place.
        std::vector<my_utf8_string>& row = table.rows.emplace_back();
        for (std::int32_t position : positions)
            row.push_back(column_value(record, set, position));
    }
    return table;
}

} // namespace

// Text of one 1D piece for the column at position. Colour is written as an integer, angles and
// price as plain doubles, and sizes go through fraction.
my_utf8_string column_value(const t_piece_fractional_1d& piece, const t_pieces_1d_columns& columns,
                            std::int32_t position)
{
    using s = t_pieces_1d_columns;
    using r = t_piece_fractional_1d;
    return value_at<s, r>(
        {
            {&s::length, [](const r& p) { return fraction(p.length); }},
            {&s::label, [](const r& p) { return text(p.label); }},
            {&s::customer, [](const r& p) { return text(p.customer); }},
            {&s::color, [](const r& p) { return my_utf8_string::from_int(p.color); }},
            {&s::start_bottom, [](const r& p) { return fraction(p.start_bottom_x); }},
            {&s::start_top, [](const r& p) { return fraction(p.start_top_x); }},
            {&s::end_bottom, [](const r& p) { return fraction(p.end_bottom_x); }},
            {&s::end_top, [](const r& p) { return fraction(p.end_top_x); }},
            {&s::angle1, [](const r& p) { return my_utf8_string::from_double(p.a1); }},
            {&s::angle2, [](const r& p) { return my_utf8_string::from_double(p.a2); }},
            {&s::price, [](const r& p) { return my_utf8_string::from_double(p.price); }},
            {&s::mass, [](const r& p) { return fraction(p.mass); }},
            {&s::area, [](const r& p) { return fraction(p.area); }},
        },
        piece, columns, position);
}

// Text of one 2D piece. The height column shows the piece's width field, and rotated shows the
// translated yes or no. The left, top, right and bottom columns take top_x, top_y, bottom_x and
// bottom_y.
my_utf8_string column_value(const t_piece_fractional_2d& piece, const t_pieces_2d_columns& columns,
                            std::int32_t position)
{
    using s = t_pieces_2d_columns;
    using r = t_piece_fractional_2d;
    return value_at<s, r>(
        {
            {&s::length, [](const r& p) { return fraction(p.length); }},
            {&s::height, [](const r& p) { return fraction(p.width); }},
            {&s::label, [](const r& p) { return text(p.label); }},
            {&s::edge_band_top, [](const r& p) { return text(p.edge_band.top_name); }},
            {&s::edge_band_left, [](const r& p) { return text(p.edge_band.left_name); }},
            {&s::edge_band_right, [](const r& p) { return text(p.edge_band.right_name); }},
            {&s::edge_band_bottom, [](const r& p) { return text(p.edge_band.bottom_name); }},
            {&s::grinding_top, [](const r& p) { return fraction(p.grinding.top_thick); }},
            {&s::grinding_left, [](const r& p) { return fraction(p.grinding.left_thick); }},
            {&s::grinding_right, [](const r& p) { return fraction(p.grinding.right_thick); }},
            {&s::grinding_bottom, [](const r& p) { return fraction(p.grinding.bottom_thick); }},
            {&s::customer, [](const r& p) { return text(p.customer); }},
            {&s::color, [](const r& p) { return my_utf8_string::from_int(p.color); }},
            {&s::rotated, [](const r& p) { return my_utf8_string(p.rotated ? ui_texts.yes : ui_texts.no); }},
            {&s::left, [](const r& p) { return fraction(p.top_x); }},
            {&s::top, [](const r& p) { return fraction(p.top_y); }},
            {&s::right, [](const r& p) { return fraction(p.bottom_x); }},
            {&s::bottom, [](const r& p) { return fraction(p.bottom_y); }},
            {&s::price, [](const r& p) { return my_utf8_string::from_double(p.price); }},
            {&s::mass, [](const r& p) { return my_utf8_string::from_double(p.mass); }},
        },
        piece, columns, position);
}

// Text of one waste area, from its sizes, corner coordinates and label.
my_utf8_string column_value(const t_waste_fractional_2d& waste, const t_wastes_2d_columns& columns,
                            std::int32_t position)
{
    using s = t_wastes_2d_columns;
    using r = t_waste_fractional_2d;
    return value_at<s, r>(
        {
            {&s::length, [](const r& w) { return fraction(w.length); }},
            {&s::width, [](const r& w) { return fraction(w.width); }},
            {&s::left, [](const r& w) { return fraction(w.top_x); }},
            {&s::top, [](const r& w) { return fraction(w.top_y); }},
            {&s::right, [](const r& w) { return fraction(w.bottom_x); }},
            {&s::bottom, [](const r& w) { return fraction(w.bottom_y); }},
            {&s::label, [](const r& w) { return text(w.label); }},
        },
        waste, columns, position);
}

// Text of one cut: its corner coordinates, its thickness, and its level as an integer.
my_utf8_string column_value(const t_cut_fractional& cut, const t_cuts_2d_columns& columns, std::int32_t position)
{
    using s = t_cuts_2d_columns;
    using r = t_cut_fractional;
    return value_at<s, r>(
        {
            {&s::left, [](const r& c) { return fraction(c.top_x); }},
            {&s::top, [](const r& c) { return fraction(c.top_y); }},
            {&s::right, [](const r& c) { return fraction(c.bottom_x); }},
            {&s::bottom, [](const r& c) { return fraction(c.bottom_y); }},
            {&s::thickness, [](const r& c) { return fraction(c.thickness); }},
            {&s::level, [](const r& c) { return my_utf8_string::from_int(c.level); }},
        },
        cut, columns, position);
}

// Colour and price have cells in the 1D column_value but are not candidates, so this table never
// shows them.
t_list_table pieces_1d_table(const t_solution_fractional_1d& bar, const t_pieces_1d_columns& columns)
{
    using s = t_pieces_1d_columns;
    return make_table(ui_texts.pieces, columns,
                      {&s::length, &s::start_bottom, &s::start_top, &s::end_bottom, &s::end_top, &s::angle1,
                       &s::angle2, &s::customer, &s::label, &s::mass, &s::area},
                      bar.pieces, [](const s& set, std::int32_t position) {
                          return pieces_1d_column_heading(set, position);
                      });
}

// The edge band, grinding, colour and price cells of the 2D pieces are not among these candidates,
// so they never appear in this table.
t_list_table pieces_2d_table(const t_solution_fractional_2d& sheet, const t_pieces_2d_columns& columns)
{
    using s = t_pieces_2d_columns;
    return make_table(ui_texts.pieces, columns,
                      {&s::length, &s::height, &s::top, &s::left, &s::bottom, &s::right, &s::rotated, &s::customer,
                       &s::label, &s::mass},
                      sheet.pieces, [](const s& set, std::int32_t position) {
                          return pieces_2d_column_heading(set, position, false);
                      });
}

t_list_table wastes_2d_table(const t_solution_fractional_2d& sheet, const t_wastes_2d_columns& columns,
                             bool with_mass)
{
    using s = t_wastes_2d_columns;
    // One heading callback, shared by both calls below.
    const auto heading = [](const s& set, std::int32_t position) { return wastes_2d_column_heading(set, position); };
    // The two calls differ only by the mass candidate. The wastes column_value has no mass cell,
    // so a shown mass column gets an empty string in every row.
    if (with_mass)
        return make_table(ui_texts.waste, columns,
                          {&s::length, &s::width, &s::top, &s::left, &s::bottom, &s::right, &s::label, &s::mass},
                          sheet.wastes, heading);
    return make_table(ui_texts.waste, columns,
                      {&s::length, &s::width, &s::top, &s::left, &s::bottom, &s::right, &s::label}, sheet.wastes,
                      heading);
}

// Candidates are listed as thickness, level and then the corners; the shown ones are still
// reordered by position.
t_list_table cuts_2d_table(const t_solution_fractional_2d& sheet, const t_cuts_2d_columns& columns)
{
    using s = t_cuts_2d_columns;
    return make_table(ui_texts.cuts, columns, {&s::thickness, &s::level, &s::top, &s::left, &s::bottom, &s::right},
                      sheet.cuts,
                      [](const s& set, std::int32_t position) { return cuts_2d_column_heading(set, position); });
}

// Seven fixed headings, read from ui_texts on each call.
std::vector<my_utf8_string> bar_headings()
{
    const t_ui_texts& t = ui_texts;
    return {my_utf8_string(t.length), my_utf8_string(t.width),    my_utf8_string(t.material),
            my_utf8_string(t.label),  my_utf8_string(t.priority), my_utf8_string(t.mass),
            my_utf8_string(t.area)};
}

// Six fixed headings; unlike the bar headings they have texture, and no mass or area.
std::vector<my_utf8_string> sheet_headings()
{
    const t_ui_texts& t = ui_texts;
    return {my_utf8_string(t.length),  my_utf8_string(t.width), my_utf8_string(t.material),
            my_utf8_string(t.texture), my_utf8_string(t.label), my_utf8_string(t.priority)};
}

const char* grain_mark(std::uint8_t grain)
{
    return grain == 2 ? "||" : grain == 1 ? "=" : "";
}

// The "C" locale uses '.' as its decimal separator; any other decimal character leaves numbers in
// the user's numeric locale.
t_export_locale_scope::t_export_locale_scope(char decimal)
{
    set_runtime_locale(LC_NUMERIC, decimal == '.' ? u"C" : u"");
}

// Always returns to the user's numeric locale, not to the setting that was in force before the
// constructor ran.
t_export_locale_scope::~t_export_locale_scope()
{
    set_runtime_locale(LC_NUMERIC, u"");
}

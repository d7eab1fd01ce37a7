/*
 * Converts between field codes, their texts in the current language and the columns of the import
 * grid. A field's code is its 1-based place in parts_field_texts or stock_field_texts.
 * parts_fields and stock_fields list the mapping entries in that same order, so one index serves
 * both text and entry. The chooser's items follow an order of their own and are matched by text,
 * not by position. rebuild fills both the order and the mapping from the headings the user
 * confirmed.
 */
#include "storage/table_import_mapping.h"

#include <span>

#include "translations/ui_texts.h"

namespace {

my_w_string ui(const char* entry)
{
    return my_w_string(entry);
}

my_w_string side_text(const char* group, const char* side)
{
    // Joins group and side with "-". For example, the edge bands group and Top give the heading
    // text of parts code 8.
    return ui(group).concat_utf8("-").concat(ui(side));
}

// The text of every code from 1, in code order.
std::vector<my_w_string> parts_field_texts()
{
    const t_ui_texts& t = ui_texts;
    return {ui(t.length),
            ui(t.width),
            ui(t.quantity),
            ui(t.material),
            ui(t.rotation),
            ui(t.texture),
            ui(t.label),
            side_text(t.edge_bands, t.top),
            side_text(t.edge_bands, t.left),
            side_text(t.edge_bands, t.bottom),
            side_text(t.edge_bands, t.right),
            side_text(t.grinding, t.top),
            side_text(t.grinding, t.left),
            side_text(t.grinding, t.bottom),
            side_text(t.grinding, t.right),
            ui(t.customer)};
}

// The first four texts match those of parts, but Texture sits at 5 here, so stock codes above 4
// differ from parts codes.
std::vector<my_w_string> stock_field_texts()
{
    const t_ui_texts& t = ui_texts;
    return {ui(t.length),
            ui(t.width),
            ui(t.quantity),
            ui(t.material),
            ui(t.texture),
            ui(t.label),
            side_text(t.trim, t.top),
            side_text(t.trim, t.left),
            side_text(t.trim, t.bottom),
            side_text(t.trim, t.right),
            ui(t.priority),
            ui(t.price)};
}

std::vector<my_w_string> field_texts(t_import_kind kind)
{
    return kind == t_import_kind::parts ? parts_field_texts() : stock_field_texts();
}

// The entry each code feeds, in code order from 1.
using P = t_parts_columns;
// Must stay in the order of parts_field_texts, because entry i is fed by the column whose heading
// equals text i. Rotation feeds allow_rotation and Texture feeds grain. Changing one list without
// the other would send a column to the wrong field.
constexpr column_entry P::*parts_fields[] = {
    &P::length,         &P::width,        &P::quantity,        &P::material,       &P::allow_rotation,
    &P::grain,          &P::label,        &P::edge_band_top,   &P::edge_band_left, &P::edge_band_bottom,
    &P::edge_band_right, &P::grinding_top, &P::grinding_left,  &P::grinding_bottom, &P::grinding_right,
    &P::customer};

using S = t_stock_columns;
// Must stay in the order of stock_field_texts for the same reason: trims at 7 to 10, then priority
// and price.
constexpr column_entry S::*stock_fields[] = {&S::length,    &S::width,      &S::quantity,    &S::material,
                                             &S::grain,     &S::label,      &S::trim_top,    &S::trim_left,
                                             &S::trim_bottom, &S::trim_right, &S::priority, &S::price};

template <typename Set>
void rebuild(t_import_kind kind, const std::vector<my_w_string>& headings, std::vector<std::int32_t>& order,
             Set& mapping, std::span<column_entry Set::* const> fields)
{
    // Clears the positions first, so a field whose heading no longer appears ends without a
    // column. The index entry is then tied to the row-number column.
    mapping.reset_positions();
    mapping.index.position = 0;
    // An empty heading list still gives a one-element order, so order[0] is always in range. Every
    // column from 1 starts at -1 until a heading matches.
    order.assign(headings.empty() ? 1 : headings.size(), -1);
    order[0] = 0;
    const std::vector<my_w_string> texts = field_texts(kind);
    // Column 0 is skipped: it is the row-number column whatever its heading says.
    for (std::size_t column = 1; column < headings.size(); ++column) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // The empty check keeps an empty heading from matching a field whose text happens to
            // be empty.
            if (headings[column].is_empty() || !headings[column].equals(texts[i]))
                continue;
            // The code is i + 1. A heading equal to the third text gets code 3 (Quantity) and puts
            // the quantity entry at that column. If a later column has the same heading, it
            // overwrites the position, so the last one wins, while order keeps code 3 for both
            // columns.
            order[column] = static_cast<std::int32_t>(i + 1);
            (mapping.*fields[i]).position = static_cast<std::int32_t>(column);
            // Stops at the first text that matches.
            break;
        }
    }
}

}  // namespace

std::vector<my_w_string> import_chooser_items(t_import_kind kind, bool grain_option)
{
    const t_ui_texts& t = ui_texts;
    // The empty first item lets the user leave a column without a field.
    std::vector<my_w_string> items{my_w_string(), ui(t.length), ui(t.width), ui(t.quantity), ui(t.material)};
    if (kind == t_import_kind::parts) {
        // Only one of Texture and Rotation is offered, in the slot after Material, chosen by the
        // grain option.
        items.push_back(ui(grain_option ? t.texture : t.rotation));
        items.push_back(ui(t.label));
        // Sides come top, left, right, bottom here, unlike the code order top, left, bottom,
        // right, so an item's place in this list is not its code.
        for (const char* group : {t.edge_bands, t.grinding})
            for (const char* side : {t.top, t.left, t.right, t.bottom})
                items.push_back(side_text(group, side));
        items.push_back(ui(t.customer));
    } else {
        // Stock has no rotation field, so without the grain option the list is one item shorter
        // and Label follows Material directly.
        if (grain_option)
            items.push_back(ui(t.texture));
        items.push_back(ui(t.label));
        items.push_back(ui(t.price));
        for (const char* side : {t.top, t.left, t.right, t.bottom})
            items.push_back(side_text(t.trim, side));
        items.push_back(ui(t.priority));
    }
    return items;
}

my_w_string import_field_text(t_import_kind kind, int code)
{
    const std::vector<my_w_string> texts = field_texts(kind);
    // Codes 0 and -1, and any code past the last field (such as 17 for parts), give an empty text.
    if (code < 1 || code > static_cast<int>(texts.size()))
        return my_w_string();
    return texts[static_cast<std::size_t>(code - 1)];
}

int import_field_code(t_import_kind kind, const my_w_string& heading)
{
    // Checked before the texts are built, so an empty heading never matches an empty field text.
    if (heading.is_empty())
        return -1;
    const std::vector<my_w_string> texts = field_texts(kind);
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (heading.equals(texts[i]))
            return static_cast<int>(i + 1);
    return -1;
}

std::vector<std::optional<my_w_string>> import_headings_from_order(t_import_kind kind,
                                                                   const std::vector<std::int32_t>& order,
                                                                   int column_count)
{
    std::vector<std::optional<my_w_string>> headings;
    for (int column = 0; column < column_count; ++column) {
        // Column 0 always reads "#", whatever order[0] holds.
        if (column == 0) {
            headings.emplace_back(my_w_string(u"#"));
        } else if (column < static_cast<int>(order.size())) {
            const my_w_string text = import_field_text(kind, order[static_cast<std::size_t>(column)]);
            headings.push_back(text.is_empty() ? std::nullopt : std::optional<my_w_string>(text));
        } else {
            headings.emplace_back(my_w_string());
        }
    }
    return headings;
}

void import_order_and_mapping_from_headings(const std::vector<my_w_string>& headings,
                                            std::vector<std::int32_t>& order, t_parts_columns& mapping)
{
    // The array converts to the span of member pointers the template takes; the kind passed picks
    // the matching texts.
    rebuild<P>(t_import_kind::parts, headings, order, mapping, parts_fields);
}

void import_order_and_mapping_from_headings(const std::vector<my_w_string>& headings,
                                            std::vector<std::int32_t>& order, t_stock_columns& mapping)
{
    rebuild<S>(t_import_kind::stock, headings, order, mapping, stock_fields);
}

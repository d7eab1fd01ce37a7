/*
 * Returns the heading of the first candidate, in list order, whose position matches: its short
 * form when asked for and present, else its pieces joined; no match gives empty text.
 */
#include "translations/column_headings.h"

my_utf8_string first_column_heading(std::initializer_list<column_heading_candidate> order, std::int32_t position,
                                    bool short_sides)
{
    for (const column_heading_candidate& column : order) {
        if (column.position != position)
            continue;
        if (short_sides && column.short_form)
            return my_utf8_string(column.short_form);
        my_utf8_string heading;
        for (const char* piece : column.pieces)
            heading.append_text(piece);
        return heading;
    }
    return my_utf8_string();
}

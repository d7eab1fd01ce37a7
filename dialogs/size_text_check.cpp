/*
 * Judges a size text by parsing a zero-terminated copy of the view and refusing a value the parser
 * reports below 0.
 */
#include "dialogs/size_text_check.h"

#include <string>

#include "storage/number_texts.h"

t_size_text_verdict check_size_text(std::u16string_view text)
{
    const std::u16string copy(text);
    fractional_double value;
    if (!parse_fractional_text(copy.c_str(), value))
        return t_size_text_verdict::not_a_number;
    if (value < 0.0)
        return t_size_text_verdict::negative;
    return t_size_text_verdict::valid;
}

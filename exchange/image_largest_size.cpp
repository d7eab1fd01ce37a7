/*
 * Turns the image size box's text into a number and a verdict. read_whole_number trims blanks and
 * parses all the rest as an int. check_image_largest_size then refuses non-integers and negatives
 * and replaces other out-of-range values by the default.
 */
#include "exchange/image_largest_size.h"

#include <charconv>

std::optional<int> read_whole_number(const std::string& text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && blank(text[first]))
        ++first;
    while (last > first && blank(text[last - 1]))
        --last;
    if (first == last)
        return std::nullopt;
    // The text " +42 " parses as 42, while "+-5" and a lone "+" keep their plus, which from_chars
    // then refuses.
    const char* begin = text.data() + first;
    const char* end = text.data() + last;
    // from_chars takes no plus sign.
    if (*begin == '+' && end - begin > 1 && begin[1] != '-')
        ++begin;
    int value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

t_image_size_entry check_image_largest_size(const std::string& text)
{
    t_image_size_entry entry;
    const std::optional<int> value = read_whole_number(text);
    if (!value) {
        entry.check = t_image_size_check::not_an_integer;
        return entry;
    }
    if (*value < 0) {
        entry.check = t_image_size_check::negative;
        return entry;
    }
    // Zero passes the negative test, so "0" and "50" are accepted as 720, while "10000" stays
    // 10000.
    entry.value = *value < min_image_largest_size || *value > max_image_largest_size ? default_image_largest_size
                                                                                       : *value;
    return entry;
}

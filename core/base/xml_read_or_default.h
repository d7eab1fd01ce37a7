#pragma once

#include <pugixml.hpp>

#include "core/base/fractional_double.h"
#include "core/base/my_w_string.h"
#include "core/base/xml_value.h"

// Class readers give every field a value: the element's when it is there,
// the reader's default when it is not. Each returns whether the element was
// there.

template <typename T>
bool xml_read_int_or(pugi::xml_node parent, const char* name, T& value, T missing)
{
    if (xml_read_int(parent, name, value))
        return true;
    value = missing;
    return false;
}

template <typename T>
bool xml_read_flag_or(pugi::xml_node parent, const char* name, T& value, T missing)
{
    if (xml_read_flag(parent, name, value))
        return true;
    value = missing;
    return false;
}

// A 0-or-1 flag: set when the element's integer is above 0 ("1", "2"), clear
// for any other text ("0", "-1", "x"); missing where the element is absent or
// its text empty. A flag read this way is written back as 0 or 1 and reads
// as the same value again, whatever a hand-edited file held.
template <typename T>
void xml_read_flag_or_if_empty(pugi::xml_node parent, const char* name, T& value, T missing)
{
    const char* text = xml_child_text(parent, name);
    value = text && *text ? static_cast<T>(xml_text_to_integer(text) > 0 ? 1 : 0) : missing;
}

inline bool xml_read_double_or(pugi::xml_node parent, const char* name, double& value, double missing)
{
    if (xml_read_double(parent, name, value))
        return true;
    value = missing;
    return false;
}

inline bool xml_read_text_or_empty(pugi::xml_node parent, const char* name, my_w_string& value)
{
    if (xml_read_text(parent, name, value))
        return true;
    value = my_w_string();
    return false;
}

// A missing fraction is 0; an element with an empty text leaves the value as
// it was, as the fraction parser does.
inline bool read_fraction_or_zero(pugi::xml_node parent, const char* name, fractional_double& value)
{
    if (xml_read_fraction(parent, name, value))
        return true;
    value.set_decimal(0.0);
    return false;
}

// The current element name first, then the name older files used.
inline bool read_fraction_or_older(pugi::xml_node parent, const char* name, const char* older_name,
                                   fractional_double& value)
{
    return read_fraction_or_zero(parent, name, value) || read_fraction_or_zero(parent, older_name, value);
}

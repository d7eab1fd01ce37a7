/*
 * Window-free helpers for the interface settings dialog: they map a picture extension to the
 * stored logo name and turn thickness text into a positive whole number.
 */
#include "dialogs/interface_settings_rules.h"

#include <cctype>

#include "storage/number_texts.h"

std::string logo_file_name_for_extension(std::string_view extension)
{
    std::string lower(extension);
    // Lower-cased through unsigned char, so bytes above 127 never reach tolower as negative
    // values; "PNG" gives "logo.png".
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* known : {"bmp", "jpg", "jpeg", "png"})
        if (lower == known)
            return "logo." + lower;
    return std::string();
}

int line_thickness_of_text(std::u16string_view text)
{
    const std::u16string copy(text);
    int value = 0;
    if (text_to_int(copy.c_str(), value) && value > 0)
        return value;
    return 1;
}

std::u16string corrected_line_thickness_text(std::u16string_view text)
{
    const std::string digits = std::to_string(line_thickness_of_text(text));
    return std::u16string(digits.begin(), digits.end());
}

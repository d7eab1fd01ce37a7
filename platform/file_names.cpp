/*
 * Tests UTF-16 file names typed by the user against a set of forbidden characters and reserved
 * device names, repairs a name by turning those characters into "_", and finds the first unused
 * number for a picture file. The test and the repair share one character set, so a repaired name
 * always passes the character part of the test, though not the device-name part.
 * find_free_picture_number reads the folder once into a set, then counts up from 0.
 */
#include "platform/file_names.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

namespace {

constexpr std::u16string_view invalid_characters = u"\"*/:<>?\\|";
// Only this many leading characters are searched for forbidden ones; the device-name test always
// looks at the whole name.
constexpr std::size_t checked_length = 260;

// ASCII only: any other unit, accented letters included, comes back unchanged.
char16_t upper(char16_t c)
{
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

// Only the whole name matches, so "con" is a device name but "CON.txt", "COM10" and "COM0" are
// not.
bool is_device_name(std::u16string_view name)
{
    std::u16string up(name);
    std::transform(up.begin(), up.end(), up.begin(), upper);
    if (up == u"CON" || up == u"PRN" || up == u"AUX" || up == u"NUL")
        return true;
    return up.size() == 4 && (up.starts_with(u"COM") || up.starts_with(u"LPT")) && up[3] >= u'1' && up[3] <= u'9';
}

std::string lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

bool is_valid_file_name(std::u16string_view name)
{
    const std::u16string_view checked = name.substr(0, std::min(name.size(), checked_length));
    if (checked.find_first_of(invalid_characters) != std::u16string_view::npos)
        return false;
    return !is_device_name(name);
}

bool replace_invalid_file_name_chars(std::u16string& name)
{
    bool replaced = false;
    for (char16_t& c : name)
        if (invalid_characters.find(c) != std::u16string_view::npos) {
            c = u'_';
            replaced = true;
        }
    return replaced;
}

int find_free_picture_number(const std::string& base_name, const std::string& folder)
{
    // The numbers taken, read from the folder once: names that are
    // base_name + "_" + digits + a picture extension in any case.
    std::set<long long> taken;
    const std::string prefix = base_name + "_";
    std::error_code error;
    for (std::filesystem::directory_iterator it(std::filesystem::path(folder), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix))
            continue;
        const std::size_t dot = name.rfind('.');
        // A dot at or before the prefix's end leaves no digits, as in "base_.png"; such names are
        // skipped.
        if (dot == std::string::npos || dot <= prefix.size())
            continue;
        const std::string extension = lower(name.substr(dot));
        if (extension != ".bmp" && extension != ".jpg" && extension != ".jpeg" && extension != ".png")
            continue;
        const std::string digits = name.substr(prefix.size(), dot - prefix.size());
        // At most nine digits keeps stoll from overflowing and every number within int.
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // "_07" is not "_7": only the plain decimal form is the number's name.
        if (digits.size() > 1 && digits[0] == '0')
            continue;
        taken.insert(std::stoll(digits));
    }
    // With 0, 1 and 3 taken, the loop stops at 2: the smallest gap, not one past the largest.
    int n = 0;
    while (taken.count(n))
        ++n;
    return n;
}

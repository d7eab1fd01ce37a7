/*
 * Cleans user text for one-line DXF values and layer names. Control characters become blanks, and
 * layer names also lose forbidden characters and their outer blanks.
 */
#include "exchange/dxf_names.h"

#include <algorithm>

namespace {

bool is_c0_or_del(unsigned char c)
{
    return c < 0x20 || c == 0x7F;
}

// Replaces C0 controls and DEL (one byte) and C1 controls (C2 80 to C2 9F
// in UTF-8) by one blank each.
std::string without_controls(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (is_c0_or_del(c)) {
            out.push_back(' ');
        } else if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            out.push_back(' ');
            ++i;
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

bool forbidden_in_layer_name(char c)
{
    constexpr std::string_view forbidden = "<>/\\\":;?*|=`";
    return forbidden.find(c) != std::string_view::npos;
}

}  // namespace

std::string dxf_text_value(std::string_view utf8_text)
{
    return without_controls(utf8_text);
}

std::string dxf_layer_name(const my_w_string& name)
{
    std::string layer = without_controls(name.to_utf8().c_str());
    std::replace_if(layer.begin(), layer.end(), forbidden_in_layer_name, '_');
    // Trimming comes after both replacements, so "  A/B\n" becomes "  A_B " and then "A_B". A name
    // made only of blanks or controls finds no other character and gives "0".
    const auto first = layer.find_first_not_of(' ');
    if (first == std::string::npos)
        return "0";
    const auto last = layer.find_last_not_of(' ');
    return layer.substr(first, last - first + 1);
}

#pragma once

#include <cstdint>

#include <pugixml.hpp>

#include "core/base/my_w_string.h"

// The templates of the text cut list that cutting machines read. The cut-list
// builder uses before_sheet, after_sheet, start_cut_prefix, end_cut_prefix,
// X_prefix, Y_prefix, separator and the three switches; the other texts are
// edited in the cut-list options window and stored with them.
class t_export_cuts_settings {
public:
    void set_defaults() { *this = t_export_cuts_settings(); }

    // The nineteen members in member order, each under its own name. A
    // separator of exactly one blank is written as the text "&#x20;", since a
    // blank-only element text does not survive the reader's parse.
    void write_xml(pugi::xml_node element) const;
    // Nothing reset: a missing text keeps its value. The separator text
    // "&#x20;" reads as one blank; the two show switches are 1 when their
    // value is not 0.
    void read_xml(pugi::xml_node element);

    my_w_string header{u"//Author:"};
    my_w_string footer{u"//OK"};
    my_w_string before_sheet{u"//New sheet"};
    my_w_string after_sheet{u"//End of the sheet"};
    my_w_string before_start_cut;
    my_w_string after_start_cut;
    my_w_string start_cut_prefix;
    my_w_string start_cut_sufix;
    my_w_string before_end_cut;
    my_w_string after_end_cut;
    my_w_string end_cut_prefix;
    my_w_string end_cut_sufix;
    my_w_string X_prefix{u"X"};
    my_w_string Y_prefix{u"Y"};
    my_w_string default_file_extension{u"txt"};
    my_w_string separator{u";"};
    std::int32_t start_end_cut_on_the_same_line = 1;  // 0: the end point on a line of its own
    std::uint8_t show_thickness = 0;
    std::uint8_t show_level = 0;
};

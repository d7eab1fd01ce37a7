#pragma once

#include <cstdint>

#include <pugixml.hpp>

// Page margins of layout printing. The percentages are the setting; the
// pixel margins follow from them and the printer's page before each print.
class t_print_margins {
public:
    // All eight values 5.
    void set_defaults() { *this = t_print_margins(); }

    // "top_percent", "left_percent", "bottom_percent", "right_percent",
    // "top", "left", "bottom", "right".
    void write_xml(pugi::xml_node element) const;
    // Side by side: with its percent element the side takes the percentage
    // from it and the pixel margin from the plain element when that is
    // there; without it, the plain element (where files of an earlier form
    // kept the percentage) gives the percentage and the pixel margin stays;
    // with neither, percentage 5 and pixel margin 10.
    void read_xml(pugi::xml_node element);

    std::int32_t top = 5;  // printer pixels
    std::int32_t bottom = 5;
    std::int32_t left = 5;
    std::int32_t right = 5;
    std::int32_t top_percent = 5;  // of the page height
    std::int32_t bottom_percent = 5;
    std::int32_t left_percent = 5;  // of the page width
    std::int32_t right_percent = 5;
};

void init_print_margins(t_print_margins& margins);

// The pixel margins from the percentages of a page of that size, truncated
// toward zero. The product is taken in 64 bits and each margin kept within 0
// and its page size, so a percentage read from a file cannot overflow.
void compute_print_margins_from_percent(t_print_margins& margins, std::int32_t page_width,
                                        std::int32_t page_height);

// Printing of layouts several to a page.
class t_print_options {
public:
    t_print_options()
    {
        init_print_margins(print_margins);
        set_defaults();
    }

    // Every value but the margins.
    void set_defaults();

    // "sheets_per_page_horizontal", "sheets_per_page_vertical",
    // "print_only_usable_part", "fill_wastes", "print_magnification", then
    // "print_margins".
    void write_xml(pugi::xml_node element) const;
    // A missing value gets its default; missing "print_margins" leaves the
    // margins as they were. Returns 1.
    int read_xml(pugi::xml_node element);

    std::int32_t sheets_per_page_horizontal = 1;
    std::int32_t sheets_per_page_vertical = 1;
    double print_magnification = 100.0;  // percent
    std::uint8_t print_only_usable_part = 0;
    std::uint8_t fill_wastes = 1;
    t_print_margins print_margins;
};

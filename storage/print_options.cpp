/*
 * Stores layout-printing options and their page margins as XML and turns margin percentages into
 * printer pixels. t_print_margins drives both writing and reading from the margin_sides table,
 * which pairs each side's element names with member pointers, so the two stay in the same order.
 * compute_print_margins_from_percent must run with the printer's page size before each print to
 * refresh the pixel margins. t_print_options nests the margins under "print_margins" and gives
 * every missing value a default.
 */
#include "storage/print_options.h"

#include <algorithm>

#include "core/base/xml_read_or_default.h"
#include "core/base/xml_value.h"

namespace {

// One side of the margins: its two element names and pointers to its percentage and pixel members.
struct t_margin_side {
    const char* percent_name;
    const char* plain_name;
    std::int32_t t_print_margins::*percent;
    std::int32_t t_print_margins::*pixels;
};

// The file's order of the sides.
constexpr t_margin_side margin_sides[] = {
    {"top_percent", "top", &t_print_margins::top_percent, &t_print_margins::top},
    {"left_percent", "left", &t_print_margins::left_percent, &t_print_margins::left},
    {"bottom_percent", "bottom", &t_print_margins::bottom_percent, &t_print_margins::bottom},
    {"right_percent", "right", &t_print_margins::right_percent, &t_print_margins::right},
};

std::int32_t margin_of_page(std::int32_t page_size, std::int32_t percent)
{
    // A negative page size acts as 0, so every margin becomes 0.
    const std::int64_t size = std::max<std::int64_t>(page_size, 0);
    const std::int64_t margin = size * percent / 100;
    // Example: width 2000 at 5 percent gives 100; 150 percent is clamped to 2000 and a negative
    // percent to 0.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(margin, 0, size));
}

} // namespace

void t_print_margins::write_xml(pugi::xml_node element) const
{
    // All four percentages are written first, then all four pixel margins.
    for (const t_margin_side& side : margin_sides)
        xml_append_int(element, side.percent_name, this->*side.percent);
    for (const t_margin_side& side : margin_sides)
        xml_append_int(element, side.plain_name, this->*side.pixels);
}

void t_print_margins::read_xml(pugi::xml_node element)
{
    for (const t_margin_side& side : margin_sides) {
        // With "top_percent" present, "top" holds pixels; in the earlier form "top" alone holds
        // the percentage.
        if (xml_read_int(element, side.percent_name, this->*side.percent)) {
            xml_read_int(element, side.plain_name, this->*side.pixels);
        } else if (!xml_read_int(element, side.plain_name, this->*side.percent)) {
            // Both defaults apply only when neither element gives a value.
            this->*side.percent = 5;
            this->*side.pixels = 10;
        }
    }
}

void init_print_margins(t_print_margins& margins)
{
    // Resets all eight margin values to 5 through set_defaults.
    margins.set_defaults();
}

void compute_print_margins_from_percent(t_print_margins& margins, std::int32_t page_width,
                                        std::int32_t page_height)
{
    // Left and right are taken from the width, top and bottom from the height.
    margins.left = margin_of_page(page_width, margins.left_percent);
    margins.right = margin_of_page(page_width, margins.right_percent);
    margins.top = margin_of_page(page_height, margins.top_percent);
    margins.bottom = margin_of_page(page_height, margins.bottom_percent);
}

void t_print_options::set_defaults()
{
    sheets_per_page_horizontal = 1;
    sheets_per_page_vertical = 1;
    print_magnification = 100.0;
    print_only_usable_part = 0;
    fill_wastes = 1;
}

void t_print_options::write_xml(pugi::xml_node element) const
{
    xml_append_int(element, "sheets_per_page_horizontal", sheets_per_page_horizontal);
    xml_append_int(element, "sheets_per_page_vertical", sheets_per_page_vertical);
    xml_append_int(element, "print_only_usable_part", print_only_usable_part);
    xml_append_int(element, "fill_wastes", fill_wastes);
    xml_append_double(element, "print_magnification", print_magnification);
    // The margins go into their own child element, after the plain values.
    print_margins.write_xml(element.append_child("print_margins"));
}

int t_print_options::read_xml(pugi::xml_node element)
{
    // Each value falls back to the same default as set_defaults when missing.
    xml_read_int_or<std::int32_t>(element, "sheets_per_page_horizontal", sheets_per_page_horizontal, 1);
    xml_read_int_or<std::int32_t>(element, "sheets_per_page_vertical", sheets_per_page_vertical, 1);
    xml_read_double_or(element, "print_magnification", print_magnification, 100.0);
    xml_read_flag_or<std::uint8_t>(element, "print_only_usable_part", print_only_usable_part, 0);
    xml_read_flag_or<std::uint8_t>(element, "fill_wastes", fill_wastes, 1);
    // Without the element the margins keep their current values, not the defaults.
    if (pugi::xml_node margins = element.child("print_margins"))
        print_margins.read_xml(margins);
    // Always 1; no missing or unreadable value causes failure.
    return 1;
}

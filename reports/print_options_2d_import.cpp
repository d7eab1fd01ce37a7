/*
 * Carries the 2D print options from the per-user registry store into the shown options and print
 * font. read_values opens the program key and copies each value that exists, one at a time.
 * import_print_options_2d stops that reading on the first exception. It then clamps the options
 * whether the reading finished, stopped or never found the key.
 */
#include "reports/print_options_2d_import.h"

#include <exception>

#include "platform/registry.h"
#include "reports/print_options_2d_rules.h"
#include "storage/project_files.h"

namespace {

void read_values(t_registry& registry, t_print_options& options, t_cad_font& print_font)
{
    // When the key is missing or cannot be opened, nothing is read and no key is left open; the
    // clamping below still runs.
    if (!registry.key_exists(program_registry_key) || !registry.open_key_read_only(program_registry_key))
        return;
    if (registry.value_exists("FillWastes"))
        options.fill_wastes = registry.read_bool("FillWastes") ? 1 : 0;
    if (registry.value_exists("SheetsPerPageHorizontal"))
        options.sheets_per_page_horizontal = registry.read_integer("SheetsPerPageHorizontal");
    if (registry.value_exists("SheetsPerPageVertical"))
        options.sheets_per_page_vertical = registry.read_integer("SheetsPerPageVertical");
    t_print_margins& m = options.print_margins;
    if (registry.value_exists("RightPrinterMargin"))
        m.right_percent = registry.read_integer("RightPrinterMargin");
    if (registry.value_exists("LeftPrinterMargin"))
        m.left_percent = registry.read_integer("LeftPrinterMargin");
    if (registry.value_exists("TopPrinterMargin"))
        m.top_percent = registry.read_integer("TopPrinterMargin");
    if (registry.value_exists("BottomPrinterMargin"))
        m.bottom_percent = registry.read_integer("BottomPrinterMargin");
    if (registry.value_exists("PrintFontSize"))
        print_font.size = registry.read_integer("PrintFontSize");
    // The stored string is taken as UTF-8 text for the font name.
    if (registry.value_exists("PrintFontName"))
        print_font.name.assign_utf8(registry.read_string("PrintFontName").c_str());
    if (registry.value_exists("PrintFontBold"))
        print_font.bold = registry.read_bool("PrintFontBold") ? 1 : 0;
    if (registry.value_exists("PrintFontItalic"))
        print_font.italic = registry.read_bool("PrintFontItalic") ? 1 : 0;
    if (registry.value_exists("PrintOnlyUsablePart"))
        options.print_only_usable_part = registry.read_bool("PrintOnlyUsablePart") ? 1 : 0;
    registry.close_key();
}

}  // namespace

void import_print_options_2d(t_registry& registry, t_print_options& options, t_cad_font& print_font)
{
    try {
        read_values(registry, options, print_font);
    } catch (const std::exception&) {
        // A value of another type ends the import; what was read stays.
    }
    // Clamping covers whatever the options hold, including values the settings file brought, but
    // only sheets per page and margins; the font values read are not checked here.
    clamp_print_options_2d(options);
}

/*
 * Holds the single app_settings object, reads and writes its interface file, and hands its column
 * layouts to the start-layout steps.
 */
#include "storage/app_settings.h"

#include "core/base/xml_file.h"
#include "core/job/catalogue_file.h"
#include "storage/grid_column_layouts.h"

t_app_settings app_settings;

void t_app_settings::save_import_column_order(const std::string& key_path) const
{
    ui_settings.columns.save_import_orders_to_registry(key_path);
}

bool t_app_settings::save_file(const std::string& path, bool write_1d, bool write_2d, bool write_any) const
{
    pugi::xml_document document;
    {
        // The neutral locale covers only building the document, where numbers are turned into
        // text; the scope ends before the file is written.
        t_neutral_locale_scope neutral;
        pugi::xml_node data = document.append_child("data");
        show_results.write_xml(data.append_child("interface_settings"));
        ui_settings.write_xml(data.append_child("interface_layout"), write_1d, write_2d, write_any);
    }
    return save_xml_file(document, path);
}

bool t_app_settings::load_file(const std::string& path)
{
    // Parsed as every other data file is: a cut-list text of one blank or a
    // lone line end is a value the user set, not indentation to drop.
    pugi::xml_document document;
    if (!document.load_file(path.c_str(), data_file_parse_options))
        return false;
    pugi::xml_node data = document.child("data");
    if (!data)
        return false;
    // From here on, numbers are read under the neutral locale, the same one save_file writes them
    // with.
    t_neutral_locale_scope neutral;
    if (pugi::xml_node settings = data.child("interface_settings"))
        show_results.read_xml(settings);
    if (pugi::xml_node layout = data.child("interface_layout"))
        ui_settings.read_xml(layout);
    return true;
}

// Each of these three passes app_settings.ui_settings.columns to the overload of the same name.
void init_grid_column_tables()
{
    init_grid_column_tables(app_settings.ui_settings.columns);
}

void set_default_grid_columns_visibility()
{
    set_default_grid_columns_visibility(app_settings.ui_settings.columns);
}

void enforce_fixed_columns_visibility()
{
    enforce_fixed_columns_visibility(app_settings.ui_settings.columns);
}

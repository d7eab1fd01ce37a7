/*
 * Holds the single project metadata record and its XML form, and resets the export selection
 * flags.
 */
#include "storage/extra_info.h"

t_extra_info extra_info;

void t_extra_info::write_xml(pugi::xml_node root) const
{
    // Each path is converted to UTF-8 because the node text takes a narrow string; program_version
    // is already UTF-8.
    root.append_child("demand_file_name").text().set(demand_file_name.text().to_utf8().c_str());
    root.append_child("program_version").text().set(program_version.c_str());
    root.append_child("working_dir").text().set(working_dir.text().to_utf8().c_str());
    root.append_child("settings_dir").text().set(settings_dir.text().to_utf8().c_str());
    creation_time.write_xml(root.append_child("creation_time"));
    root.append_child("comments").text().set(comments.to_utf8().c_str());
}

int t_extra_info::read_xml(pugi::xml_node root)
{
    // Only the comments come back; every other field keeps its current value.
    comments.assign_utf8(root.child("comments").text().get());
    return 1;
}

t_project_section_flags& clear_project_section_flags(t_project_section_flags& flags)
{
    flags = t_project_section_flags{};
    return flags;
}

/*
 * Writes a grid as a single-sheet spreadsheet XML workbook with a processing instruction that
 * marks it as a spreadsheet. It declares one bold style for header rows, then adds a row per
 * export row from for_each_export_row. Numbers are written typed as numbers and everything else as
 * strings. The result is whatever save_xml_file returns.
 */
#include "grids/xml_spreadsheet_export.h"

#include <pugixml.hpp>

#include "core/base/xml_file.h"
#include "ui/prof_grid_export_rows.h"

bool export_grid_to_xml_spreadsheet(const TProfGrid& grid, const QString& path)
{
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node program = document.append_child(pugi::node_pi);
    program.set_name("mso-application");
    program.set_value("progid=\"Excel.Sheet\"");

    pugi::xml_node workbook = document.append_child("Workbook");
    workbook.append_attribute("xmlns") = "urn:schemas-microsoft-com:office:spreadsheet";
    workbook.append_attribute("xmlns:ss") = "urn:schemas-microsoft-com:office:spreadsheet";
    pugi::xml_node styles = workbook.append_child("Styles");
    pugi::xml_node bold = styles.append_child("Style");
    bold.append_attribute("ss:ID") = "header";
    // The only style; header cells refer to it by the ID "header".
    bold.append_child("Font").append_attribute("ss:Bold") = "1";
    pugi::xml_node worksheet = workbook.append_child("Worksheet");
    worksheet.append_attribute("ss:Name") = "Sheet1";
    pugi::xml_node table = worksheet.append_child("Table");

    // The row index is not used, because rows are appended in the order given and the format
    // places them one after another.
    for_each_export_row(grid, [&](int, bool header, const std::vector<t_grid_export_field>& fields) {
        pugi::xml_node row = table.append_child("Row");
        for (const t_grid_export_field& field : fields) {
            // A cell is added even for an empty field, because cells take successive columns;
            // skipping one would shift every later value left. Header cells keep the bold style
            // even when empty.
            pugi::xml_node cell = row.append_child("Cell");
            if (header)
                cell.append_attribute("ss:StyleID") = "header";
            if (field.what == t_grid_export_field::kind::empty)
                continue;
            pugi::xml_node data = cell.append_child("Data");
            if (field.what == t_grid_export_field::kind::number) {
                data.append_attribute("ss:Type") = "Number";
                data.text().set(field.number);
            } else {
                data.append_attribute("ss:Type") = "String";
                // QString::toStdString yields UTF-8, matching the declared encoding.
                data.text().set(field.text.toStdString().c_str());
            }
        }
    });
    return save_xml_file(document, path.toStdString());
}

/*
 * Stores the three DXF export option sets as XML, one child element per field, with writing and
 * reading sharing one list of names per type. visit_stored selects that list by the class, with or
 * without const, and passes each name and field to a writer or reader functor. The functor's
 * overloads choose the XML form from the field's C++ type. read_options resets the options to
 * their defaults before reading, so a field keeps its default wherever the reader does not assign
 * it.
 */
#include "storage/dxf_export_options.h"

#include <concepts>
#include <type_traits>

#include "core/base/xml_value.h"

namespace {

// Writes or reads one stored value by its type: flags as integers read as
// 1 above 0, the unit as an integer, the text height as a decimal, layer
// names as texts.
struct t_writer {
    // A handle into the document, so copies of the functor all write to the same element.
    pugi::xml_node element;
    void operator()(const char* name, std::uint8_t flag) const { xml_append_int(element, name, flag); }
    void operator()(const char* name, std::int32_t value) const { xml_append_int(element, name, value); }
    void operator()(const char* name, double value) const { xml_append_double(element, name, value); }
    void operator()(const char* name, const my_w_string& text) const { xml_append_text(element, name, text); }
};

struct t_reader {
    // The reader takes references, so a stored field of any type other than these four fails to
    // compile.
    pugi::xml_node element;
    void operator()(const char* name, std::uint8_t& flag) const { xml_read_flag(element, name, flag); }
    void operator()(const char* name, std::int32_t& value) const { xml_read_int(element, name, value); }
    void operator()(const char* name, double& value) const { xml_read_double(element, name, value); }
    void operator()(const char* name, my_w_string& text) const { xml_read_text(element, name, text); }
};

// Each visit lists the stored values in the file's order.
template <typename Options, typename Visit>
void visit_stored(Options& o, Visit visit)
    requires std::same_as<std::remove_const_t<Options>, t_dxf_export_options_2d>
{
    visit("export_all_diagrams", o.export_all_diagrams);
    visit("export_all_diagrams_in_one_file", o.export_all_diagrams_in_one_file);
    visit("export_sheet_info", o.export_sheet_info);
    visit("export_sheet_contour", o.export_sheet_contour);
    visit("export_parts_size", o.export_parts_size);
    visit("export_parts_label", o.export_parts_label);
    visit("export_parts_contour", o.export_parts_contour);
    visit("export_parts_customer", o.export_parts_customer);
    visit("export_waste_contour", o.export_waste_contour);
    visit("export_waste_size", o.export_waste_size);
    visit("measurement_unit", o.measurement_unit);
    visit("font_height", o.font_height);
    visit("text_layer_name", o.text_layer_name);
    visit("sheet_layer_name", o.sheet_layer_name);
    visit("parts_layer_name", o.parts_layer_name);
    visit("cuts_layer_name", o.cuts_layer_name);
    visit("waste_layer_name", o.waste_layer_name);
}

// The names are the element names stored in files. Renaming one means that files written earlier
// no longer supply that value.
template <typename Options, typename Visit>
void visit_stored(Options& o, Visit visit)
    requires std::same_as<std::remove_const_t<Options>, t_dxf_export_options_any>
{
    visit("export_sheet_info", o.export_sheet_info);
    visit("export_sheet_contour", o.export_sheet_contour);
    visit("export_parts_contour", o.export_parts_contour);
    visit("measurement_unit", o.measurement_unit);
    visit("font_height", o.font_height);
    visit("text_layer_name", o.text_layer_name);
    visit("sheet_layer_name", o.sheet_layer_name);
    visit("parts_layer_name", o.parts_layer_name);
    visit("export_all_diagrams", o.export_all_diagrams);
    visit("export_all_diagrams_in_one_file", o.export_all_diagrams_in_one_file);
}

// The one-dimensional set lists bar values where the others list sheet values, and it has no cuts
// layer.
template <typename Options, typename Visit>
void visit_stored(Options& o, Visit visit)
    requires std::same_as<std::remove_const_t<Options>, t_dxf_export_options_1d>
{
    visit("export_bar_info", o.export_bar_info);
    visit("export_bar_contour", o.export_bar_contour);
    visit("export_parts_contour", o.export_parts_contour);
    visit("export_parts_size", o.export_parts_size);
    visit("export_parts_label", o.export_parts_label);
    visit("export_parts_customer", o.export_parts_customer);
    visit("export_waste_contour", o.export_waste_contour);
    visit("export_waste_size", o.export_waste_size);
    visit("measurement_unit", o.measurement_unit);
    visit("font_height", o.font_height);
    visit("text_layer_name", o.text_layer_name);
    visit("bar_layer_name", o.bar_layer_name);
    visit("parts_layer_name", o.parts_layer_name);
    visit("waste_layer_name", o.waste_layer_name);
}

template <typename Options>
void write_options(const Options& options, pugi::xml_node element)
{
    // Children are appended without clearing the element, so writing twice into one element
    // repeats every value.
    visit_stored(options, t_writer{element});
}

template <typename Options>
int read_options(Options& options, pugi::xml_node element)
{
    // Resetting first keeps values from an earlier read out of fields that this element does not
    // set.
    options.set_defaults();
    visit_stored(options, t_reader{element});
    // Returns 1 whatever the element holds.
    return 1;
}

} // namespace

// Each member forwards to the templates, which choose the field list by the class.
void t_dxf_export_options_2d::write_xml(pugi::xml_node element) const { write_options(*this, element); }
int t_dxf_export_options_2d::read_xml(pugi::xml_node element) { return read_options(*this, element); }
void t_dxf_export_options_any::write_xml(pugi::xml_node element) const { write_options(*this, element); }
int t_dxf_export_options_any::read_xml(pugi::xml_node element) { return read_options(*this, element); }
void t_dxf_export_options_1d::write_xml(pugi::xml_node element) const { write_options(*this, element); }
int t_dxf_export_options_1d::read_xml(pugi::xml_node element) { return read_options(*this, element); }

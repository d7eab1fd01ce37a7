/*
 * Writes and reads the project file, a "data" root whose sections hold the job (parts, stock,
 * parameters), materials, catalogues, settings, results and metadata. write_project_file takes a
 * t_project_sources of pointers and writes a section only for a non-null, non-empty source; the
 * save and export functions fill that struct from the cutting engine and the global catalogues.
 * read_project_file fills a t_project_targets whose read_ flags and pointers choose what is
 * loaded, after a dry run of the parts and stock readers so that a damaged file changes nothing.
 * The probe and failure-reason functions inspect a file without loading it.
 */
#include "storage/project_file.h"

#include <memory>

#include "core/job/bar_types_array.h"
#include "core/job/catalogue_file.h"
#include "core/job/edge_bands_fractional_array.h"
#include "core/job/extra_components_array.h"
#include "core/job/extra_components_of_parts_array.h"
#include "core/job/parts_fractional_or_true_shape_array.h"
#include "core/job/sheets_bars_fractional_array.h"
#include "core/job/stock_fractional_or_true_shape_array.h"
#include "core/job/technical_parameters_fractional.h"
#include "core/results/list_of_sheets_2d.h"
#include "core/results/solution_any.h"
#include "core/results/solution_fractional_1d.h"
#include "engine/cutting_engine.h"
#include "storage/app_settings.h"
#include "storage/extra_info.h"
#include "storage/materials_types.h"
#include "storage/products_catalogues.h"
#include "translations/ui_texts.h"

namespace {

// The kind that both lists take for their parts and items after loading.
constexpr uint8_t part_kind_rectangular = 2;

// A null list counts as empty.
template <typename List>
bool has_items(const List* list)
{
    return list && list->count() > 0;
}

template <typename Item, typename List>
void write_each(const List& list, pugi::xml_node parent, const char* name)
{
    // Walks the list's linked nodes from head, turning each node into its item with List::item.
    for (auto* node = list.head; node; node = node->next)
        List::item(node)->write_xml(parent.append_child(name));
}

// Reads every child called name into a new item appended to the list;
// false at the first item that fails (that item is dropped).
template <typename Item, typename List>
bool read_each(List& list, pugi::xml_node parent, const char* name)
{
    for (pugi::xml_node element : parent.children(name)) {
        // The unique_ptr frees an item that fails to read; release hands ownership to the list
        // only after success.
        auto item = std::make_unique<Item>();
        if (!item->read_xml(element))
            return false;
        list.append_owned(item.release());
    }
    return true;
}

// Whether every row of the parts and the stock that t asks for reads whole;
// read before any target is touched, so that a damaged file changes nothing.
bool job_rows_read_whole(pugi::xml_node root, const t_project_targets& t)
{
    // The rows are parsed into throwaway arrays, so the check alters no target.
    if (t.read_parts && t.parts)
        if (pugi::xml_node rows = root.child("parts"); rows && !t_parts_fractional_or_true_shape_array().read_xml(rows))
            return false;
    if (t.read_stock && t.stock)
        if (pugi::xml_node rows = root.child("stock"); rows && !t_stock_fractional_or_true_shape_array().read_xml(rows))
            return false;
    return true;
}

}  // namespace

bool write_project_file(const my_w_string& path, const t_project_sources& s)
{
    // A section appears only for a source that is given and holds items.
    pugi::xml_document document;
    {
        t_neutral_locale_scope neutral;
        pugi::xml_node root = document.append_child("data");
        // The "parts" element is also created when only the extras have items, and is then empty.
        if (has_items(s.parts) || has_items(s.extra_components_of_parts)) {
            pugi::xml_node parts = root.append_child("parts");
            if (has_items(s.parts))
                s.parts->write_xml(parts);
        }
        if (has_items(s.extra_components_of_parts))
            s.extra_components_of_parts->write_xml(root.append_child("extra_components_in_demand"));
        if (has_items(s.stock))
            s.stock->write_xml(root.append_child("stock"));
        if (has_items(s.material_types) || has_items(s.bar_types) || has_items(s.edge_bands) ||
            has_items(s.extra_components)) {
            pugi::xml_node materials = root.append_child("materials");
            if (has_items(s.material_types))
                s.material_types->write_xml(materials.append_child("rectangular"));
            if (has_items(s.bar_types))
                s.bar_types->write_xml(materials.append_child("linear"));
            if (has_items(s.edge_bands))
                s.edge_bands->write_xml(materials.append_child("edge_bands"));
            if (has_items(s.extra_components))
                s.extra_components->write_xml(materials.append_child("extra_components"));
        }
        if (has_items(s.products_simple))
            s.products_simple->write_xml(root.append_child("products"));
        if (has_items(s.products_complex))
            s.products_complex->write_xml(root.append_child("products_complex"));
        if (s.parameters)
            s.parameters->write_xml(root.append_child("technical_parameters"), true, true, false);
        if (s.display_settings)
            s.display_settings->write_xml(root.append_child("interface_settings"));
        if (s.layout_settings)
            s.layout_settings->write_xml(root.append_child("interface_layout"), true, true, false);
        // Result lists expose a count member rather than count().
        const bool with_2d = s.sheets_2d && s.sheets_2d->count > 0;
        const bool with_1d = s.bars_1d && s.bars_1d->count > 0;
        const bool with_any = s.sheets_free_shape && s.sheets_free_shape->count > 0;
        if (with_2d || with_1d || with_any) {
            pugi::xml_node results = root.append_child("results");
            if (with_2d)
                write_each<t_solution_fractional_2d>(*s.sheets_2d, results.append_child("rectangular"), "sheet");
            if (with_1d)
                write_each<t_solution_fractional_1d>(*s.bars_1d, results.append_child("linear"), "bar");
            if (with_any)
                write_each<t_solution_any>(*s.sheets_free_shape, results.append_child("true_shape"),
                                           "sheet_true_shape");
        }
        // The metadata writes its own elements straight into the root.
        if (s.metadata)
            s.metadata->write_xml(root);
    }
    return save_document(document, path);
}

bool read_project_file(const my_w_string& path, const t_project_targets& t, bool* shape_damaged)
{
    // Reset first, so early failures report no damage.
    if (shape_damaged)
        *shape_damaged = false;
    pugi::xml_document document;
    if (!load_document(document, path))
        return false;
    pugi::xml_node root = document.child("data");
    if (!root)
        return false;
    t_neutral_locale_scope neutral;
    // On damage no target has been cleared or read, so the caller's data is unchanged.
    if (!job_rows_read_whole(root, t)) {
        if (shape_damaged)
            *shape_damaged = true;
        return false;
    }

    // The extras of the parts load only together with the parts.
    if (t.read_parts) {
        if (t.parts) {
            t.parts->clear();
            if (pugi::xml_node parts = root.child("parts"))
                t.parts->read_xml(parts);
            // Kinds are converted even when the file has no parts section.
            t.parts->convert_kinds(part_kind_rectangular);
        }
        if (t.extra_components_of_parts) {
            t.extra_components_of_parts->clear();
            if (pugi::xml_node extra = root.child("extra_components_in_demand"))
                t.extra_components_of_parts->read_xml(extra);
        }
    }
    if (t.read_stock && t.stock) {
        t.stock->clear();
        if (pugi::xml_node stock = root.child("stock")) {
            t.stock->read_xml(stock);
            // Unlike the parts, the stock converts kinds only when its section exists.
            t.stock->convert_kinds(part_kind_rectangular);
        }
    }
    if (t.read_parameters && t.parameters)
        if (pugi::xml_node parameters = root.child("technical_parameters"))
            t.parameters->read_xml(parameters);
    if (t.read_display_settings && t.display_settings)
        if (pugi::xml_node settings = root.child("interface_settings"))
            t.display_settings->read_xml(settings);
    // The material lists are read into as they are; nothing is cleared here.
    if (pugi::xml_node materials = root.child("materials")) {
        if (pugi::xml_node e = materials.child("rectangular"); e && t.read_material_types && t.material_types)
            t.material_types->read_xml(e);
        if (pugi::xml_node e = materials.child("linear"); e && t.read_bar_types && t.bar_types)
            t.bar_types->read_xml(e);
        if (pugi::xml_node e = materials.child("edge_bands"); e && t.read_edge_bands && t.edge_bands)
            t.edge_bands->read_xml(e);
        if (pugi::xml_node e = materials.child("extra_components"); e && t.read_extra_components && t.extra_components)
            t.extra_components->read_xml(e);
    }
    // The catalogue is cleared even when the file has no "products" section.
    if (t.read_products_simple && t.products_simple) {
        t.products_simple->clear();
        if (pugi::xml_node products = root.child("products"))
            t.products_simple->read_xml(products);
    }
    if (t.read_products_complex && t.products_complex) {
        t.products_complex->clear();
        if (pugi::xml_node products = root.child("products_complex"))
            t.products_complex->read_xml(products);
    }
    // Each given result list is cleared whatever its read_ flag, so a list with a false flag ends
    // empty.
    if (t.sheets_2d)
        t.sheets_2d->clear();
    if (t.bars_1d)
        t.bars_1d->clear();
    if (t.sheets_free_shape)
        t.sheets_free_shape->clear();
    if (pugi::xml_node results = root.child("results")) {
        // The 2D and 1D readers report nothing back; a damaged item is
        // still dropped rather than kept half-read.
        if (t.read_sheets_2d && t.sheets_2d)
            read_each<t_solution_fractional_2d>(*t.sheets_2d, results.child("rectangular"), "sheet");
        // Items read before a failing one stay in the 2D and 1D lists.
        if (t.read_bars_1d && t.bars_1d)
            read_each<t_solution_fractional_1d>(*t.bars_1d, results.child("linear"), "bar");
        // The free-shape list, in contrast, is emptied when any item fails.
        if (t.read_sheets_free_shape && t.sheets_free_shape &&
            !read_each<t_solution_any>(*t.sheets_free_shape, results.child("true_shape"), "sheet_true_shape"))
            t.sheets_free_shape->clear();
    }
    // The metadata is read whenever its target is given; no flag gates it.
    if (t.metadata)
        t.metadata->read_xml(root);
    // True once the root is found and the rows check passes, whatever the later readers return.
    return true;
}

std::string project_file_failure_reason(const my_w_string& path)
{
    pugi::xml_document document;
    std::string failure;
    // load_document writes its failure text into failure.
    if (!load_document(document, path, &failure))
        return failure;
    if (!document.child("data"))
        return ui_texts.project_file_without_data_root;
    // An empty string means the file loads and has a "data" root.
    return std::string();
}

bool probe_project_file_sections(const my_w_string& path, t_project_file_sections& sections, my_w_string& comment)
{
    // Zeroed first, so every failure leaves all flags 0.
    sections = t_project_file_sections{};
    pugi::xml_document document;
    if (!load_document(document, path))
        return false;
    pugi::xml_node root = document.child("data");
    if (!root)
        return false;
    auto found = [](pugi::xml_node node) -> std::uint8_t { return node ? 1 : 0; };
    sections.parts = found(root.child("parts"));
    sections.stock = found(root.child("stock"));
    sections.technical_parameters = found(root.child("technical_parameters"));
    pugi::xml_node results = root.child("results");
    // A missing "results" is a null pugixml node, whose children are null too, so the three result
    // flags are then 0.
    sections.results = found(results);
    sections.results_rectangular = found(results.child("rectangular"));
    sections.results_linear = found(results.child("linear"));
    sections.results_true_shape = found(results.child("true_shape"));
    pugi::xml_node materials = root.child("materials");
    sections.materials_rectangular = found(materials.child("rectangular"));
    sections.materials_linear = found(materials.child("linear"));
    sections.materials_edge_bands = found(materials.child("edge_bands"));
    sections.materials_extra_components = found(materials.child("extra_components"));
    sections.products = found(root.child("products"));
    // A missing "comments" element gives an empty text, as pugixml returns "" for a null node's
    // text.
    comment.assign_utf8(root.child("comments").text().get());
    return true;
}

namespace {

// The job, the material types, the two catalogues of the engine, the
// results and the metadata.
t_project_sources whole_job_sources()
{
    // Requires cutting_engine to be set.
    const t_cutting_engine& engine = *cutting_engine;
    t_project_sources sources;
    sources.parts = &engine.parts;
    sources.extra_components_of_parts = &engine.extra_components_of_parts;
    sources.stock = &engine.stock;
    sources.parameters = &engine.parameters;
    sources.material_types = &materials_types;
    sources.edge_bands = &engine.edge_bands;
    sources.extra_components = &engine.extra_components;
    // The result lists are owned by smart pointers; a null one is skipped by the writer.
    sources.bars_1d = engine.bars_1d.get();
    sources.sheets_2d = engine.sheets_2d.get();
    sources.metadata = &extra_info;
    return sources;
}

}  // namespace

// The whole job plus the simple catalogue and the two display settings; the complex catalogue is
// not saved.
bool save_project_file(const my_w_string& path)
{
    t_project_sources sources = whole_job_sources();
    sources.products_simple = &products_simple;
    sources.display_settings = &app_settings.show_results;
    sources.layout_settings = &app_settings.ui_settings;
    return write_project_file(path, sources);
}

// The whole job without the catalogue or any settings.
bool export_whole_job_file(const my_w_string& path)
{
    return write_project_file(path, whole_job_sources());
}

bool export_project_selection(const my_w_string& path, const t_project_section_flags& flags)
{
    const t_cutting_engine& engine = *cutting_engine;
    t_project_sources sources;
    // Selecting the parts also exports their extra components.
    if (flags.parts_selected) {
        sources.parts = &engine.parts;
        sources.extra_components_of_parts = &engine.extra_components_of_parts;
    }
    if (flags.stock_selected)
        sources.stock = &engine.stock;
    if (flags.technical_parameters_selected)
        sources.parameters = &engine.parameters;
    if (flags.material_types_selected)
        sources.material_types = &materials_types;
    if (flags.edge_bands_selected)
        sources.edge_bands = &engine.edge_bands;
    if (flags.extra_components_selected)
        sources.extra_components = &engine.extra_components;
    // The simple catalogue is exported whatever the flags.
    sources.products_simple = &products_simple;
    // One flag covers both the 1D and the 2D results; the free-shape results are not exported.
    if (flags.results_selected) {
        sources.bars_1d = engine.bars_1d.get();
        sources.sheets_2d = engine.sheets_2d.get();
    }
    // The metadata is always included.
    sources.metadata = &extra_info;
    return write_project_file(path, sources);
}

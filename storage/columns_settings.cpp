/*
 * Reads and writes the column settings as XML and saves the import orders to the per-user
 * registry. visit_stored_sets is the one list of set elements: write_xml walks it and filters each
 * group against its three switches, while read_xml walks it and reads every child present, so a
 * set added to the list is both written and read. The two import orders are stored next to the
 * sets as a count element plus indexed elements; reading fills gaps with -1 and then clears
 * duplicate codes.
 */
#include "storage/columns_settings.h"

#include <cstddef>

#include "core/base/xml_value.h"
#include "platform/registry.h"
#include "storage/indexed_elements.h"

namespace {

// Sets in the always group are written whatever the switches; each other group follows one switch
// of write_xml.
enum class t_set_group { always, linear, rectangular, free_shape };

// Every set element of the file, in the order the writer puts them. The
// reader takes the same list, so that every set written is read back.
template <typename Settings, typename Visit>
void visit_stored_sets(Settings& s, Visit visit)
{
    // Members left out of this list (the import mappings, size_utilization,
    // statistics_index_column) are neither written nor read.
    visit(t_set_group::always, "parts", s.parts);
    visit(t_set_group::always, "stock", s.stock);
    visit(t_set_group::always, "import_parts_as_string", s.import_parts_as_string);
    visit(t_set_group::always, "import_stock_as_string", s.import_stock_as_string);

    visit(t_set_group::linear, "results_1d", s.results_1d);
    visit(t_set_group::linear, "import_bars", s.import_bars);
    visit(t_set_group::linear, "bars", s.bars);
    visit(t_set_group::linear, "utilized_parts_1d", s.utilized_parts_1d);
    visit(t_set_group::linear, "utilized_stock_1d", s.utilized_stock_1d);
    visit(t_set_group::linear, "waste_1d", s.waste_1d);
    visit(t_set_group::linear, "materials_stats_1d", s.materials_stats_1d);
    visit(t_set_group::linear, "final_stats_1d", s.final_stats_1d);
    visit(t_set_group::linear, "pieces_1d", s.pieces_1d);

    visit(t_set_group::rectangular, "utilized_parts_2d", s.utilized_parts_2d);
    visit(t_set_group::rectangular, "utilized_stock_2d", s.utilized_stock_2d);
    visit(t_set_group::rectangular, "waste_2d", s.waste_2d);
    visit(t_set_group::rectangular, "materials_stats_2d", s.materials_stats_2d);
    visit(t_set_group::rectangular, "summary_2d", s.summary_2d);
    visit(t_set_group::rectangular, "final_stats_2d", s.final_stats_2d);
    visit(t_set_group::rectangular, "pieces_2d", s.pieces_2d);
    visit(t_set_group::rectangular, "cuts_2d", s.cuts_2d);
    visit(t_set_group::rectangular, "cuts_relative_2d", s.cuts_relative_2d);
    visit(t_set_group::rectangular, "wastes_2d", s.wastes_2d);
    visit(t_set_group::rectangular, "import_sheet_bars", s.import_sheet_bars);
    visit(t_set_group::rectangular, "sheets_bars", s.sheets_bars);

    visit(t_set_group::free_shape, "utilized_parts_any", s.utilized_parts_any);
    visit(t_set_group::free_shape, "utilized_stock_any", s.utilized_stock_any);
    visit(t_set_group::free_shape, "materials_stats_any", s.materials_stats_any);
    visit(t_set_group::free_shape, "final_stats_any", s.final_stats_any);
    visit(t_set_group::free_shape, "pieces_any", s.pieces_any);

    visit(t_set_group::always, "edge_bands", s.edge_bands);
    visit(t_set_group::always, "extra_components", s.extra_components);
    visit(t_set_group::always, "extra_components_of_parts", s.extra_components_of_parts);
    visit(t_set_group::always, "products", s.products);
    visit(t_set_group::always, "product_parts", s.product_parts);
}

void write_order(pugi::xml_node element, const char* name, const std::vector<std::int32_t>& order)
{
    // The size goes in the base name plus "_count"; each entry goes in indexed_element_name(name,
    // i).
    const std::string count_name = std::string(name) + "_count";
    xml_append_int(element, count_name.c_str(), static_cast<long long>(order.size()));
    for (std::size_t i = 0; i < order.size(); ++i)
        xml_append_int(element, indexed_element_name(name, static_cast<int>(i)).c_str(), order[i]);
}

// An entry whose element is missing reads as -1, a column taken out.
void read_order(pugi::xml_node element, const char* name, std::vector<std::int32_t>& order)
{
    const std::string count_name = std::string(name) + "_count";
    // Filling with -1 first means an index whose element is absent keeps -1. The size comes from
    // indexed_element_count, not from how many entries are actually read.
    order.assign(static_cast<std::size_t>(indexed_element_count(element, count_name.c_str(), name)), -1);
    for (std::size_t i = 0; i < order.size(); ++i)
        xml_read_int(element, indexed_element_name(name, static_cast<int>(i)).c_str(), order[i]);
}

void remove_duplicates(std::vector<std::int32_t>& order)
{
    // Index 0 is never changed, and -1 entries are skipped so they never count as duplicates.
    // Example: [3, 5, 3, -1, 5] becomes [3, 5, -1, -1, -1]; an entry that has already been cleared
    // compares as -1 and no longer matches.
    for (std::size_t i = 1; i < order.size(); ++i) {
        if (order[i] == -1)
            continue;
        for (std::size_t j = 0; j < i; ++j)
            if (order[j] == order[i]) {
                order[i] = -1;
                break;
            }
    }
}

void write_order_to_registry(t_registry& registry, const char* name, const std::vector<std::int32_t>& order)
{
    // Uses the same names as write_order, but the count is narrowed to 32 bits.
    registry.write_integer(std::string(name) + "_count", static_cast<std::int32_t>(order.size()));
    for (std::size_t i = 0; i < order.size(); ++i)
        registry.write_integer(indexed_element_name(name, static_cast<int>(i)), order[i]);
}

}  // namespace

void t_columns_settings::write_xml(pugi::xml_node element, bool write_1d, bool write_2d, bool write_any) const
{
    visit_stored_sets(*this, [&](t_set_group group, const char* name, const auto& set) {
        const bool wanted = group == t_set_group::always || (group == t_set_group::linear && write_1d) ||
                            (group == t_set_group::rectangular && write_2d) ||
                            (group == t_set_group::free_shape && write_any);
        // Each set gets a new child named after it, and read_xml looks it up by that name.
        if (wanted)
            set.write_xml(element.append_child(name));
    });
    write_order(element, "import_parts_order", import_parts_order);
    write_order(element, "import_stock_order", import_stock_order);
}

void t_columns_settings::read_xml(pugi::xml_node element)
{
    visit_stored_sets(*this, [&](t_set_group, const char* name, auto& set) {
        // A missing child leaves that set as it was, so a file written with a switch off still
        // reads.
        if (pugi::xml_node child = element.child(name))
            set.read_xml(child);
    });
    read_order(element, "import_parts_order", import_parts_order);
    read_order(element, "import_stock_order", import_stock_order);
    // Runs only after both orders are read, so codes repeated in a file are cleared before
    // anything uses them.
    remove_duplicate_import_orders();
}

void t_columns_settings::remove_duplicate_import_orders()
{
    remove_duplicates(import_stock_order);
    remove_duplicates(import_parts_order);
}

void t_columns_settings::save_import_orders_to_registry(const std::string& key_path) const
{
    t_registry registry;
    // true asks for the key to be created when missing; if it still cannot be opened, nothing is
    // written.
    if (!registry.open_key(key_path, true))
        return;
    write_order_to_registry(registry, "import_parts_order", import_parts_order);
    write_order_to_registry(registry, "import_stock_order", import_stock_order);
    registry.close_key();
}

/*
 * Moves the main window's layout and display switches between a registry key and the program's
 * settings. load_window_state reads each value only when it is present, so a missing value keeps
 * its default, and it raises panel sizes to their minimums. save_window_state writes the values
 * back in a fixed order. The table switches_read ties each stored display switch to its control
 * and to one 2D or 1D display flag. display_options_to_switches and switches_to_display_options
 * copy between those flags, the column settings and the controls. A stored column option sets
 * several columns in several grids, while the controls and the save each use one column per
 * option.
 */
#include "app/window_state.h"

#include <algorithm>

#include "platform/registry.h"
#include "storage/app_settings.h"

namespace {

using flag = std::uint8_t;

// A value read when present: the setter runs with it.
template <typename Setter>
void read_bool(const t_registry& registry, const char* name, Setter set)
{
    // A missing value leaves the setter uncalled, so the target keeps what it had.
    if (registry.value_exists(name))
        set(registry.read_bool(name));
}

void read_int(const t_registry& registry, const char* name, int& target)
{
    // As with read_bool, a missing value leaves target unchanged.
    if (registry.value_exists(name))
        target = registry.read_integer(name);
}

// Sets the visible field of one column, picked by a pointer to member, to 1 or 0 in the given
// grid's column set.
template <typename Set>
void show(Set& set, column_entry Set::*entry, bool visible)
{
    (set.*entry).visible = visible ? 1 : 0;
}

void read_column_flags(const t_registry& registry, t_columns_settings& c)
{
    // DemandIndex touches only the parts grid's index column.
    read_bool(registry, "DemandIndex", [&](bool v) { show(c.parts, &t_parts_columns::index, v); });
    // One stored flag shows or hides all four edge-band columns in the parts grid and in both
    // utilized-parts grids.
    read_bool(registry, "EdgeBand", [&](bool v) {
        for (t_parts_columns* set : {&c.parts, &c.utilized_parts_2d, &c.utilized_parts_1d})
            for (auto side : {&t_parts_columns::edge_band_top, &t_parts_columns::edge_band_left,
                              &t_parts_columns::edge_band_bottom, &t_parts_columns::edge_band_right})
                show(*set, side, v);
    });
    // Grinding takes all four sides in the parts and 2D utilized grids, but only top and bottom in
    // the 1D utilized grid.
    read_bool(registry, "GrindingChecked", [&](bool v) {
        for (t_parts_columns* set : {&c.parts, &c.utilized_parts_2d})
            for (auto side : {&t_parts_columns::grinding_top, &t_parts_columns::grinding_left,
                              &t_parts_columns::grinding_bottom, &t_parts_columns::grinding_right})
                show(*set, side, v);
        show(c.utilized_parts_1d, &t_parts_columns::grinding_top, v);
        show(c.utilized_parts_1d, &t_parts_columns::grinding_bottom, v);
    });
    read_bool(registry, "CustomerNameChecked", [&](bool v) {
        for (t_parts_columns* set : {&c.parts, &c.utilized_parts_2d, &c.utilized_parts_1d})
            show(*set, &t_parts_columns::customer, v);
    });
    // Kept as it has always been read: rotation is hidden on the data page
    // but shown in the statistics when grain is on.
    read_bool(registry, "DemandGrainDirectionChecked", [&](bool v) {
        // For example, true shows grain everywhere listed, hides allow_rotation on the parts grid
        // and shows it in the 2D utilized grid; false does the reverse for rotation.
        show(c.parts, &t_parts_columns::grain, v);
        show(c.parts, &t_parts_columns::allow_rotation, !v);
        show(c.stock, &t_stock_columns::grain, v);
        show(c.utilized_parts_2d, &t_parts_columns::grain, v);
        show(c.utilized_parts_2d, &t_parts_columns::allow_rotation, v);
        show(c.utilized_stock_2d, &t_stock_columns::grain, v);
    });
    read_bool(registry, "InventoryIndex", [&](bool v) { show(c.stock, &t_stock_columns::index, v); });
    // Trim takes all four sides in the stock and 2D utilized stock grids, but only left and right
    // in the 1D one.
    read_bool(registry, "Trim", [&](bool v) {
        for (t_stock_columns* set : {&c.stock, &c.utilized_stock_2d})
            for (auto side : {&t_stock_columns::trim_top, &t_stock_columns::trim_left, &t_stock_columns::trim_bottom,
                              &t_stock_columns::trim_right})
                show(*set, side, v);
        show(c.utilized_stock_1d, &t_stock_columns::trim_left, v);
        show(c.utilized_stock_1d, &t_stock_columns::trim_right, v);
    });
    read_bool(registry, "InventoryPriority", [&](bool v) {
        for (t_stock_columns* set : {&c.stock, &c.utilized_stock_2d, &c.utilized_stock_1d})
            show(*set, &t_stock_columns::priority, v);
    });
    // Each of the five 1D result columns is stored under its own name; each sets only that column.
    const std::pair<const char*, column_entry t_results_1d_columns::*> results_1d[] = {
        {"results_1D_col_material", &t_results_1d_columns::material},
        {"results_1D_col_label", &t_results_1d_columns::label},
        {"results_1D_col_waste", &t_results_1d_columns::waste},
        {"results_1D_col_waste_percent", &t_results_1d_columns::waste_percent},
        {"results_1D_col_price", &t_results_1d_columns::price},
    };
    // In C++17 a lambda cannot capture a structured binding, so entry is copied through an
    // init-capture.
    for (const auto& [name, entry] : results_1d)
        read_bool(registry, name, [&, entry = entry](bool v) { show(c.results_1d, entry, v); });
}

// The display switches of the store with the setting each one sets, in the
// order they are read.
struct t_switch_value {
    // The value's name in the registry key.
    const char* name;
    // The control kept in t_window_switches.
    bool t_window_switches::*control;
    // Exactly one of info_2d and info_1d is non-null in each row; the code picks 2D whenever
    // info_2d is set.
    flag t_show_info_solution_2d::*info_2d;
    flag t_show_info_solution_1d::*info_1d;
};

// Read in this order. switch_named and both copy functions also walk this table; it has the same
// 21 names as switches_written.
const t_switch_value switches_read[] = {
    {"GroupSimilarLayouts", &t_window_switches::results_2D_GroupSimilarLayouts_mi,
     &t_show_info_solution_2d::group_similar_layout, nullptr},
    {"ShowCutIndex", &t_window_switches::results_2D_show_cut_index_mi, &t_show_info_solution_2d::show_cut_index,
     nullptr},
    {"show_material", &t_window_switches::results_2D_show_material_mi, &t_show_info_solution_2d::show_material_name,
     nullptr},
    {"show_label_sheet", &t_window_switches::results_2D_show_label_sheet_mi,
     &t_show_info_solution_2d::show_label_sheet, nullptr},
    {"show_utilization", &t_window_switches::results_2D_show_utilization_mi,
     &t_show_info_solution_2d::show_utilization, nullptr},
    {"show_utilization_percent", &t_window_switches::results_2D_show_utilization_percent_mi,
     &t_show_info_solution_2d::show_utilization_percent, nullptr},
    {"show_sheet_index", &t_window_switches::results_2D_show_sheet_index_mi,
     &t_show_info_solution_2d::show_sheet_index, nullptr},
    {"ShowPieceSizes2D", &t_window_switches::results_2D_show_piece_sizes_cb,
     &t_show_info_solution_2d::show_part_size_2d, nullptr},
    {"ShowWasteSizes2D", &t_window_switches::results_2D_ShowWasteSizes_mi,
     &t_show_info_solution_2d::show_waste_size_2d, nullptr},
    {"ShowPieceLabel2D", &t_window_switches::results_2D_show_piece_label_cb,
     &t_show_info_solution_2d::show_part_label_2d, nullptr},
    {"ShowWasteLabel", &t_window_switches::results_2D_ShowWasteLabel_mi,
     &t_show_info_solution_2d::show_waste_label_2d, nullptr},
    {"ShowCustomerName2D", &t_window_switches::results_2D_ShowCustomerName_mi,
     &t_show_info_solution_2d::show_customer_name_2d, nullptr},
    {"ShowEdgeBand", &t_window_switches::results_2D_ShowCant_mi, &t_show_info_solution_2d::show_edge_band, nullptr},
    // Stored the other way round: "full info" is the item unchecked.
    {"FullInfoToShow", &t_window_switches::results_2D_show_piece_index_only_mi,
     &t_show_info_solution_2d::show_piece_index, nullptr},
    {"ShowCutLength", &t_window_switches::results_2D_TotalCuttingLength_mi, &t_show_info_solution_2d::show_cut_length,
     nullptr},
    {"as_text", &t_window_switches::results_1D_pieces_as_text_cb, nullptr, &t_show_info_solution_1d::as_text},
    {"ShowCustomerName1D", &t_window_switches::results_1D_ShowCustomerName_mi, nullptr,
     &t_show_info_solution_1d::show_customer_name_1d},
    {"GroupIdenticalParts", &t_window_switches::results_1D_GroupIdentical_pieces_mi, nullptr,
     &t_show_info_solution_1d::group_identical_parts_1d},
    {"ShowPieceSizes1D", &t_window_switches::results_1D_show_piece_sizes_cb, nullptr,
     &t_show_info_solution_1d::show_part_size_1d},
    {"ShowWasteSizes1D", &t_window_switches::results_1D_ShowWasteSize_mi, nullptr,
     &t_show_info_solution_1d::show_waste_size_1d},
    {"ShowPieceLabel1D", &t_window_switches::results_1D_show_piece_label_cb, nullptr,
     &t_show_info_solution_1d::show_part_label_1d},
};

// The order they are written in.
const char* const switches_written[] = {
    "ShowCutIndex",     "ShowPieceSizes2D", "ShowWasteSizes2D",   "ShowPieceLabel2D",   "GroupSimilarLayouts",
    "ShowWasteLabel",   "ShowCustomerName2D", "ShowEdgeBand",     "FullInfoToShow",     "ShowCutLength",
    "show_material",    "show_label_sheet", "show_utilization",   "show_utilization_percent", "show_sheet_index",
    "ShowPieceSizes1D", "ShowPieceLabel1D", "ShowWasteSizes1D",   "GroupIdenticalParts", "ShowCustomerName1D",
    "as_text",
};

// A linear search by name. Every name in switches_written is in switches_read, so the search
// always finds a row; any new written name must be added to both tables, or the end iterator would
// be dereferenced.
const t_switch_value& switch_named(const char* name)
{
    return *std::find_if(std::begin(switches_read), std::end(switches_read),
                         [name](const t_switch_value& s) { return std::string(s.name) == name; });
}

// Only FullInfoToShow is stored inverted: on save a checked index-only control writes false, and
// on load a stored true clears show_piece_index.
bool is_inverted(const t_switch_value& value)
{
    return value.control == &t_window_switches::results_2D_show_piece_index_only_mi;
}

// The column-option values: name, then the control written from.
const std::pair<const char*, bool t_window_switches::*> column_options_written[] = {
    {"DemandIndex", &t_window_switches::parts_cols_index_cb},
    {"GrindingChecked", &t_window_switches::parts_cols_grinding_cb},
    {"EdgeBand", &t_window_switches::parts_cols_edgeband_cb},
    {"CustomerNameChecked", &t_window_switches::parts_cols_customer_cb},
    {"DemandGrainDirectionChecked", &t_window_switches::parts_cols_texture_cb},
    {"InventoryIndex", &t_window_switches::stock_col_index_cb},
    {"Trim", &t_window_switches::stock_col_trim_cb},
    {"InventoryPriority", &t_window_switches::stock_col_priority_cb},
    {"results_1D_col_material", &t_window_switches::results_1D_col_material_mi},
    {"results_1D_col_label", &t_window_switches::results_1D_col_label_mi},
    {"results_1D_col_waste", &t_window_switches::results_1D_col_waste_mi},
    {"results_1D_col_waste_percent", &t_window_switches::results_1D_col_waste_percent_mi},
    {"results_1D_col_price", &t_window_switches::results_1D_col_price_mi},
};

}  // namespace

// Eighteen prefixes, built on the first call and kept. Each width's value name is a prefix
// followed by the column's number, as the load and save below form them.
const std::vector<const char*>& width_family_prefixes()
{
    static const std::vector<const char*> prefixes = {
        "DemandGridWidth",           "InventoryColWidth",           "DemandUtilizationColsWidth1D",
        "InventoryUtilizationColsWidth1D", "ReusedWasteColsWidth1D", "GarbageWasteColsWidth1D",
        "MaterialStatistics1D",      "Miscel1D",                    "DemandUtilizationColsWidth2D",
        "InventoryUtilizationColsWidth2D", "ReusedWasteColsWidth2D", "GarbageWasteColsWidth2D",
        "MaterialStatistics2D",      "CutsColsWidth2D",             "Miscel2D",
        "EdgeBandColsWidth",         "ExtraWidth",                  "Graphic",
    };
    return prefixes;
}

bool load_window_state(const std::string& key, t_window_switches& switches, t_window_layout& layout,
                       t_app_settings& settings)
{
    t_registry registry;
    // A missing key is not a failure: the result is true, with everything left at its defaults.
    if (!registry.open_key_read_only(key))
        return true;
    // A registry error ends the load with false; values read before the error stay applied.
    try {
        read_bool(registry, "TwoPanels", [&](bool v) { switches.settings_2_panels_mi = v; });
        read_bool(registry, "VerticalMirror", [&](bool v) { switches.results_2D_mirror_b = v; });
        read_column_flags(registry, settings.ui_settings.columns);
        read_int(registry, "DemandPanelHeight", layout.demand_panel_height);
        read_int(registry, "StockPanelHeight", layout.stock_panel_height);
        // Clamped after reading, so a stored height, or a default, below parts_stock_min_size
        // rises to that minimum.
        layout.stock_panel_height = std::max(layout.stock_panel_height, layout.parts_stock_min_size);
        layout.demand_panel_height = std::max(layout.demand_panel_height, layout.parts_stock_min_size);

        for (t_width_family& family : layout.width_families) {
            // A family marked read_first_two_only reads at most its first two widths: with five
            // widths, prefix0 and prefix1 are read and the other three keep their defaults,
            // although the save writes all five.
            const int count = family.read_first_two_only ? std::min<int>(2, static_cast<int>(family.widths.size()))
                                                         : static_cast<int>(family.widths.size());
            for (int n = 0; n < count; ++n)
                read_int(registry, (family.prefix + std::to_string(n)).c_str(), family.widths[n]);
        }

        read_int(registry, "BasicDataWidth", layout.basic_data_width);
        layout.basic_data_width = std::max(layout.basic_data_width, layout.basic_min_size);
        // basic_results_width is not read here but is still raised to the minimum.
        layout.basic_results_width = std::max(layout.basic_results_width, layout.basic_min_size);

        t_settings_show_results& shown = settings.show_results;
        // The display switches are read into show_results, not into the controls; the controls get
        // them only through display_options_to_switches.
        for (const t_switch_value& value : switches_read)
            read_bool(registry, value.name, [&](bool v) {
                // Row by row the stored value is flipped for the inverted switch, then goes to
                // whichever flag the row names.
                const bool on = is_inverted(value) ? !v : v;
                if (value.info_2d)
                    shown.show_info_2d.*value.info_2d = on ? 1 : 0;
                else
                    shown.show_info_1d.*value.info_1d = on ? 1 : 0;
            });
    } catch (const t_registry_error&) {
        return false;
    }
    return true;
}

void save_window_state(const std::string& key, const t_window_switches& switches, const t_window_layout& layout,
                       const t_app_settings& settings)
{
    t_registry registry;
    // When the key cannot be opened, nothing is written and nothing is reported.
    if (!registry.open_key(key, true))
        return;
    registry.write_bool("VerticalMirror", switches.results_2D_mirror_b);
    // Language is written only when set; otherwise the stored value stays. It is not read back in
    // this file.
    if (settings.show_results.language[0] != '\0')
        registry.write_string("Language", settings.show_results.language);
    registry.write_bool("TwoPanels", switches.settings_2_panels_mi);
    // Column options are written from the controls, not from the column settings, one value per
    // option, although loading spreads each over several grids.
    for (const auto& [name, control] : column_options_written)
        registry.write_bool(name, switches.*control);
    registry.write_integer("DemandPanelHeight", layout.demand_panel_height);
    registry.write_integer("StockPanelHeight", layout.stock_panel_height);
    for (const t_width_family& family : layout.width_families)
        for (std::size_t n = 0; n < family.widths.size(); ++n)
            registry.write_integer(family.prefix + std::to_string(n), family.widths[n]);
    // Written but not read back by load_window_state.
    registry.write_integer("OpenInventoryFilterIndex", layout.open_inventory_filter_index);
    registry.write_integer("BasicDataWidth", layout.basic_data_width);
    // Written in switches_written order; each name is looked up for its control, and the inverted
    // one is flipped as on load.
    for (const char* name : switches_written) {
        const t_switch_value& value = switch_named(name);
        const bool on = switches.*value.control;
        registry.write_bool(name, is_inverted(value) ? !on : on);
    }
    registry.close_key();
}

void display_options_to_switches(t_app_settings& settings, t_window_switches& s)
{
    t_show_info_solution_2d& info_2d = settings.show_results.show_info_2d;
    const t_show_info_solution_1d& info_1d = settings.show_results.show_info_1d;
    // Index only cannot stand with any part text shown: show_piece_index 1 with show_part_size_2d
    // 1 becomes 0 in the settings themselves, before the controls are set.
    if (info_2d.show_piece_index &&
        (info_2d.show_part_size_2d || info_2d.show_part_label_2d || info_2d.show_customer_name_2d ||
         info_2d.show_edge_band || info_2d.show_custom_text_for_parts))
        info_2d.show_piece_index = 0;
    for (const t_switch_value& value : switches_read) {
        // The as_text control is skipped in both copy functions, so neither sets it from
        // show_info_1d.as_text nor copies it back.
        if (value.control == &t_window_switches::results_1D_pieces_as_text_cb)
            continue;
        // A non-zero flag checks the control. There is no inversion here: the index-only control
        // mirrors show_piece_index directly, and the inversion applies only to the stored value.
        s.*value.control = value.info_2d ? info_2d.*value.info_2d != 0 : info_1d.*value.info_1d != 0;
    }
    const t_columns_settings& c = settings.ui_settings.columns;
    // One column stands for each option: trim_top for trim, grinding_top for grinding,
    // edge_band_top for edge band, and the parts grid's grain for the grain option.
    s.stock_col_index_cb = c.stock.index.visible;
    s.stock_col_trim_cb = c.stock.trim_top.visible;
    s.stock_col_priority_cb = c.stock.priority.visible;
    s.parts_cols_index_cb = c.parts.index.visible;
    s.parts_cols_texture_cb = c.parts.grain.visible;
    s.parts_cols_grinding_cb = c.parts.grinding_top.visible;
    s.parts_cols_customer_cb = c.parts.customer.visible;
    s.parts_cols_edgeband_cb = c.parts.edge_band_top.visible;
    s.results_1D_col_material_mi = c.results_1d.material.visible;
    s.results_1D_col_label_mi = c.results_1d.label.visible;
    s.results_1D_col_waste_mi = c.results_1d.waste.visible;
    s.results_1D_col_waste_percent_mi = c.results_1d.waste_percent.visible;
    s.results_1D_col_price_mi = c.results_1d.price.visible;
}

void switches_to_display_options(const t_window_switches& s, t_app_settings& settings)
{
    t_show_info_solution_2d& info_2d = settings.show_results.show_info_2d;
    t_show_info_solution_1d& info_1d = settings.show_results.show_info_1d;
    for (const t_switch_value& value : switches_read) {
        if (value.control == &t_window_switches::results_1D_pieces_as_text_cb)
            continue;
        // Each control goes back as 1 or 0 into the flag its row names, 2D when info_2d is set.
        const flag on = s.*value.control ? 1 : 0;
        if (value.info_2d)
            info_2d.*value.info_2d = on;
        else
            info_1d.*value.info_1d = on;
    }
    t_columns_settings& c = settings.ui_settings.columns;
    // Only those representative columns are set: turning trim off hides the stock grid's trim_top
    // but leaves its other sides and the utilized grids as they were.
    c.stock.index.visible = s.stock_col_index_cb;
    c.stock.trim_top.visible = s.stock_col_trim_cb;
    c.stock.priority.visible = s.stock_col_priority_cb;
    c.parts.index.visible = s.parts_cols_index_cb;
    c.parts.grain.visible = s.parts_cols_texture_cb;
    c.parts.grinding_top.visible = s.parts_cols_grinding_cb;
    c.parts.customer.visible = s.parts_cols_customer_cb;
    c.parts.edge_band_top.visible = s.parts_cols_edgeband_cb;
    c.results_1d.material.visible = s.results_1D_col_material_mi;
    c.results_1d.label.visible = s.results_1D_col_label_mi;
    c.results_1d.waste.visible = s.results_1D_col_waste_mi;
    c.results_1d.waste_percent.visible = s.results_1D_col_waste_percent_mi;
    c.results_1d.price.visible = s.results_1D_col_price_mi;
}

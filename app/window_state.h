#pragma once
// The main window's state kept from one run to the next, as functions over
// plain values so that they are tested without the window. Qt-free.
//
// t_window_switches holds the states of the window's check boxes, menu
// items and buttons that are exchanged with the settings or kept in the
// store; the window copies its controls into it and back (the window's
// load_ui_state, save_ui_state, apply_display_options and
// store_display_options are that copying around these functions).
//
// The per-user store's key holds single values (booleans as integers 1 or
// 0, read as true when not 0) and one integer per absolute grid column for
// each width family: prefix + column number ("DemandGridWidth0", ...).
// A value of the wrong type stops the reading where it is: what was read
// before stays in effect, the rest keeps its earlier state.

#include <string>
#include <vector>

class t_app_settings;

struct t_window_switches {
    // Kept in the store alone.
    bool results_2D_mirror_b = false;  // down
    bool settings_2_panels_mi = false;
    // Column option boxes of the data page.
    bool parts_cols_index_cb = false;
    bool parts_cols_texture_cb = false;
    bool parts_cols_edgeband_cb = false;
    bool parts_cols_grinding_cb = false;
    bool parts_cols_customer_cb = false;
    bool stock_col_index_cb = false;
    bool stock_col_trim_cb = false;
    bool stock_col_priority_cb = false;
    // 2D results.
    bool results_2D_GroupSimilarLayouts_mi = false;
    bool results_2D_show_piece_sizes_cb = false;
    bool results_2D_show_piece_label_cb = false;
    bool results_2D_ShowCustomerName_mi = false;
    bool results_2D_ShowCant_mi = false;
    bool results_2D_show_piece_index_only_mi = false;
    bool results_2D_TotalCuttingLength_mi = false;
    bool results_2D_show_material_mi = false;
    bool results_2D_show_label_sheet_mi = false;
    bool results_2D_show_utilization_mi = false;
    bool results_2D_show_utilization_percent_mi = false;
    bool results_2D_show_sheet_index_mi = false;
    bool results_2D_ShowWasteSizes_mi = false;
    bool results_2D_ShowWasteLabel_mi = false;
    bool results_2D_show_cut_index_mi = false;
    // 1D results.
    bool results_1D_GroupIdentical_pieces_mi = false;
    bool results_1D_show_piece_sizes_cb = false;
    bool results_1D_show_piece_label_cb = false;
    bool results_1D_ShowWasteSize_mi = false;
    bool results_1D_ShowCustomerName_mi = false;
    bool results_1D_pieces_as_text_cb = false;
    bool results_1D_col_material_mi = false;
    bool results_1D_col_label_mi = false;
    bool results_1D_col_waste_mi = false;
    bool results_1D_col_waste_percent_mi = false;
    bool results_1D_col_price_mi = false;

    bool operator==(const t_window_switches&) const = default;
};

// The widths of one grid's absolute columns under a store prefix.
struct t_width_family {
    const char* prefix;
    std::vector<int> widths;
    // Only columns 0 and 1 are read back (they are all written).
    bool read_first_two_only = false;
};

// The layout values kept in the store.
struct t_window_layout {
    int demand_panel_height = 350;  // pParts
    int stock_panel_height = 0;     // pStock
    int basic_data_width = 450;     // pBasicData
    int basic_results_width = 0;    // pBasicResults, raised to the minimum
    int open_inventory_filter_index = 1;
    // Minimum sizes of the two splitters' panes.
    int parts_stock_min_size = 200;
    int basic_min_size = 200;
    // In the order they are written: the table of width families.
    std::vector<t_width_family> width_families;
};

// The prefixes of the width families, in the order they are written.
const std::vector<const char*>& width_family_prefixes();

// Reads the key: switches and layout get what it holds, the column flags
// and display switches of settings too. Nothing when the key is missing.
// Returns false when a value of the wrong type stopped the reading.
bool load_window_state(const std::string& key, t_window_switches& switches, t_window_layout& layout,
                       t_app_settings& settings);
// Writes every value, creating the key; nothing when it cannot be opened.
void save_window_state(const std::string& key, const t_window_switches& switches, const t_window_layout& layout,
                       const t_app_settings& settings);

// Settings into switches: the piece-index-only switch is dropped first
// when a part text is shown with it.
void display_options_to_switches(t_app_settings& settings, t_window_switches& switches);
// Switches into settings (not as_text, and not the column entries that
// only the store's reader fills).
void switches_to_display_options(const t_window_switches& switches, t_app_settings& settings);

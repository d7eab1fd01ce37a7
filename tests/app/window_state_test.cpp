/*
 * Tests save_window_state and load_window_state, which write and read window switches, a panel and
 * column-width layout, and display settings as named values under the program's registry key. The
 * fixture points KERFWISE_CONFIG_HOME at a scratch folder, so the registry's XML store file lives
 * there and is gone after each test. The tests cover the order of the stored names and a full
 * round trip. They also cover raising panel sizes to 200 on load, how many widths each family
 * reads, stopping at the first value of the wrong type, and a key that does not exist. The rest
 * cover the grain and piece-index rules, an empty language, and the exchange between switches and
 * display options.
 */
#include "app/window_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "../core/scratch_folder.h"
#include "../platform/scoped_env.h"
#include "platform/registry.h"
#include "storage/app_settings.h"
#include "storage/project_files.h"

namespace {

class WindowState : public ::testing::Test {
protected:
    // The folder is declared before the environment override, so the folder exists when the
    // override is set, and the override is undone before the folder is removed.
    scratch_folder folder;
    scoped_env store{"KERFWISE_CONFIG_HOME", folder.path().c_str()};
    t_app_settings settings;
    t_window_switches switches;
    t_window_layout layout;

    void SetUp() override
    {
        // Every width family gets three widths of 70, and its flag is set only when its prefix
        // starts with "Miscel"; such families read just two columns back.
        for (const char* prefix : width_family_prefixes())
            layout.width_families.push_back(
                {prefix, std::vector<int>(3, 70), std::string(prefix).rfind("Miscel", 0) == 0});
    }

    // The values of the program's key as the store file lists them.
    std::vector<std::string> stored_names() const
    {
        pugi::xml_document document;
        // A store file that fails to load is reported, and the lookup below then finds no values.
        EXPECT_TRUE(document.load_file(t_registry::store_file_path().c_str()));
        std::vector<std::string> names;
        // Only the value elements under the entry whose path attribute equals the program key are
        // read, in the order they appear in the file.
        for (pugi::xml_node value : document.child("registry").find_child_by_attribute("key", "path",
                                                                                       program_registry_key))
            names.push_back(value.attribute("name").value());
        return names;
    }

    // Opens the program key with creation allowed, runs the given writes, and closes it; a failed
    // open ends only this helper.
    static void write(const std::function<void(t_registry&)>& writes)
    {
        t_registry registry;
        ASSERT_TRUE(registry.open_key(program_registry_key, true));
        writes(registry);
        registry.close_key();
    }
};

TEST_F(WindowState, WritesEveryValueInItsOrder)
{
    // A language is set so that it is written; an empty one would keep the stored language
    // instead.
    settings.show_results.set_language("Deutsch");
    save_window_state(program_registry_key, switches, layout, settings);
    std::vector<std::string> expected = {"VerticalMirror",    "Language",          "TwoPanels",
                                         "DemandIndex",       "GrindingChecked",   "EdgeBand",
                                         "CustomerNameChecked", "DemandGrainDirectionChecked", "InventoryIndex",
                                         "Trim",              "InventoryPriority", "results_1D_col_material",
                                         "results_1D_col_label", "results_1D_col_waste", "results_1D_col_waste_percent",
                                         "results_1D_col_price", "DemandPanelHeight", "StockPanelHeight"};
    // Each prefix is followed by three names, 0 to 2, one for each width set in SetUp, so the 18
    // prefixes add 54 names.
    for (const char* prefix : width_family_prefixes())
        for (int n = 0; n < 3; ++n)
            expected.push_back(prefix + std::to_string(n));
    for (const char* name :
         {"OpenInventoryFilterIndex", "BasicDataWidth", "ShowCutIndex", "ShowPieceSizes2D", "ShowWasteSizes2D",
          "ShowPieceLabel2D", "GroupSimilarLayouts", "ShowWasteLabel", "ShowCustomerName2D", "ShowEdgeBand",
          "FullInfoToShow", "ShowCutLength", "show_material", "show_label_sheet", "show_utilization",
          "show_utilization_percent", "show_sheet_index", "ShowPieceSizes1D", "ShowPieceLabel1D", "ShowWasteSizes1D",
          "GroupIdenticalParts", "ShowCustomerName1D", "as_text"})
        expected.push_back(name);
    EXPECT_EQ(stored_names(), expected);
    EXPECT_EQ(width_family_prefixes().size(), 18u);
}

TEST_F(WindowState, RoundTripThroughTheStore)
{
    switches.results_2D_mirror_b = true;
    switches.settings_2_panels_mi = true;
    switches.parts_cols_index_cb = true;
    switches.stock_col_trim_cb = true;
    switches.results_1D_col_price_mi = true;
    switches.results_2D_show_cut_index_mi = true;
    switches.results_1D_pieces_as_text_cb = true;
    layout.demand_panel_height = 420;
    layout.stock_panel_height = 310;
    layout.basic_data_width = 512;
    layout.width_families[0].widths = {11, 12, 13};
    save_window_state(program_registry_key, switches, layout, settings);

    t_app_settings read_settings;
    // Read-side visibilities start at 0, so every 1 seen below must come from the load.
    read_settings.ui_settings.columns.parts.index.visible = 0;
    read_settings.ui_settings.columns.stock.trim_left.visible = 0;
    read_settings.ui_settings.columns.utilized_stock_1d.trim_right.visible = 0;
    read_settings.ui_settings.columns.utilized_stock_1d.trim_top.visible = 0;
    t_window_switches read_switches;
    t_window_layout read_layout;
    // This family holds four widths while three were stored, so the first three are overwritten
    // and the fourth keeps 70.
    read_layout.width_families = {{"DemandGridWidth", {70, 70, 70, 70}}};
    EXPECT_TRUE(load_window_state(program_registry_key, read_switches, read_layout, read_settings));
    EXPECT_TRUE(read_switches.results_2D_mirror_b);
    EXPECT_TRUE(read_switches.settings_2_panels_mi);
    // The column boxes reach the settings, not the switches.
    EXPECT_FALSE(read_switches.parts_cols_index_cb);
    const t_columns_settings& c = read_settings.ui_settings.columns;
    EXPECT_EQ(c.parts.index.visible, 1);
    EXPECT_EQ(c.stock.trim_left.visible, 1);
    EXPECT_EQ(c.utilized_stock_1d.trim_right.visible, 1);
    // With the trim switch set, left trim on stock and right trim on the utilized 1D stock become
    // visible, but top trim on that grid does not.
    EXPECT_EQ(c.utilized_stock_1d.trim_top.visible, 0);  // not one of the 1D trims
    EXPECT_EQ(c.results_1d.price.visible, 1);
    // Only the price column item was set, so the label column stays hidden.
    EXPECT_EQ(c.results_1d.label.visible, 0);
    EXPECT_EQ(read_settings.show_results.show_info_2d.show_cut_index, 1);
    EXPECT_EQ(read_settings.show_results.show_info_1d.as_text, 1);
    EXPECT_EQ(read_layout.demand_panel_height, 420);
    EXPECT_EQ(read_layout.stock_panel_height, 310);
    EXPECT_EQ(read_layout.basic_data_width, 512);
    // A column the grid gained keeps its width.
    EXPECT_EQ(read_layout.width_families[0].widths, (std::vector<int>{11, 12, 13, 70}));
}

TEST_F(WindowState, PanelsAreRaisedToTheSplittersMinimum)
{
    // The stored sizes are below 200, so all three are raised to 200 on load; for example, 199
    // becomes 200.
    write([](t_registry& r) {
        r.write_integer("StockPanelHeight", 50);
        r.write_integer("DemandPanelHeight", 199);
        r.write_integer("BasicDataWidth", 10);
    });
    // This width is never stored, yet it is raised too, so the raising applies to the whole layout
    // after reading.
    layout.basic_results_width = 20;
    EXPECT_TRUE(load_window_state(program_registry_key, switches, layout, settings));
    EXPECT_EQ(layout.stock_panel_height, 200);
    EXPECT_EQ(layout.demand_panel_height, 200);
    EXPECT_EQ(layout.basic_data_width, 200);
    EXPECT_EQ(layout.basic_results_width, 200);
}

TEST_F(WindowState, MiscellaneousGridsReadTwoColumnsAndExtraValuesAreIgnored)
{
    write([](t_registry& r) {
        for (int n = 0; n < 5; ++n) {
            r.write_integer("Miscel1D" + std::to_string(n), 100 + n);
            r.write_integer("Graphic" + std::to_string(n), 200 + n);
        }
    });
    // Values are read only for as many widths as each family holds. The flagged family stops after
    // two, so its third width keeps 1, and the extra values 102 to 104 and 202 to 204 are ignored.
    layout.width_families = {{"Miscel1D", {1, 1, 1}, true}, {"Graphic", {1, 1}}};
    EXPECT_TRUE(load_window_state(program_registry_key, switches, layout, settings));
    EXPECT_EQ(layout.width_families[0].widths, (std::vector<int>{100, 101, 1}));
    EXPECT_EQ(layout.width_families[1].widths, (std::vector<int>{200, 201}));
}

TEST_F(WindowState, WrongTypeStopsTheReadingWithTheEarlierValuesKept)
{
    // TwoPanels and VerticalMirror come before DemandIndex in the stored order, so they are read.
    // DemandIndex holds a string where a bool is expected, so reading stops and returns false, and
    // later values such as StockPanelHeight and ShowCutIndex stay at 0.
    write([](t_registry& r) {
        r.write_bool("TwoPanels", true);
        r.write_bool("VerticalMirror", true);
        r.write_string("DemandIndex", "yes");
        r.write_integer("StockPanelHeight", 333);
        r.write_bool("ShowCutIndex", true);
    });
    EXPECT_FALSE(load_window_state(program_registry_key, switches, layout, settings));
    EXPECT_TRUE(switches.settings_2_panels_mi);
    EXPECT_TRUE(switches.results_2D_mirror_b);
    EXPECT_EQ(layout.stock_panel_height, 0);
    EXPECT_EQ(settings.show_results.show_info_2d.show_cut_index, 0);
}

TEST_F(WindowState, NoKeyReadsNothing)
{
    // With no key, loading still succeeds but changes nothing, and it skips the raise to 200 as
    // well.
    layout.demand_panel_height = 350;
    EXPECT_TRUE(load_window_state(program_registry_key, switches, layout, settings));
    EXPECT_EQ(layout.demand_panel_height, 350);
    EXPECT_EQ(layout.stock_panel_height, 0);  // not even raised
}

TEST_F(WindowState, GrainOptionHidesRotationOnTheDataPageOnly)
{
    // The grain option shows the grain column on the parts, stock and utilized 2D stock grids, and
    // hides rotation only on the parts grid.
    write([](t_registry& r) { r.write_bool("DemandGrainDirectionChecked", true); });
    EXPECT_TRUE(load_window_state(program_registry_key, switches, layout, settings));
    const t_columns_settings& c = settings.ui_settings.columns;
    EXPECT_EQ(c.parts.grain.visible, 1);
    EXPECT_EQ(c.parts.allow_rotation.visible, 0);
    EXPECT_EQ(c.utilized_parts_2d.allow_rotation.visible, 1);
    EXPECT_EQ(c.stock.grain.visible, 1);
    EXPECT_EQ(c.utilized_stock_2d.grain.visible, 1);
}

TEST_F(WindowState, PieceIndexOnlyIsStoredInverted)
{
    switches.results_2D_show_piece_index_only_mi = true;
    save_window_state(program_registry_key, switches, layout, settings);
    {
        t_registry registry;
        ASSERT_TRUE(registry.open_key_read_only(program_registry_key));
        // A checked piece-index-only item is stored as FullInfoToShow 0.
        EXPECT_EQ(registry.read_integer("FullInfoToShow"), 0);
    }
    // With no part text shown the item comes back checked.
    t_show_info_solution_2d& info = settings.show_results.show_info_2d;
    // With every part text turned off, loading the inverted value sets show_piece_index back to 1.
    info.show_part_size_2d = info.show_part_label_2d = info.show_customer_name_2d = info.show_edge_band = 0;
    info.show_custom_text_for_parts = 0;
    EXPECT_TRUE(load_window_state(program_registry_key, switches, layout, settings));
    EXPECT_EQ(info.show_piece_index, 1);
    t_window_switches shown;
    display_options_to_switches(settings, shown);
    EXPECT_TRUE(shown.results_2D_show_piece_index_only_mi);
    // Shown with piece sizes, it is dropped.
    info.show_part_size_2d = 1;
    // This call also writes to the settings: with piece sizes shown, it clears both the switch and
    // show_piece_index.
    display_options_to_switches(settings, shown);
    EXPECT_FALSE(shown.results_2D_show_piece_index_only_mi);
    EXPECT_EQ(info.show_piece_index, 0);
}

TEST_F(WindowState, EmptyLanguageKeepsTheStoredOne)
{
    // An empty language in the settings leaves the stored one unchanged.
    write([](t_registry& r) { r.write_string("Language", "Română"); });
    settings.show_results.set_language("");
    save_window_state(program_registry_key, switches, layout, settings);
    t_registry registry;
    ASSERT_TRUE(registry.open_key_read_only(program_registry_key));
    EXPECT_EQ(registry.read_string("Language"), "Română");
}

TEST_F(WindowState, DisplayOptionsExchange)
{
    t_window_switches from;
    from.results_2D_ShowWasteLabel_mi = true;
    from.results_1D_ShowCustomerName_mi = true;
    from.parts_cols_customer_cb = true;
    from.stock_col_priority_cb = true;
    from.results_1D_col_waste_mi = true;
    from.results_1D_pieces_as_text_cb = true;
    settings.show_results.show_info_1d.as_text = 0;
    // Each set switch becomes a 1 in the display options and each clear one a 0, so the unset
    // part-size item gives 0; the pieces-as-text box is not carried over.
    switches_to_display_options(from, settings);
    EXPECT_EQ(settings.show_results.show_info_2d.show_waste_label_2d, 1);
    EXPECT_EQ(settings.show_results.show_info_2d.show_part_size_2d, 0);
    EXPECT_EQ(settings.show_results.show_info_1d.show_customer_name_1d, 1);
    EXPECT_EQ(settings.show_results.show_info_1d.as_text, 0);  // not exchanged
    EXPECT_EQ(settings.ui_settings.columns.parts.customer.visible, 1);
    EXPECT_EQ(settings.ui_settings.columns.parts.index.visible, 0);
    t_window_switches back;
    back.results_1D_pieces_as_text_cb = true;
    // The reverse exchange leaves pieces-as-text untouched; once that one switch is copied by
    // hand, every other switch must match the originals.
    display_options_to_switches(settings, back);
    EXPECT_TRUE(back.results_1D_pieces_as_text_cb);  // left alone
    back.results_1D_pieces_as_text_cb = from.results_1D_pieces_as_text_cb;
    EXPECT_TRUE(back == from);
}

}  // namespace

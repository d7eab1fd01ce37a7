/*
 * Checks that the main window carries its layout between runs through the program's registry key.
 * Values set on one window are written when it closes and read back when a new window is shown.
 * Stored values below a panel's minimum, or of the wrong type, are handled while reading. The
 * fixture adds helpers that write to and read from that key directly, around the window the tests
 * build.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QToolButton>

#include "main_window_fixture.h"
#include "platform/registry.h"
#include "ui/menu_item.h"
#include "ui/panel.h"
#include "ui/prof_grid.h"
#include "ui/silent_setters.h"

namespace {

class main_window_state : public main_window_fixture {
protected:
    // Opens the program key, creating it if absent, runs the given writes, then closes it. A
    // failed open ends the test before any write runs.
    static void write(const std::function<void(t_registry&)>& writes)
    {
        t_registry registry;
        ASSERT_TRUE(registry.open_key(program_registry_key, true));
        writes(registry);
        registry.close_key();
    }

    // Reads one integer from the key opened read-only. It uses EXPECT rather than ASSERT because
    // gtest's ASSERT macros work only in functions returning void.
    static std::int32_t stored(const char* name)
    {
        t_registry registry;
        EXPECT_TRUE(registry.open_key_read_only(program_registry_key));
        return registry.read_integer(name);
    }
};

TEST_F(main_window_state, written_on_close_and_restored_on_show)
{
    Tf_main_window& w = window();
    w.sgParts->set_column_width(2, 123);
    w.pgMiscel1D->set_column_width(0, 77);
    set_menu_item_checked_silently(w.results_2D_show_cut_index_mi, true);
    set_checkbox_silently(w.parts_cols_customer_cb, true);
    w.results_2D_mirror_b->setChecked(true);
    // Close must succeed, and closing is what writes the values. Grid widths are stored per column
    // under a name ending in the column index, so width 123 in column 2 of sgParts becomes
    // DemandGridWidth2 = 123, and each ticked item or button becomes 1.
    ASSERT_TRUE(w.Close());
    EXPECT_EQ(stored("DemandGridWidth2"), 123);
    EXPECT_EQ(stored("Miscel1D0"), 77);
    EXPECT_EQ(stored("ShowCutIndex"), 1);
    EXPECT_EQ(stored("CustomerNameChecked"), 1);
    EXPECT_EQ(stored("VerticalMirror"), 1);

    // The restore comes from the store, not from what the settings kept.
    app_settings.show_results.set_defaults();
    // With the customer column hidden in the settings, only the stored 1 can tick the box on the
    // new window.
    app_settings.ui_settings.columns.parts.customer.visible = 0;
    Tf_main_window again;
    again.show();
    EXPECT_EQ(again.sgParts->column(2).width, 123);
    EXPECT_EQ(again.pgMiscel1D->column(0).width, 77);
    EXPECT_TRUE(again.results_2D_show_cut_index_mi->isChecked());
    EXPECT_TRUE(again.parts_cols_customer_cb->isChecked());
    EXPECT_TRUE(again.results_2D_mirror_b->isChecked());
}

TEST_F(main_window_state, panels_keep_their_minimum_and_a_wrong_type_stops_the_reading)
{
    write([](t_registry& r) {
        // Both sizes are below the panel minimum, and the test expects each splitter's first pane
        // to start at 200 instead.
        r.write_integer("DemandPanelHeight", 50);
        r.write_integer("BasicDataWidth", 10);
        r.write_bool("GroupSimilarLayouts", false);
        // ShowCutIndex is written as a string where an integer is read, so reading stops at this
        // value and the true written after it never lands.
        r.write_string("ShowCutIndex", "on");
        r.write_bool("ShowCutLength", true);
    });
    Tf_main_window& w = window();
    EXPECT_EQ(w.spt_parts_stock->sizes().value(0), 200);
    EXPECT_EQ(w.pBasicSplitter->sizes().value(0), 200);
    // GroupSimilarLayouts is read before the value of the wrong type, so its false is applied.
    EXPECT_FALSE(w.results_2D_GroupSimilarLayouts_mi->isChecked());
    // Read after the wrong value: not reached.
    EXPECT_FALSE(w.results_2D_TotalCuttingLength_mi->isChecked());
}

}  // namespace

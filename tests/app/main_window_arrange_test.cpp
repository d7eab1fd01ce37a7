// The main window's hand editing: a sheet of the engine's results shown in
// the sheet tabs, edited through the pop-up commands.

#include <QMenu>
#include <QTabBar>

#include "ui/image_control.h"
#include "app/main_window.h"
#include "arrange/demand_piece_info_window.h"
#include "arrange/manual_arrange_2d.h"
#include "arrange/piece_2d_properties_window.h"
#include "arrange/sheet_mouse_editing.h"
#include "grids/parts_grid_operations.h"
#include "main_window_fixture.h"
#include "ui/menu_item.h"
#include "ui/page_control.h"
#include "ui/prof_grid.h"
#include "../arrange/sheet_fixtures.h"

namespace {

// Cutter thickness 4, one stock item, and two Oak parts with quantity 1: a door of 400 by 500 and
// a shelf of 300 by 200. The shown sheet is the two-piece fixture sheet, loaded into the arranger.
class main_window_arrange : public main_window_fixture {
protected:
    main_window_arrange()
    {
        Tf_main_window& w = window();
        engine_.parameters.rectangular.cutter_thickness = fd(4);
        engine_.parameters.rectangular.which_optimization_engine = 0;
        engine_.parameters.rectangular.trim_everything_from_beginning = 0;
        engine_.stock.items.resize(1);
        for (const auto& [length, width, label] : {std::tuple{400.0, 500.0, "door"}, {300.0, 200.0, "shelf"}}) {
            t_part_fractional_or_true_shape part;
            part.length = fd(length);
            part.width = fd(width);
            part.label = my_w_string(label);
            part.material = my_w_string(u"Oak");
            // Each id equals the part's index in engine_.parts.
            part.id = engine_.parts.count();
            engine_.parts.append_part(part, 1);
        }
        parts_array_to_grid(*w.sgParts, engine_.parts, app_settings.ui_settings.columns.parts);
        engine_.sheets_2d->append_owned(new t_solution_fractional_2d(two_piece_sheet()));
        w.tc_sheets->addTab("1");
        w.tc_sheets->setCurrentIndex(0);
        w.sheet_view.sheet_scale = 0.5;
        // As after a run: the results on screen are the run's own.
        w.results_from_file = false;
        w.layout_multiplier = 1.0;
        w.load_sheet_into_arranger(w.shown_sheet());
    }
    // Deletes the windows the editing commands may leave behind and clears their globals, so the
    // next test does not start with them.
    ~main_window_arrange() override
    {
        delete f_PiesaComanda_window;
        f_PiesaComanda_window = nullptr;
        delete f_piece_2d_properties_window;
        f_piece_2d_properties_window = nullptr;
    }

    t_solution_fractional_2d& sheet() { return *window().shown_sheet(); }
    t_sheet_mouse_editing& editor() { return *window().sheet_editor(); }
};

TEST_F(main_window_arrange, a_right_press_on_a_waste_opens_the_menu_with_label_and_insert)
{
    Tf_main_window& w = window();
    // The point (450, 50) lies on a waste, so only the waste commands are enabled.
    editor().on_sheet_mouse_down(Qt::RightButton, 450, 50);
    EXPECT_TRUE(w.pm_layout->isVisible());
    EXPECT_TRUE(w.WasteLabel_mi->isEnabled());
    EXPECT_TRUE(w.insert_piece_mi->isEnabled());
    EXPECT_FALSE(w.delete_piece_mi->isEnabled());
    EXPECT_FALSE(w.remove_cut_mi->isEnabled());
    w.pm_layout->hide();

    // Results read from a project file offer no editing.
    w.results_from_file = true;
    editor().on_sheet_mouse_down(Qt::RightButton, 450, 50);
    EXPECT_FALSE(w.pm_layout->isVisible());
}

TEST_F(main_window_arrange, the_waste_label_command_keeps_a_label_for_a_blank_answer)
{
    Tf_main_window& w = window();
    editor().popup_waste = 1;
    // The answer is trimmed to "offcut". An answer of blanks leaves the earlier label, and the
    // menu item ends disabled.
    dialogs_.expect_input(true, "  offcut  ");
    w.WasteLabel_miClick();
    EXPECT_EQ(utf8(sheet().wastes[1].label), "offcut");
    dialogs_.expect_input(true, "   ");
    w.WasteLabel_miClick();
    EXPECT_EQ(utf8(sheet().wastes[1].label), "offcut");
    EXPECT_FALSE(w.WasteLabel_mi->isEnabled());
    ASSERT_EQ(dialogs_.records().size(), 2u);
    EXPECT_EQ(dialogs_.records()[0].caption, "Label");
    EXPECT_EQ(dialogs_.records()[0].text, "Input the label");
}

TEST_F(main_window_arrange, insert_piece_adds_a_part_and_places_it)
{
    Tf_main_window& w = window();
    // The new part's quantity is the sheet's quantity, 3, so it covers every copy of the sheet.
    sheet().quantity = 3;
    editor().popup_waste = 0;
    dialogs_.expect_modal(mrOk, [](TForm& form) {
        auto& d = static_cast<Tf_PiesaComanda_window&>(form);
        d.eLungime->setText("250");
        d.eLatime->setText("150");
        d.e_label->setText("new");
    });
    w.insert_piece_miClick();
    ASSERT_EQ(engine_.parts.count(), 3);
    EXPECT_EQ(engine_.parts[2].quantity, 3);
    EXPECT_EQ(w.sgParts->RowCount() - w.sgParts->FixedRows(), 3);
    ASSERT_EQ(sheet().num_pieces(), 3);
    EXPECT_EQ(utf8(sheet().pieces[2].label), "new");
    EXPECT_TRUE(w.parts_modified);
    // After the command, popup_waste is reset to -1 and the arrange model holds all three pieces.
    EXPECT_EQ(editor().popup_waste, -1);
    EXPECT_EQ(w.arrange_model().layout()->piece_count, 3);
}

TEST_F(main_window_arrange, insert_piece_reports_a_part_that_does_not_fit)
{
    Tf_main_window& w = window();
    editor().popup_waste = 0;
    dialogs_.expect_modal(mrOk, [](TForm& form) {
        auto& d = static_cast<Tf_PiesaComanda_window&>(form);
        // A length of 900 does not fit; the command reports "Error" and adds neither a part nor a
        // piece.
        d.eLungime->setText("900");
        d.eLatime->setText("150");
    });
    dialogs_.expect_message(mrOk);
    w.insert_piece_miClick();
    EXPECT_EQ(dialogs_.records().back().text, "Error");
    EXPECT_EQ(engine_.parts.count(), 2);
    EXPECT_EQ(sheet().num_pieces(), 2);
}

TEST_F(main_window_arrange, editing_commands_do_nothing_on_an_accepted_sheet)
{
    Tf_main_window& w = window();
    // An accepted sheet blocks deletion. Once the flag is cleared, the same command removes piece
    // 1 and resets popup_piece to -1.
    sheet().accepted = 1;
    editor().popup_piece = 1;
    w.delete_piece_miClick();
    EXPECT_EQ(sheet().num_pieces(), 2);
    sheet().accepted = 0;
    w.delete_piece_miClick();
    EXPECT_EQ(sheet().num_pieces(), 1);
    EXPECT_TRUE(w.parts_modified);
    EXPECT_EQ(editor().popup_piece, -1);
}

TEST_F(main_window_arrange, a_hand_edit_refills_the_edge_bands_of_the_layout_with_their_costs)
{
    Tf_main_window& w = window();
    // The tolerance of 10 is added to each banded edge, and the sheet has quantity 2. The door's
    // first edge is 400 + 10 = 410, times 2 sheets = 820. The shelf's is 310 * 2 = 620. Maple at
    // 0.5 then costs (820 + 620) * 0.5 = 720.
    engine_.parameters.rectangular.edge_band_tollerance = fd(10);
    t_edge_band_fractional& maple = engine_.edge_bands.items.emplace_back();
    maple.name = my_w_string(u"Maple");
    maple.price = 0.5;
    // Ghost has no entry in the edge-band list, so its cost stays 0 while its length still counts:
    // (500 + 10) * 2 = 1020.
    engine_.parts[0].edge_band = t_edge_bands_4_edges_type(u"Maple", u"", u"", u"Ghost");
    engine_.parts[1].edge_band = t_edge_bands_4_edges_type(u"Maple", u"", u"", u"");
    parts_array_to_grid(*w.sgParts, engine_.parts, app_settings.ui_settings.columns.parts);
    sheet().quantity = 2;
    // As a run leaves them: the pieces carry their parts' bands.
    for (int i = 0; i < 2; ++i)
        sheet().pieces[static_cast<std::size_t>(i)].edge_band = engine_.parts[i].edge_band;
    w.show_results();
    const TProfGrid& price = *w.pg_price;
    ASSERT_TRUE(w.ts_price->TabVisible());
    EXPECT_DOUBLE_EQ(price.value(1, 3).toDouble(), 720.0) << "the run's bands, the shelf's among them";

    // The shelf goes; the door's bands remain, on both sheets.
    editor().popup_piece = 1;
    w.delete_piece_miClick();
    ASSERT_EQ(sheet().num_pieces(), 1);
    const TProfGrid& grid = *w.pg_edge_bands;
    ASSERT_EQ(grid.RowCount() - grid.FixedRows(), 2);
    const struct {
        const char* name;
        const char* length;
        const char* cost;
    } expected[] = {{"Maple", "820", "410"}, {"Ghost", "1020", "0"}};
    for (int i = 0; i < 2; ++i) {
        const int row = grid.FixedRows() + i;
        EXPECT_EQ(grid.text(1, row), expected[i].name);
        EXPECT_EQ(grid.text(2, row), expected[i].length);
        EXPECT_EQ(grid.text(3, row), expected[i].cost);
    }
    // The price summary agrees with the page beside it.
    EXPECT_DOUBLE_EQ(price.value(1, 3).toDouble(), 410.0);
    EXPECT_DOUBLE_EQ(price.value(1, 5).toDouble(), price.value(1, 1).toDouble() + 410.0);
}

TEST_F(main_window_arrange, piece_properties_show_the_chosen_piece)
{
    Tf_main_window& w = window();
    // Piece 1 is the shelf, so the inspector shows its 300. The properties command keeps
    // popup_piece.
    editor().popup_piece = 1;
    dialogs_.expect_modal(mrOk);
    w.piece_properties_miClick();
    ASSERT_NE(f_piece_2d_properties_window, nullptr);
    EXPECT_EQ(f_piece_2d_properties_window->g_inspector->text(1, 1).toStdString(), "300");
    EXPECT_EQ(editor().popup_piece, 1);
}

}  // namespace

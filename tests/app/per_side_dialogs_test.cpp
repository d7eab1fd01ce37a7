// The per-side dialogs opened from the parts and stock grids of the main
// window, with the program's dialogs and scripted answers.

#include <QApplication>

#include "main_window_fixture.h"
#include "app/program_parts_windows.h"
#include "dialogs/set_edge_band_dialog.h"
#include "dialogs/set_grinding_dialog.h"
#include "dialogs/set_trim_edge_dialog.h"
#include "ui/combo_box.h"
#include "ui/prof_grid.h"

namespace {

// Creates the three per-side dialogs as the program's globals and hands the main window windows_.
// The destructor first takes windows_ back, then deletes the dialogs in reverse order and clears
// each pointer, so no global is left pointing at a freed dialog.
class main_window_per_side_dialogs : public main_window_fixture {
protected:
    main_window_per_side_dialogs()
    {
        fSetEdgeBand = new TfSetEdgeBand();
        fSetGrinding = new TfSetGrinding();
        fSetTrimEdge = new TfSetTrimEdge();
        set_parts_neighbour_windows(&windows_);
    }

    ~main_window_per_side_dialogs() override
    {
        set_parts_neighbour_windows(nullptr);
        delete fSetTrimEdge;
        fSetTrimEdge = nullptr;
        delete fSetGrinding;
        fSetGrinding = nullptr;
        delete fSetEdgeBand;
        fSetEdgeBand = nullptr;
    }

    // The grids and column layouts the helpers below read from.
    TProfGrid& parts() { return *window().sgParts; }
    TProfGrid& stock() { return *window().sgStock; }
    const t_parts_columns& p() { return app_settings.ui_settings.columns.parts; }
    const t_stock_columns& s() { return app_settings.ui_settings.columns.stock; }

    // Returns one text per column, in the order the columns are given.
    QStringList cells(TProfGrid& grid, int row, std::initializer_list<const column_entry*> columns)
    {
        QStringList texts;
        for (const column_entry* column : columns)
            texts << grid.text(column->position, row);
        return texts;
    }
    QStringList band_cells(int row)
    {
        // Every side helper lists top, left, bottom, right, so the expected lists follow that
        // order.
        return cells(parts(), row, {&p().edge_band_top, &p().edge_band_left, &p().edge_band_bottom,
                                    &p().edge_band_right});
    }
    QStringList grinding_cells(int row)
    {
        return cells(parts(), row, {&p().grinding_top, &p().grinding_left, &p().grinding_bottom,
                                    &p().grinding_right});
    }
    QStringList trim_cells(int row)
    {
        return cells(stock(), row, {&s().trim_top, &s().trim_left, &s().trim_bottom, &s().trim_right});
    }

    t_program_parts_windows windows_;
};

TEST_F(main_window_per_side_dialogs, an_edge_band_cell_opens_the_dialog_and_ok_writes_the_four_bands)
{
    // Two bands in the catalogue, so the dialog has a second name to choose.
    engine_.edge_bands.add_band(t_edge_band_fractional(u"Oak"));
    engine_.edge_bands.add_band(t_edge_band_fractional(u"Ash"));
    app_settings.ui_settings.show_edge_band_setting_in_new_window = 1;
    TProfGrid& grid = parts();
    // FixedRows() is the first data row.
    const int row = grid.FixedRows();
    grid.set_text(p().length.position, row, "700");
    grid.set_text(p().width.position, row, "300");
    grid.set_text(p().edge_band_top.position, row, "Oak");
    // Checks that the left band column exists before the test moves onto it.
    ASSERT_GE(p().edge_band_left.position, 0);

    dialogs_.expect_modal(mrNone, [](TForm& form) {
        auto& d = dynamic_cast<TfSetEdgeBand&>(form);
        EXPECT_EQ(d.lLength->text(), "700");
        EXPECT_EQ(d.lWidth->text(), "300");
        EXPECT_EQ(d.cbCant1->currentText(), "Oak");
        // Ash is expected at index 2 of the side's list, after Oak.
        EXPECT_EQ(d.cbCant2->findText("Ash"), 2);
        // With same-for-all switched on, choosing Ash on one side puts Ash on all four sides.
        d.cbSameForAll->click();
        d.cbCant2->setCurrentIndex(d.cbCant2->findText("Ash"));
        d.bbOk->click();
    });
    // Moving the current cell onto a band cell is what opens the dialog scripted above.
    grid.set_current_cell(p().edge_band_left.position, row);

    EXPECT_EQ(band_cells(row), QStringList({"Ash", "Ash", "Ash", "Ash"}));
    // OK also stores the same-for-all choice in the settings.
    EXPECT_EQ(app_settings.ui_settings.same_edge_bands_for_all_edges, 1);
    // The chosen band must also reach the main window's band list.
    EXPECT_GE(window().cb_edge_bands->index_of("Ash"), 0);
    EXPECT_TRUE(window().parts_modified);
}

TEST_F(main_window_per_side_dialogs, a_grinding_cell_opens_the_dialog_only_with_the_switch_on)
{
    TProfGrid& grid = parts();
    const int row = grid.FixedRows();
    grid.set_text(p().length.position, row, "700");
    grid.set_text(p().width.position, row, "300");
    const column_entry* sides[] = {&p().grinding_top, &p().grinding_left, &p().grinding_bottom, &p().grinding_right};
    // Top gets 1, left 2, bottom 3, right 4.
    for (int i = 0; i < 4; ++i)
        grid.set_text(sides[i]->position, row, QString::number(i + 1));

    // Switched off: the cell is only selected (no dialog is scripted).
    app_settings.ui_settings.show_grinding_setting_in_new_window = 0;
    // With the switch off, entering the cell opens nothing, so no dialog record appears.
    grid.set_current_cell(p().grinding_bottom.position, row);
    EXPECT_TRUE(dialogs_.records().empty());

    app_settings.ui_settings.show_grinding_setting_in_new_window = 1;
    dialogs_.expect_modal(mrNone, [this](TForm& form) {
        auto& d = dynamic_cast<TfSetGrinding&>(form);
        // Edge 3 shows 3, the value written to the bottom column.
        EXPECT_EQ(d.eEdge3->text(), "3");
        d.eEdge1->setText("5");
        // -1 is refused: OK shows an error message, answered by the expectation queued next, and
        // the dialog stays open for a second try.
        d.eEdge3->setText("-1");
        dialogs_.expect_message(mrOk);
        d.bbOk->click();
        // Spaces around the value are dropped: " 1/2 " is written back as "1/2".
        d.eEdge3->setText(" 1/2 ");
        d.bbOk->click();
    });
    grid.set_current_cell(p().grinding_top.position, row);

    // Top takes 5 from edge 1, bottom takes 1/2, and left 2 and right 4 stay as they were.
    EXPECT_EQ(grinding_cells(row), QStringList({"5", "2", "1/2", "4"}));
    // Same-for-all was never switched on, so the setting stays 0.
    EXPECT_EQ(app_settings.ui_settings.same_grinding_for_all_edges, 0);
    EXPECT_TRUE(window().parts_modified);
}

TEST_F(main_window_per_side_dialogs, a_trim_cell_opens_the_dialog_and_cancel_leaves_the_row_alone)
{
    app_settings.ui_settings.show_trim_setting_in_new_window = 1;
    TProfGrid& grid = stock();
    const int row = grid.FixedRows();
    grid.set_text(s().length.position, row, "2800");
    grid.set_text(s().width.position, row, "2070");
    ASSERT_GE(s().trim_top.position, 0);

    // Cancel throws away the same-for-all switch and the typed 10: the cells stay empty and the
    // setting stays 0.
    dialogs_.expect_modal(mrCancel, [](TForm& form) {
        auto& d = dynamic_cast<TfSetTrimEdge&>(form);
        d.cbSameForAll->click();
        d.eEdge1->setText("10");
    });
    grid.set_current_cell(s().trim_top.position, row);
    EXPECT_EQ(trim_cells(row), QStringList({"", "", "", ""}));
    EXPECT_EQ(app_settings.ui_settings.same_trim_for_all_edges, 0);

    dialogs_.expect_modal(mrNone, [](TForm& form) {
        auto& d = dynamic_cast<TfSetTrimEdge&>(form);
        EXPECT_EQ(d.lLength->text(), "2800");
        // After the cancel the dialog opens again with same-for-all off.
        EXPECT_FALSE(d.cbSameForAll->isChecked());
        d.cbSameForAll->click();
        d.eEdge1->setText("10");
        // With same-for-all on, the 10 typed into edge 1 also reaches the two middle sides; edge 4
        // keeps its own value, and the trailing space is dropped when it is written.
        d.eEdge4->setText("12.5 ");
        d.bbOk->click();
    });
    grid.set_current_cell(s().trim_right.position, row);
    EXPECT_EQ(trim_cells(row), QStringList({"10", "10", "10", "12.5"}));
    // OK stores the same-for-all choice as 1.
    EXPECT_EQ(app_settings.ui_settings.same_trim_for_all_edges, 1);
}

}  // namespace

namespace {

// Each dialog shown with a row's values: its controls lie inside the window
// without covering one another, and a picture of it lands in the build tree.
class per_side_dialog_layout : public main_window_fixture {
protected:
    // Shows the dialog and processes events so its layout is applied. Six fixed controls and the
    // four side controls are each checked against the dialog's rect and against every later
    // control: 10 controls give 45 pairs. A failing pair prints both object names. The picture
    // goes to KW_TEST_OUTPUT_DIR.
    void check_and_grab(Tf_per_side_dialog& dialog, const char* file)
    {
        dialog.show();
        QApplication::processEvents();
        std::vector<QWidget*> controls{dialog.lLength, dialog.lWidth, dialog.shp_piece, dialog.cbSameForAll,
                                       dialog.bbOk, dialog.bbCancel};
        for (int side = 0; side < 4; ++side)
            controls.push_back(dialog.side_control(side));
        const QRect inside = dialog.rect();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            // Each control's rect is mapped into dialog coordinates, so controls inside nested
            // layouts are compared in one space.
            const QRect a(controls[i]->mapTo(&dialog, QPoint(0, 0)), controls[i]->size());
            EXPECT_TRUE(inside.contains(a)) << controls[i]->objectName().toStdString();
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const QRect b(controls[j]->mapTo(&dialog, QPoint(0, 0)), controls[j]->size());
                EXPECT_FALSE(a.intersects(b))
                    << controls[i]->objectName().toStdString() << " " << controls[j]->objectName().toStdString();
            }
        }
        EXPECT_TRUE(dialog.grab().save(QString::fromUtf8(KW_TEST_OUTPUT_DIR "/") + QString::fromUtf8(file)));
        // Hidden again, so the next dialog is grabbed alone.
        dialog.hide();
    }
};

TEST_F(per_side_dialog_layout, the_three_dialogs_fit_their_controls)
{
    t_edge_bands_fractional_array catalogue;
    const std::pair<const char16_t*, std::int32_t> bands[] = {
        {u"Oak 22x2", 0x3A7FB5}, {u"White PVC 0.4", 0xFFFFFF}, {u"Walnut 2mm", 0x2A4A6B}};
    // Each band gets its colour, so the dialog has swatches to draw.
    for (const auto& [name, colour] : bands) {
        t_edge_band_fractional band(name);
        band.color = colour;
        catalogue.add_band(band);
    }
    TfSetEdgeBand edge_bands;
    edge_bands.fill_swatches(catalogue);
    edge_bands.fill("700", "300", {"Oak 22x2", "White PVC 0.4", "Oak 22x2", ""}, false);
    check_and_grab(edge_bands, "edge-bands-dialog.png");

    TfSetGrinding grinding;
    grinding.fill("700", "300", {"1", "1/2", "1", "0"}, true);
    check_and_grab(grinding, "grinding-dialog.png");

    TfSetTrimEdge trims;
    trims.fill("2800", "2070", {"10", "10", "10", "12.5"}, false);
    check_and_grab(trims, "trim-dialog.png");
}

}  // namespace

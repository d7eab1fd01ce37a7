// The tabular window: its pages and tables for each kind of layout, the
// optional columns, the exports of the pieces tables (through a recording
// stand-in for the grid exports), printing, and the cut program written to
// a scratch folder.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QToolButton>

#include "../core/scratch_folder.h"
#include "../translations/ui_text_table_guard.h"
#include "bar_fixtures.h"
#include "drawing_fixtures.h"
#include "engine/cutting_engine.h"
#include "ui/page_control.h"
#include "ui/prof_grid.h"
#include "scripted_responder.h"
#include "storage/app_settings.h"
#include "storage/cut_list_text.h"
#include "translations/ui_language.h"
#include "views/tabular_view_window.h"

namespace {

// Records the exports and prints the window asks for and answers as told.
struct recording_services {
    // One service request as the window made it; the tests compare the kind text, the grid's
    // address and the path, while the separator is stored but never compared.
    struct call {
        std::string what;
        const TProfGrid* grid = nullptr;
        QString path;
        char separator = 0;
    };
    // Calls in the order the window made them; print dialogs and the cut program options are not
    // recorded here.
    std::vector<call> calls;
    // Returned by the text export, so a test can make the window take its failure branch without
    // touching the disk.
    bool text_export_succeeds = true;
    // Returned by the print dialog service; false means the user cancelled, and no print call
    // should follow.
    bool print_dialog_ok = true;
    bool options_ok = true;
    // Stays -1 until the cut program options are asked for; then it holds the list kind the window
    // passed, 0 or 1 in the tests below.
    int options_list_kind = -1;

    // Replaces the window's export, print and cut program services with recorders; it must run
    // before the window is shown, and each lambda captures this, so this object has to outlive the
    // window.
    void install(Tf_tabular_view_window& w)
    {
        // Records the grid and path, then answers with text_export_succeeds.
        w.services.export_grid_to_text_file = [this](const TProfGrid& g, const QString& path, char separator) {
            calls.push_back({"csv", &g, path, separator});
            return text_export_succeeds;
        };
        // Always answers 0; in the export test the window then calls the error service with that
        // 0, which shows up as an "error 0" call.
        w.services.export_grid_to_excel = [this](const TProfGrid& g, const QString& path) {
            calls.push_back({"xlsx", &g, path});
            return 0;
        };
        // The result number goes into the kind text, so tests can match on strings like "error 0"
        // instead of adding a separate field.
        w.services.show_grid_export_error = [this](int result, const QString& path) {
            calls.push_back({"error " + std::to_string(result), nullptr, path});
        };
        w.services.run_print_dialog = [this] { return print_dialog_ok; };
        // std::to_string writes six decimals, so a distance of 0.01 appears as "0.010000" in the
        // recorded text.
        w.services.print_grid = [this](TProfGrid& g, const QString& title, const QString& header, double distance) {
            calls.push_back({"print " + title.toStdString() + " / " + header.toStdString() + " / " +
                                 std::to_string(distance),
                             &g, QString()});
        };
        // Records only the list kind; the answer decides whether the window goes on to the save
        // dialog.
        w.services.run_cut_program_options = [this](const t_solution_fractional_2d&, int list_kind) {
            options_list_kind = list_kind;
            return options_ok;
        };
    }
};

// A 2800 x 2070 sheet with two pieces, one waste, two absolute cuts and one relative cut, so every
// table gets at least one data row.
t_solution_fractional_2d sample_sheet()
{
    t_solution_fractional_2d s;
    s.sheet.length = frac("2800");
    s.sheet.width = frac("2070");
    // make_piece takes left, top, right and bottom, so this piece lists as length 600, width 400
    // with its top at 0 and left at 0.
    t_piece_fractional_2d a = make_piece("0", "0", "600", "400", "door");
    a.rotated = 1;
    a.edge_band.top_name.assign_utf8("ABS 2");
    a.grinding.left_thick = frac("1/2");
    a.customer.assign_utf8("Hart");
    s.pieces.push_back(a);
    // A fractional right edge: 903 1/2 - 603 gives a length of 300 1/2 in the table.
    s.pieces.push_back(make_piece("603", "0", "903 1/2", "400", "shelf"));
    // Spans y 403 to 2070, so the waste table shows a width of 2070 - 403 = 1667.
    s.wastes.push_back(make_waste("0", "403", "2800", "2070"));
    s.cuts.push_back(make_cut("0", "400", "2800", "400", "3"));
    s.cuts.push_back(make_cut("600", "0", "600", "400", "3"));
    // Same line as the first absolute cut, but marked level 1, so it fills the relative cuts table
    // and gives that table a seventh column.
    t_cut_fractional relative = make_cut("0", "400", "2800", "400", "3");
    relative.level = 1;
    s.cuts_relative.push_back(relative);
    return s;
}

// Each test gets a new window with English texts, default settings, and the global engine pointing
// at engine_; the global's previous value comes back at the end.
class tabular_window_test : public ::testing::Test {
protected:
    // previous_engine_ is set in the initializer list, so it captures the global before the body
    // replaces it.
    tabular_window_test() : previous_engine_(cutting_engine)
    {
        load_ui_language("English");
        app_settings.ui_settings.set_defaults();
        app_settings.show_results.set_defaults();
        init_grid_column_tables();
        // Set before the window is built so the window finds this engine when it is created.
        cutting_engine = &engine_;
        window_ = std::make_unique<Tf_tabular_view_window>();
        services_.install(*window_);
        sheet_ = sample_sheet();
    }
    ~tabular_window_test() override
    {
        // The window is destroyed first, while the global still points at engine_, which stays
        // alive until after this body.
        window_.reset();
        cutting_engine = previous_engine_;
    }

    // Shows the window through the responder; the action runs while it is
    // open and answers the dialogs that inside scripts.
    void show(std::function<void(Tf_tabular_view_window&)> action = nullptr, std::function<void()> inside = nullptr)
    {
        // Queues the window's own modal as the first scripted dialog; the action runs on the form
        // while it is open, and ShowModal then returns the mrOk queued here.
        dialogs_.expect_modal(mrOk, [action](TForm& form) {
            if (action)
                action(static_cast<Tf_tabular_view_window&>(form));
        });
        // Dialogs queued by inside come after the modal in the script, matching the order the
        // window opens them.
        if (inside)
            inside();
        EXPECT_EQ(window_->ShowModal(), mrOk);
    }

    // Captions of the tabs that can be seen, in page order, so the tests can compare the whole
    // list at once.
    QStringList visible_pages() const
    {
        QStringList pages;
        for (int i = 0; i < window_->pc_main->PageCount(); ++i)
            if (window_->pc_main->Pages(i)->TabVisible())
                pages << window_->pc_main->Pages(i)->Caption();
        return pages;
    }

    // Reads every column of one row, including hidden ones, so column positions match the grid's
    // own indexes.
    static QStringList row_texts(const TProfGrid& g, int row)
    {
        QStringList texts;
        for (int c = 0; c < g.ColCount(); ++c)
            texts << g.text(c, row);
        return texts;
    }

    ui_text_table_guard texts_;
    t_scripted_responder dialogs_;
    t_cutting_engine engine_;
    std::unique_ptr<Tf_tabular_view_window> window_;
    recording_services services_;
    t_solution_fractional_2d sheet_;
    scratch_folder folder_;

private:
    t_cutting_engine* previous_engine_;
};

TEST_F(tabular_window_test, EachKindOfLayoutShowsItsPages)
{
    // Multi-stage layouts add a relative cuts page; guillotine and nested layouts show the same
    // three pages.
    const struct {
        int mode;
        QStringList pages;
    } cases[] = {{tabular_mode_guillotine, {"Pieces", "Waste", "Cuts"}},
                 {tabular_mode_nested, {"Pieces", "Waste", "Cuts"}},
                 {tabular_mode_multi_stage, {"Pieces", "Waste", "Cuts", "Cuts (Relative)"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        window_->set_source(c.mode, &sheet_, nullptr, 0, false, false);
        show([&](Tf_tabular_view_window& w) {
            EXPECT_EQ(visible_pages(), c.pages);
            EXPECT_EQ(w.pc_main->ActivePage(), w.ts_pieces_2d);
            EXPECT_FALSE(w.tb_advanced_export->isEnabled());
        });
    }
    // A bar layout shows a single pieces page.
    const t_solution_fractional_1d bar = make_bar("6000", {make_bar_piece("100")}, "5900");
    window_->set_source(tabular_mode_bar_1d, nullptr, &bar, 0, false, false);
    show([&](Tf_tabular_view_window&) { EXPECT_EQ(visible_pages(), QStringList({"Pieces"})); });
}

TEST_F(tabular_window_test, TheSheetsTablesListPiecesWastesAndCuts)
{
    // Both trailing flags are true, so the edge band and grinding columns are present and the
    // header spans two rows.
    window_->set_source(tabular_mode_multi_stage, &sheet_, nullptr, 0, true, true);
    show();
    const TProfGrid& p = *window_->g_pieces_2d;
    // Two header rows plus one row for each of the two pieces.
    ASSERT_EQ(p.RowCount(), 4);
    EXPECT_EQ(row_texts(p, 0).mid(0, 10), QStringList({"#", "Length", "Width", "Top", "Left", "Bottom", "Right",
                                                        "Rotated", "Label", "Edge bands"}));
    EXPECT_EQ(row_texts(p, 0).at(13), "Grinding");
    EXPECT_EQ(row_texts(p, 0).at(17), "Customer name");
    // Second header row: sides for the four edge band columns and then the four grinding columns.
    EXPECT_EQ(row_texts(p, 1).mid(9, 8),
              QStringList({"Top", "Left", "Bottom", "Right", "Top", "Left", "Bottom", "Right"}));
    // The "#" header cell covers both header rows, and "Edge bands" spans columns 9 to 12 of the
    // first row.
    EXPECT_EQ(p.merged_range(0, 0), QRect(QPoint(0, 0), QPoint(0, 1)));
    EXPECT_EQ(p.merged_range(9, 0), QRect(QPoint(9, 0), QPoint(12, 0)));
    // The rotated column holds no text; its state is read through checked below. Grinding left 1/2
    // lands in column 14.
    EXPECT_EQ(row_texts(p, 2), QStringList({"1", "600", "400", "0", "0", "400", "600", "", "door", "ABS 2", "", "",
                                            "", "0", "1/2", "0", "0", "Hart"}));
    EXPECT_TRUE(p.checked(7, 2));
    EXPECT_FALSE(p.checked(7, 3));
    EXPECT_EQ(row_texts(p, 3).mid(0, 7), QStringList({"2", "300 1/2", "400", "0", "603", "400", "903 1/2"}));

    // Row 1 is the first data row, since this table has a single header row.
    EXPECT_EQ(row_texts(*window_->g_wastes_2d, 1),
              QStringList({"1", "2800", "1667", "403", "0", "2070", "2800"}));
    const TProfGrid& cuts = *window_->g_cuts_2d;
    // One header row plus the two absolute cuts.
    ASSERT_EQ(cuts.RowCount(), 3);
    EXPECT_EQ(row_texts(cuts, 0), QStringList({"#", "Top", "Left", "Bottom", "Right", "Thickness"}));
    EXPECT_EQ(row_texts(cuts, 2), QStringList({"2", "0", "600", "400", "600", "3"}));
    EXPECT_EQ(row_texts(*window_->g_cuts_relative_2d, 1), QStringList({"1", "400", "0", "400", "2800", "3", "1"}));
}

TEST_F(tabular_window_test, EdgeBandAndGrindingColumnsFollowThePartsGridOptions)
{
    // Fifth flag false and sixth true: the edge band columns are hidden while the grinding columns
    // stay visible.
    window_->set_source(tabular_mode_guillotine, &sheet_, nullptr, 0, false, true);
    show();
    const TProfGrid& p = *window_->g_pieces_2d;
    for (int col = 9; col <= 12; ++col)
        EXPECT_FALSE(p.column_visible(col)) << col;
    for (int col = 13; col <= 16; ++col)
        EXPECT_TRUE(p.column_visible(col)) << col;
    EXPECT_TRUE(p.column_visible(17));
}

TEST_F(tabular_window_test, ASheetWithoutWastesHasAWastePageWithItsHeaderOnly)
{
    window_->set_source(tabular_mode_guillotine, &sheet_, nullptr, 0, false, false);
    show();
    // One header row and the sample's single waste.
    ASSERT_EQ(window_->g_wastes_2d->RowCount(), 2);
    t_solution_fractional_2d bare = sheet_;
    bare.wastes.clear();
    // Index 1 is passed; with the wastes cleared the page stays visible but holds only its header.
    window_->set_source(tabular_mode_guillotine, &bare, nullptr, 1, false, false);
    show([](Tf_tabular_view_window& w) { EXPECT_TRUE(w.ts_wastes_2d->TabVisible()); });
    EXPECT_EQ(window_->g_wastes_2d->RowCount(), 1);
    EXPECT_EQ(window_->g_wastes_2d->text(1, 0), "Length");
}

TEST_F(tabular_window_test, BarPiecesShowTheirPlacesWithThreeDecimals)
{
    t_piece_fractional_1d first = make_bar_piece("100", 90, 90, "A", "Hart");
    // A fractional start shows with three decimals, and its right end 12.25 + 100 = 112.25 does
    // too.
    first.start_top_x = frac("12.25");
    t_piece_fractional_1d second = make_bar_piece("50");
    second.start_top_x = frac("115");
    const t_solution_fractional_1d bar = make_bar("6000", {first, second}, "5850");
    window_->set_source(tabular_mode_bar_1d, nullptr, &bar, 4, false, false);
    show();
    const TProfGrid& g = *window_->g_pieces_1d;
    EXPECT_EQ(row_texts(g, 0), QStringList({"#", "Length", "Left", "Right", "Label", "Customer name"}));
    EXPECT_EQ(row_texts(g, 1), QStringList({"1", "100", "12.250", "112.250", "A", "Hart"}));
    // Whole numbers show with no decimals: 115 and 115 + 50 = 165.
    EXPECT_EQ(row_texts(g, 2), QStringList({"2", "50", "115", "165", "", ""}));
}

TEST_F(tabular_window_test, ExportWritesOnlyThePiecesTables)
{
    window_->set_source(tabular_mode_guillotine, &sheet_, nullptr, 0, false, false);
    const QString name = QString::fromStdString(folder_.file("parts"));
    // The first click, on the pieces page, opens a save dialog; the script answers it with a .csv
    // name, so the text export runs.
    show(
        [&](Tf_tabular_view_window& w) {
            w.tb_export->click();
            // The waste table is not exported: its page asks for no file.
            w.pc_main->setActivePage(w.ts_wastes_2d);
            w.tb_export->click();
            // Calling the handler directly on the waste page also asks for no file, so the check
            // does not rely on the button being disabled.
            w.tb_exportClick();
            w.pc_main->setActivePage(w.ts_pieces_2d);
            w.tb_export->click();
        },
        [&] {
            dialogs_.expect_save(name + ".csv");
            // The dialog gives a name without extension the workbook's.
            dialogs_.expect_save(name);
        });
    EXPECT_TRUE(dialogs_.all_answered());
    ASSERT_EQ(dialogs_.records().size(), 3u);
    // The csv export, the workbook export, and then the error service handed the workbook's 0.
    ASSERT_EQ(services_.calls.size(), 3u);
    EXPECT_EQ(services_.calls[0].what, "csv");
    EXPECT_EQ(services_.calls[0].grid, window_->g_pieces_2d);
    EXPECT_EQ(services_.calls[0].path, name + ".csv");
    EXPECT_EQ(services_.calls[1].what, "xlsx");
    EXPECT_EQ(services_.calls[1].grid, window_->g_pieces_2d);
    EXPECT_EQ(services_.calls[1].path, name + ".xlsx");
    EXPECT_EQ(services_.calls[2].what, "error 0");
    // The offered name: Pieces, "_" and the time stamp.
    EXPECT_TRUE(QRegularExpression("^Pieces_\\d{4}(_\\d\\d){5}$").match(dialogs_.records().at(1).file_name).hasMatch())
        << dialogs_.records().at(1).file_name.toStdString();
    // The first save dialog offers the workbook extension even though the answer chose csv.
    EXPECT_EQ(dialogs_.records().at(1).default_ext, "xlsx");
}

TEST_F(tabular_window_test, AFailedCsvExportNamesTheFileForBothTables)
{
    // Every csv export fails, so each pass ends in the error message naming the chosen path.
    services_.text_export_succeeds = false;
    const t_solution_fractional_1d bar = make_bar("6000", {make_bar_piece("100")}, "5900");
    const QString name = QString::fromStdString(folder_.file("bar.csv"));
    for (int mode : {tabular_mode_bar_1d, tabular_mode_guillotine}) {
        window_->set_source(mode, &sheet_, &bar, 0, false, false);
        // The handler is called directly; a bar source and a sheet source both give the same
        // message.
        show([](Tf_tabular_view_window& w) { w.tb_exportClick(); },
             [&] {
                 dialogs_.expect_save(name);
                 dialogs_.expect_message(mrOk);
             });
        EXPECT_EQ(dialogs_.records().back().text, "Cannot save the file: " + name);
        EXPECT_EQ(dialogs_.records().back().message_kind, mtError);
    }
}

TEST_F(tabular_window_test, PrintingPrintsThePiecesTableUnderItsHeader)
{
    window_->set_source(tabular_mode_guillotine, &sheet_, nullptr, 0, false, false);
    int print_dialogs = 0;
    // Replaced with a counter so the test can also check when the print dialog does not open at
    // all.
    window_->services.run_print_dialog = [&] {
        ++print_dialogs;
        return services_.print_dialog_ok;
    };
    show([&](Tf_tabular_view_window& w) {
        w.tb_print->click();
        // The cuts go to the saw through the cut program, not on paper.
        w.pc_main->setActivePage(w.ts_cuts_2d);
        w.tb_print->click();
        // On the cuts page neither the button nor a direct call opens the print dialog.
        w.tb_printClick();
        // The third attempt opens the dialog but is cancelled, so it prints nothing and is counted
        // as the second dialog.
        services_.print_dialog_ok = false;
        w.pc_main->setActivePage(w.ts_pieces_2d);
        w.tb_print->click();
    });
    EXPECT_EQ(print_dialogs, 2);
    ASSERT_EQ(services_.calls.size(), 1u);
    // Title, header and distance as formatted by the recorder.
    EXPECT_EQ(services_.calls[0].what, "print Tabular / Pieces / 0.010000");
    EXPECT_EQ(services_.calls[0].grid, window_->g_pieces_2d);
}

TEST_F(tabular_window_test, ExportAndPrintAreOfferedOnThePiecesPagesOnly)
{
    window_->set_source(tabular_mode_multi_stage, &sheet_, nullptr, 0, false, false);
    show([&](Tf_tabular_view_window& w) {
        // The pieces page is visited between the other pages to show the buttons turn back on each
        // time.
        for (TTabSheet* page :
             {w.ts_pieces_2d, w.ts_wastes_2d, w.ts_cuts_2d, w.ts_pieces_2d, w.ts_cuts_relative_2d, w.ts_pieces_2d}) {
            SCOPED_TRACE(page->Caption().toStdString());
            w.pc_main->setActivePage(page);
            EXPECT_EQ(w.tb_export->isEnabled(), page == w.ts_pieces_2d);
            EXPECT_EQ(w.tb_print->isEnabled(), page == w.ts_pieces_2d);
        }
        // Left on a cuts page, the next showing opens on the pieces again.
        w.pc_main->setActivePage(w.ts_cuts_2d);
    });
    // A second showing of the same window, after it was left on a cuts page.
    show([](Tf_tabular_view_window& w) {
        EXPECT_EQ(w.pc_main->ActivePage(), w.ts_pieces_2d);
        EXPECT_TRUE(w.tb_export->isEnabled());
        EXPECT_TRUE(w.tb_print->isEnabled());
    });
    const t_solution_fractional_1d bar = make_bar("6000", {make_bar_piece("100")}, "5900");
    window_->set_source(tabular_mode_bar_1d, nullptr, &bar, 0, false, false);
    show([](Tf_tabular_view_window& w) {
        EXPECT_TRUE(w.tb_export->isEnabled());
        EXPECT_TRUE(w.tb_print->isEnabled());
    });
}

TEST_F(tabular_window_test, TheCutProgramIsOfferedOnTheCutPagesOnly)
{
    window_->set_source(tabular_mode_multi_stage, &sheet_, nullptr, 0, false, false);
    show([&](Tf_tabular_view_window& w) {
        for (TTabSheet* page : {w.ts_wastes_2d, w.ts_cuts_2d, w.ts_pieces_2d, w.ts_cuts_relative_2d}) {
            w.pc_main->setActivePage(page);
            // The cut program action follows the opposite rule from export and print: enabled only
            // on the two cut pages.
            EXPECT_EQ(w.tb_advanced_export->isEnabled(), page == w.ts_cuts_2d || page == w.ts_cuts_relative_2d)
                << page->Caption().toStdString();
        }
    });
}

TEST_F(tabular_window_test, TheCutProgramFileHasCrLfLinesAndNoByteOrderMark)
{
    // Used again as the fourth argument when the expected text is built below.
    engine_.parameters.rectangular.which_optimization_engine = 2;
    // Index 1 becomes "Sheet#2" in the offered file name.
    window_->set_source(tabular_mode_multi_stage, &sheet_, nullptr, 1, false, false);
    const std::string path = folder_.file("cuts.txt");
    show(
        [](Tf_tabular_view_window& w) {
            w.pc_main->setActivePage(w.ts_cuts_2d);
            w.tb_advanced_exportClick();
        },
        [&] { dialogs_.expect_save(QString::fromStdString(path)); });
    // The absolute cuts page asks the options for list kind 0.
    EXPECT_EQ(services_.options_list_kind, 0);
    const QString offered = dialogs_.records().at(1).file_name;
    // records at(1) is the save dialog, since the window's modal comes first.
    EXPECT_TRUE(QRegularExpression("^Cuts_Sheet#2_\\d{4}(_\\d\\d){5}$").match(offered).hasMatch())
        << offered.toStdString();
    const std::string bytes = scratch_folder::read(path);
    ASSERT_FALSE(bytes.empty());
    // The file must not start with the UTF-8 byte order mark.
    EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // Checks every line feed; with the CR LF ending checked above, no bare line feed can remain.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            EXPECT_EQ(bytes[i - 1], '\r') << "at " << i;
        }
    }
    my_utf8_string expected;
    // The file has to equal the same text built directly and passed through
    // cut_program_file_bytes.
    build_cut_list_text_2d_utf8(sheet_, expected, app_settings.show_results.export_cuts_settings, 2, 0);
    EXPECT_EQ(bytes, cut_program_file_bytes(expected.c_str()));
}

TEST_F(tabular_window_test, TheRelativeCutProgramIsBuiltFromTheRelativeCuts)
{
    window_->set_source(tabular_mode_multi_stage, &sheet_, nullptr, 0, false, false);
    const std::string path = folder_.file("relative.txt");
    show(
        [](Tf_tabular_view_window& w) {
            w.pc_main->setActivePage(w.ts_cuts_relative_2d);
            w.tb_advanced_exportClick();
        },
        [&] { dialogs_.expect_save(QString::fromStdString(path)); });
    // The relative cuts page asks for list kind 1.
    EXPECT_EQ(services_.options_list_kind, 1);
    EXPECT_TRUE(dialogs_.records().at(1).file_name.startsWith("Cuts (Relative)_Sheet#1_"));
    my_utf8_string absolute, relative;
    build_cut_list_text_2d_utf8(sheet_, absolute, app_settings.show_results.export_cuts_settings, 0, 0);
    build_cut_list_text_2d_utf8(sheet_, relative, app_settings.show_results.export_cuts_settings, 0, 1);
    // Makes sure the two texts differ, so the equality below proves the relative cuts were used.
    ASSERT_NE(std::string(absolute.c_str()), std::string(relative.c_str()));
    EXPECT_EQ(scratch_folder::read(path), cut_program_file_bytes(relative.c_str()));
}

TEST_F(tabular_window_test, CancellingTheOptionsWindowWritesNothing)
{
    // Cancelling the options ends the action before any save dialog opens.
    services_.options_ok = false;
    window_->set_source(tabular_mode_guillotine, &sheet_, nullptr, 0, false, false);
    show([](Tf_tabular_view_window& w) {
        w.pc_main->setActivePage(w.ts_cuts_2d);
        w.tb_advanced_exportClick();
    });
    // Only the window's own modal was recorded.
    EXPECT_EQ(dialogs_.records().size(), 1u);
}

TEST(CutProgramBytes, EveryLineEndsWithCrLf)
{
    // A bare line feed becomes CR LF, existing CR LF pairs are kept as they are, and a last line
    // without an ending still gets CR LF.
    EXPECT_EQ(cut_program_file_bytes("a\nb"), "a\r\nb\r\n");
    EXPECT_EQ(cut_program_file_bytes("a\r\nb\n"), "a\r\nb\r\n");
    // Empty text stays empty, with no line ending added.
    EXPECT_EQ(cut_program_file_bytes(""), "");
}

}  // namespace

namespace {

TEST_F(tabular_window_test, ExportAndPrintAreOfferedOnlyWhenSomethingCarriesThemOut)
{
    window_->set_source(tabular_mode_guillotine, &sheet_, nullptr, 0, false, false);
    show([](Tf_tabular_view_window& w) {
        EXPECT_TRUE(w.tb_export->isEnabled());
        EXPECT_TRUE(w.tb_print->isEnabled());
    });
    // With default-constructed services the window has nothing to export or print through, so both
    // buttons turn off.
    window_->services = t_tabular_view_services();
    show([](Tf_tabular_view_window& w) {
        EXPECT_FALSE(w.tb_export->isEnabled());
        EXPECT_FALSE(w.tb_print->isEnabled());
    });
}

}  // namespace

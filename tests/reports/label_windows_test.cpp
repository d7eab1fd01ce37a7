// The label settings windows (layouts in and out, Cancel, the preview, the
// stored values) and the label commands with their counts, boxes, titles
// and jobs, printed to PDF files.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include "../gui_support/scripted_responder.h"
#include "reports/reports.h"
#include "report_test_support.h"
#include "translations/ui_language.h"
#include "ui/printer.h"

namespace {

// Fixture for the settings-window tests: each test loads the English interface language and gets
// its own private_store, whose file the windows read when they are built and the stock window
// writes when it is destroyed.
class label_windows : public ::testing::Test {
protected:
    label_windows() { load_ui_language("English"); }

    // Returns the whole store file as UTF-8 text, or an empty string when the file cannot be
    // opened, so a store no window has written to contains no key.
    QString stored() const
    {
        QFile file(store.store_file());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    private_store store;
};

TEST_F(label_windows, show_settings_keeps_to_the_ranges_and_read_settings_gives_whole_numbers)
{
    Tf_adhesive_labels_parts_settings_window window;
    t_adhesive_labels_settings layout;
    // Rows 30, columns 7 and a left margin of 25 lie above what the window holds: read_settings
    // below gives 20, 5 and 20, and the top margin 2.7 comes back cut to 2.
    layout.num_rows = 30;
    layout.num_cols = 7;
    layout.paper_top_margin_percent = 2.7;
    layout.paper_left_margin_percent = 25;
    layout.label_margin_percent = 0;
    layout.label_count_1d = 12;
    layout.label_count_2d = 34;
    layout.show_customer = 0;
    // Spaces at both ends and a run of spaces inside; reading trims only the ends.
    layout.custom_text1 = my_w_string(u"  hand   with care ");
    window.show_settings(layout);
    EXPECT_EQ(window.lNr1D->text(), "12");
    EXPECT_EQ(window.lNr2D->text(), "34");
    EXPECT_FALSE(window.cbClientName->isChecked());

    // back starts with its own 1D count and absolute top margin, so the test can show that
    // read_settings leaves those fields alone.
    t_adhesive_labels_settings back;
    back.label_count_1d = 5;
    back.paper_top_margin = 7.5;
    window.read_settings(back);
    EXPECT_EQ(back.num_rows, 20);
    EXPECT_EQ(back.num_cols, 5);
    EXPECT_EQ(back.paper_top_margin_percent, 2.0);
    EXPECT_EQ(back.paper_left_margin_percent, 20.0);
    EXPECT_EQ(back.label_margin_percent, 0.0);
    EXPECT_EQ(back.show_customer, 0);
    EXPECT_EQ(back.custom_text1.str(), u"hand   with care");
    // Counts and absolute margins stay.
    EXPECT_EQ(back.label_count_1d, 5);
    EXPECT_EQ(back.paper_top_margin, 7.5);

    // Text made only of spaces trims to nothing, so custom_text1 ends up empty instead of holding
    // the spaces.
    window.eCustomMessage->setText("    ");
    window.read_settings(back);
    EXPECT_TRUE(back.custom_text1.str().empty());

    // The stock window is shown the same layout with a label margin of 0, yet reads back 1, where
    // the parts window read back 0.
    Tf_adhesive_labels_stock_settings_window stock;
    stock.show_settings(layout);
    t_adhesive_labels_settings inventory;
    inventory.show_customer = 0;
    inventory.show_edge_band = 0;
    stock.read_settings(inventory);
    EXPECT_EQ(inventory.label_margin_percent, 1.0);
    // No boxes for them: left as they were.
    EXPECT_EQ(inventory.show_customer, 0);
    EXPECT_EQ(inventory.show_edge_band, 0);
}

TEST_F(label_windows, cancel_puts_back_the_showing_but_not_the_custom_text)
{
    Tf_adhesive_labels_parts_settings_window window;
    t_adhesive_labels_settings layout;
    layout.label_margin_percent = 5;
    layout.font.name = my_w_string(u"DejaVu Sans");
    window.show_settings(layout);
    t_scripted_responder dialogs;
    // The scripted user changes every kind of control and then clicks Cancel; after ShowModal the
    // margins, rows, boxes, row distance and the font dialog's font are back to what show_settings
    // put there, while the custom text keeps what was typed.
    dialogs.expect_modal(mrCancel, [&](TForm&) {
        window.udMarginsOfTheLabel->setPosition(8);
        window.udRows->setPosition(2);
        window.cbDate->setChecked(false);
        window.udDistanceBetweenRows->setPosition(40);
        window.FontDialog1.Font = QFont("Other");
        window.eCustomMessage->setText("kept");
        window.bbCancel->click();
    });
    EXPECT_EQ(window.ShowModal(), mrCancel);
    EXPECT_EQ(window.udMarginsOfTheLabel->Position(), 5);
    // 8 rows and a row distance of 10 come from the default layout, which sets neither field.
    EXPECT_EQ(window.udRows->Position(), 8);
    EXPECT_TRUE(window.cbDate->isChecked());
    EXPECT_EQ(window.udDistanceBetweenRows->Position(), 10);
    EXPECT_EQ(window.FontDialog1.Font.family(), "DejaVu Sans");
    EXPECT_EQ(window.eCustomMessage->text(), "kept");
    EXPECT_EQ(window.windowTitle(), "Adhesive labels-PIECES");
}

TEST_F(label_windows, the_preview_follows_the_margins_and_the_boxes)
{
    Tf_adhesive_labels_stock_settings_window window;
    t_scripted_responder dialogs;
    dialogs.expect_modal(mrOk, [&](TForm&) {
        // The paper rectangle is taken before any margin moves, so each expected position comes
        // from the same shape: a left margin of 10 puts sLeft one tenth of the paper width in, and
        // a bottom margin of 20 puts sBottom one fifth of the height above the bottom edge.
        const QRect paper = window.sPaper->geometry();
        window.udLeft->setPosition(10);
        EXPECT_EQ(window.sLeft->x(), paper.left() + paper.width() / 10);
        window.udBottom->setPosition(20);
        EXPECT_EQ(window.sBottom->y(), paper.top() + paper.height() - paper.height() / 5);
        // The label preview uses the same percent rule inside sh_Label: with a margin of 10 and a
        // label 200 wide, the company name starts 20 in and the date ends 20 before the right
        // edge.
        const QRect label = window.sh_Label->geometry();
        window.udMarginsOfTheLabel->setPosition(10);
        EXPECT_EQ(window.lPreviewCompanyName->x(), label.left() + label.width() / 10);
        EXPECT_EQ(window.lPreviewDate->x() + window.lPreviewDate->width(),
                  label.left() + label.width() - label.width() / 10);
        window.cbDate->setChecked(false);
        EXPECT_TRUE(window.lPreviewDate->isHidden());
        window.eCustomMessage->setText("ON TOP");
        EXPECT_EQ(window.lPreviewCustomMessage->text(), "ON TOP");
    });
    EXPECT_EQ(window.ShowModal(), mrOk);
    EXPECT_EQ(window.windowTitle(), "Adhesive labels-STOCK");
}

TEST_F(label_windows, the_font_dialog_sets_the_label_font)
{
    Tf_adhesive_labels_parts_settings_window window;
    t_scripted_responder dialogs;
    QFont chosen("DejaVu Serif", 14);
    chosen.setBold(true);
    // The first font dialog returns the chosen font; the second expectation gives none, and the
    // button text and read_settings still hold the first choice.
    dialogs.expect_font(chosen);
    dialogs.expect_font();
    window.bbFontClick();
    window.bbFontClick();
    // The button shows only family and point size; bold reaches layout.font through read_settings.
    EXPECT_EQ(window.bbFont->text(), "DejaVu Serif, 14");
    t_adhesive_labels_settings layout;
    window.read_settings(layout);
    EXPECT_EQ(layout.font.name.str(), u"DejaVu Serif");
    EXPECT_EQ(layout.font.size, 14);
    EXPECT_TRUE(layout.font.bold);
}

TEST_F(label_windows, stored_values_in_their_reading_orders)
{
    // Integer margins, a font, and the demand window's label margin.
    store.write("<value name=\"DemandPrintStickerCant\" type=\"integer\">0</value>\n"
                "<value name=\"DemandPrintStickerRows\" type=\"integer\">40</value>\n"
                "<value name=\"DemandBottomStickerMargin\" type=\"integer\">3</value>\n"
                "<value name=\"DemandTopStickerMargin\" type=\"integer\">4</value>\n"
                "<value name=\"DemandLeftStickerMargin\" type=\"integer\">5</value>\n"
                "<value name=\"DemandRightStickerMargin\" type=\"integer\">6</value>\n"
                "<value name=\"DemandStickerFontName\" type=\"string\">DejaVu Sans</value>\n"
                "<value name=\"DemandStickerFontSize\" type=\"integer\">11</value>\n"
                "<value name=\"DemandStickerFontItalic\" type=\"integer\">1</value>\n"
                "<value name=\"DemandMarginsOfTheLabel\" type=\"integer\">7</value>\n");
    {
        // The window reads the Demand keys in its constructor: 40 rows come out as 20, the top of
        // the rows range seen in the first test, and bold, having no stored key, stays off.
        Tf_adhesive_labels_parts_settings_window window;
        EXPECT_FALSE(window.cbCant->isChecked());
        EXPECT_EQ(window.udRows->Position(), 20);
        EXPECT_EQ(window.udBottom->Position(), 3);
        EXPECT_EQ(window.udTop->Position(), 4);
        EXPECT_EQ(window.udLeft->Position(), 5);
        EXPECT_EQ(window.udRight->Position(), 6);
        EXPECT_EQ(window.FontDialog1.Font.family(), "DejaVu Sans");
        EXPECT_EQ(window.FontDialog1.Font.pointSize(), 11);
        EXPECT_TRUE(window.FontDialog1.Font.italic());
        EXPECT_FALSE(window.FontDialog1.Font.bold());
        EXPECT_EQ(window.udMarginsOfTheLabel->Position(), 7);
    }
    // Margins kept as 8-byte reals are cut to whole numbers.
    store.write("<value name=\"InventoryBottomStickerMargin\" type=\"binary\">9A99999999990540</value>\n"
                "<value name=\"InventoryTopStickerMargin\" type=\"binary\">000000000000F03F</value>\n"
                "<value name=\"InventoryLeftStickerMargin\" type=\"binary\">0000000000000000</value>\n"
                "<value name=\"InventoryRightStickerMargin\" type=\"binary\">0000000000003440</value>\n");
    {
        // The stock window reads the Inventory keys; these margins are stored as binary 8-byte
        // reals and each is cut to a whole number.
        Tf_adhesive_labels_stock_settings_window window;
        EXPECT_EQ(window.udBottom->Position(), 2);  // 2.7
        EXPECT_EQ(window.udTop->Position(), 1);
        EXPECT_EQ(window.udLeft->Position(), 0);
        EXPECT_EQ(window.udRight->Position(), 20);
        // Without stored font values the class library's default font.
        EXPECT_EQ(window.FontDialog1.Font.family(), QFont().family());
    }
}

TEST_F(label_windows, a_missing_margin_ends_the_reading)
{
    // Columns and the bottom margin are read, but the top margin key is missing, so reading stops
    // there and the material, date, font, row distance and label margin keys after it have no
    // effect.
    store.write("<value name=\"DemandPrintStickerColumns\" type=\"integer\">2</value>\n"
                "<value name=\"DemandBottomStickerMargin\" type=\"integer\">3</value>\n"
                "<value name=\"DemandPrintStickerMaterial\" type=\"integer\">0</value>\n"
                "<value name=\"DemandPrintStickerDate\" type=\"integer\">0</value>\n"
                "<value name=\"DemandStickerFontName\" type=\"string\">DejaVu Sans</value>\n"
                "<value name=\"DemandStickerDistanceBetweenRows\" type=\"integer\">50</value>\n"
                "<value name=\"DemandMarginsOfTheLabel\" type=\"integer\">7</value>\n");
    Tf_adhesive_labels_parts_settings_window window;
    EXPECT_EQ(window.udColumns->Position(), 2);
    EXPECT_EQ(window.udBottom->Position(), 3);
    // Both boxes stay checked although their stored values are 0, because reading ended before
    // them.
    EXPECT_TRUE(window.cbMaterial->isChecked());
    EXPECT_TRUE(window.cbDate->isChecked());
    // The family the window holds when no font is read from the store.
    EXPECT_EQ(window.FontDialog1.Font.family(), "Tahoma");
    EXPECT_EQ(window.udDistanceBetweenRows->Position(), 10);
    EXPECT_EQ(window.udMarginsOfTheLabel->Position(), 0);

    // A value of the wrong type ends it too.
    store.write("<value name=\"InventoryPrintStickerPieceSize\" type=\"integer\">0</value>\n"
                "<value name=\"InventoryPrintStickerCompanyName\" type=\"string\">no</value>\n"
                "<value name=\"InventoryPrintStickerInventoryLabel\" type=\"integer\">0</value>\n");
    // The piece-size value before the string-typed company-name key is applied; the
    // inventory-label 0 after it is not, so that box stays checked.
    Tf_adhesive_labels_stock_settings_window stock;
    EXPECT_FALSE(stock.cbPieceSize->isChecked());
    EXPECT_TRUE(stock.cbInventoryLabel->isChecked());
}

TEST_F(label_windows, only_the_inventory_window_writes_its_values_at_exit)
{
    {
        // The parts window writes nothing when it is destroyed, so the store gains no Demand key.
        Tf_adhesive_labels_parts_settings_window demand;
        demand.udRows->setPosition(4);
    }
    EXPECT_FALSE(stored().contains("Demand"));
    {
        // Destroying the stock window writes its settings under Inventory names, margins as
        // integers here, and the next stock window reads them back.
        Tf_adhesive_labels_stock_settings_window window;
        window.udRows->setPosition(4);
        window.udLeft->setPosition(9);
        window.cbDate->setChecked(false);
        window.udDistanceBetweenRows->setPosition(33);
        window.FontDialog1.Font = QFont("DejaVu Sans", 12);
    }
    const QString text = stored();
    EXPECT_TRUE(text.contains("name=\"InventoryPrintStickerRows\" type=\"integer\">4<"));
    EXPECT_TRUE(text.contains("name=\"InventoryLeftStickerMargin\" type=\"integer\">9<"));
    EXPECT_TRUE(text.contains("name=\"InventoryPrintStickerDate\" type=\"integer\">0<"));
    EXPECT_TRUE(text.contains("name=\"InventoryStickerDistanceBetweenRows\" type=\"integer\">33<"));
    EXPECT_TRUE(text.contains("name=\"InventoryStickerFontName\" type=\"string\">DejaVu Sans<"));
    EXPECT_TRUE(text.contains("name=\"InventoryStickerFontSize\" type=\"integer\">12<"));
    // The label margin is not among the values written.
    EXPECT_FALSE(text.contains("MarginsOfTheLabel"));
    Tf_adhesive_labels_stock_settings_window again;
    EXPECT_EQ(again.udRows->Position(), 4);
    EXPECT_FALSE(again.cbDate->isChecked());
    EXPECT_EQ(again.FontDialog1.Font.pointSize(), 12);
}

// --- the commands ------------------------------------------------------------------

class label_commands : public label_windows {
protected:
    // Builds three sheets with quantities 1, 2 and 3, each with two 600 by 400 pieces labelled
    // S<sheet>P<piece>, and one bar of quantity 2 with three 700 pieces all labelled BARPIECE;
    // with 8 rows and 3 columns a page holds 24 labels.
    label_commands()
    {
        layout.num_rows = 8;
        layout.num_cols = 3;
        layout.font.name = my_w_string(u"DejaVu Sans");
        layout.font.size = 8;
        for (int s = 0; s < 3; ++s) {
            auto* sheet = new t_solution_fractional_2d();
            sheet->quantity = s + 1;
            sheet->sheet.material = my_w_string(u"Oak");
            for (int p = 0; p < 2; ++p) {
                t_piece_fractional_2d piece;
                piece.length.whole = 600;
                piece.width.whole = 400;
                // Labels such as S0P0 or S2P1 let each sheet's labels be counted in the PDF text.
                piece.label = my_w_string((u"S" + std::u16string(1, char16_t(u'0' + s)) + u"P" +
                                           std::u16string(1, char16_t(u'0' + p)))
                                              .c_str());
                sheet->pieces.push_back(piece);
            }
            // The list takes the heap-allocated sheet; the bar below is handed over the same way.
            sheets.append_owned(sheet);
        }
        auto* bar = new t_solution_fractional_1d();
        bar->quantity = 2;
        bar->material = my_w_string(u"Pipe");
        for (int p = 0; p < 3; ++p) {
            t_piece_fractional_1d piece;
            piece.length.whole = 700;
            piece.label = my_w_string(u"BARPIECE");
            bar->pieces.push_back(piece);
        }
        bars.append_owned(bar);
    }

    // Runs pdfinfo on the file and returns the text after "Title:" on its title line, or an empty
    // string when no such line is printed.
    QString pdf_title(const QString& path)
    {
        for (const QString& line : run_tool("pdfinfo", {path}).split('\n'))
            if (line.startsWith("Title:"))
                return line.mid(6).trimmed();
        return QString();
    }

    t_adhesive_labels_settings layout;
    // A single parts window is passed to every command call in a test and shown by each of them.
    Tf_adhesive_labels_parts_settings_window window;
    t_list_of_sheets_2d sheets;
    t_list_of_bars bars;
};

TEST_F(label_commands, one_sheet_counts_its_labels_and_titles_its_job_by_index)
{
    // Sheet 2 has quantity 3 and two pieces, so the command counts 3 × 2 = 6 labels, shows that
    // count in the window and prints each piece label three times.
    const QString pdf = store.path("sheet.pdf");
    t_scripted_responder dialogs;
    dialogs.expect_modal(mrOk, [&](TForm&) {
        // The window shows the sheet's count and only the 2D box checked.
        EXPECT_EQ(window.lNr2D->text(), "6");
        EXPECT_EQ(window.lNr1D->text(), "0");
        EXPECT_TRUE(window.cbPrint2D->isChecked());
        EXPECT_FALSE(window.cbPrint1D->isChecked());
    });
    dialogs.expect_print(pdf);
    // The third field is the customer name, which appears on the printed labels.
    print_labels_one_sheet_2d(&sheets, 2, {layout, window, my_w_string(u"ACME")});
    EXPECT_EQ(pdf_title(pdf), "Adhesive labels-Sheet#2");
    const QString text = pdf_text(pdf);
    EXPECT_EQ(text.count("S2P0"), 3);
    EXPECT_EQ(text.count("S2P1"), 3);
    EXPECT_FALSE(text.contains("S1P0"));
    EXPECT_TRUE(text.contains("ACME"));
    // The command writes the count it showed back into the layout.
    EXPECT_EQ(layout.label_count_2d, 6);
}

TEST_F(label_commands, all_sheets_and_all_bars)
{
    const QString pdf = store.path("all.pdf");
    {
        t_scripted_responder dialogs;
        // All sheets together give 2 × (1 + 2 + 3) = 12 labels, and the job title carries no
        // index.
        dialogs.expect_modal(mrOk, [&](TForm&) { EXPECT_EQ(window.lNr2D->text(), "12"); });
        dialogs.expect_print(pdf);
        print_labels_all_sheets_2d(&sheets, {layout, window, my_w_string()});
    }
    EXPECT_EQ(pdf_title(pdf), "Adhesive labels");
    EXPECT_EQ(pdf_text(pdf).count(QRegularExpression("S\\dP\\d")), 12);
    const QString bar_pdf = store.path("bars.pdf");
    {
        t_scripted_responder dialogs;
        // Bar 0 has quantity 2 and three pieces, so 6 labels, each with the bar's material.
        dialogs.expect_modal(mrOk, [&](TForm&) { EXPECT_EQ(window.lNr1D->text(), "6"); });
        dialogs.expect_print(bar_pdf);
        print_labels_one_bar_1d(&bars, 0, {layout, window, my_w_string()});
    }
    EXPECT_EQ(pdf_title(bar_pdf), "Adhesive labels-Bar#0");
    EXPECT_EQ(pdf_text(bar_pdf).count("BARPIECE"), 6);
    EXPECT_TRUE(pdf_text(bar_pdf).contains("Pipe"));
}

TEST_F(label_commands, an_index_outside_the_list_does_nothing)
{
    // The responder fails the test on any window or dialog.
    t_scripted_responder dialogs;
    // Negative indices, the index just past each list and a null list all return before any window
    // opens.
    print_labels_one_bar_1d(&bars, -1, {layout, window, my_w_string()});
    print_labels_one_bar_1d(&bars, -2, {layout, window, my_w_string()});
    print_labels_one_bar_1d(&bars, 1, {layout, window, my_w_string()});
    print_labels_one_sheet_2d(&sheets, 3, {layout, window, my_w_string()});
    print_labels_one_sheet_2d(&sheets, -1, {layout, window, my_w_string()});
    print_labels_one_sheet_2d(nullptr, 0, {layout, window, my_w_string()});
    EXPECT_TRUE(dialogs.records().empty());
}

TEST_F(label_commands, cancel_or_a_cleared_box_prints_nothing)
{
    const QString pdf = store.path("none.pdf");
    {
        t_scripted_responder dialogs;
        // Cancel in the settings window ends the command before any print dialog.
        dialogs.expect_modal(mrCancel);
        print_labels_all_sheets_2d(&sheets, {layout, window, my_w_string()});
    }
    {
        // Only the 1D box left: the 2D command ends before the print dialog.
        t_scripted_responder dialogs;
        dialogs.expect_modal(mrOk, [&](TForm&) {
            window.cbPrint2D->setChecked(false);
            window.cbPrint1D->setChecked(true);
        });
        print_labels_all_sheets_2d(&sheets, {layout, window, my_w_string()});
    }
    {
        t_scripted_responder dialogs;
        // The print dialog is answered with an empty path, so no file is made; the rows set in the
        // window still reach the layout.
        dialogs.expect_modal(mrOk, [&](TForm&) { window.udRows->setPosition(4); });
        dialogs.expect_print(QString());
        print_piece_stickers(sheets.at(0)->pieces[0], 3, my_w_string(u"Oak"), {layout, window, my_w_string()});
    }
    EXPECT_FALSE(QFile::exists(pdf));
    // The layout keeps what the window held.
    EXPECT_EQ(layout.num_rows, 4);
}

TEST_F(label_commands, a_job_one_label_longer_than_a_page_and_an_exactly_full_page)
{
    const struct {
        int quantity;
        int pages;
    } cases[] = {{12, 1}, {13, 2}};
    // 4 rows by 3 columns hold 12 labels per page: 12 labels fill exactly one page, and 13 need a
    // second page for the last label.
    layout.num_rows = 4;
    for (const auto& c : cases) {
        const QString pdf = store.path(QString("stickers%1.pdf").arg(c.quantity));
        t_scripted_responder dialogs;
        dialogs.expect_modal(mrOk);
        dialogs.expect_print(pdf);
        print_piece_stickers(sheets.at(0)->pieces[0], c.quantity, my_w_string(u"Oak"),
                             {layout, window, my_w_string()});
        EXPECT_EQ(pdf_pages(pdf), c.pages) << c.quantity;
        EXPECT_EQ(pdf_text(pdf).count("S0P0"), c.quantity);
    }
}

}  // namespace

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <QMenu>

#include "ui/clipboard.h"
#include "ui/dialog_responder.h"
#include "ui/printer.h"
#include "scripted_responder.h"

TEST(WindowStandIns, TheClipboardCarriesUnicodeText)
{
    const QString text = QString::fromUtf8("Eiche \xC3\xB8 600\t400\r\n\xE6\x9D\xBF\t2");
    set_clipboard_text(text);
    // Text was just set, so an empty read means the platform has no clipboard.
    if (clipboard_text().isEmpty())
        GTEST_SKIP() << "no clipboard on this platform";
    EXPECT_EQ(clipboard_text(), text);
}

TEST(WindowStandIns, APopUpMenuRunsTheChosenItemWithoutBlocking)
{
    QMenu menu;
    int saved_as = 0;
    int exported = 0;
    QObject::connect(menu.addAction("Save As"), &QAction::triggered, [&] { ++saved_as; });
    menu.addSeparator();
    QObject::connect(menu.addAction("Export"), &QAction::triggered, [&] { ++exported; });

    t_scripted_responder dialogs;
    // The first answer triggers the "Export" action; the second closes the menu without choosing
    // anything.
    dialogs.expect_popup("Export");
    dialogs.expect_popup();
    popup_menu_at(menu, QPoint(120, 40));
    popup_menu_at(menu, QPoint(0, 0));

    EXPECT_EQ(exported, 1);
    EXPECT_EQ(saved_as, 0);
    ASSERT_EQ(dialogs.records().size(), 2u);
    EXPECT_EQ(dialogs.records()[0].point, QPoint(120, 40));
    // A separator is recorded as an empty item.
    EXPECT_EQ(dialogs.records()[0].items, (QStringList{"Save As", "", "Export"}));
}

TEST(WindowStandIns, ThePrintDialogSetsThePrinterUpOrCancels)
{
    TPrinter printer;
    printer.set_title("PARTS");
    t_scripted_responder dialogs;
    // An empty file name cancels the dialog, so the first run returns false and leaves the printer
    // as it was.
    dialogs.expect_print(QString());
    dialogs.expect_print("/tmp/kw-grid.pdf");
    EXPECT_FALSE(run_print_dialog(printer));
    EXPECT_TRUE(run_print_dialog(printer));
    EXPECT_EQ(printer.device().outputFileName(), "/tmp/kw-grid.pdf");
    EXPECT_EQ(dialogs.records().at(0).text, "PARTS");
}

TEST(WindowStandIns, ThePrintDialogAnswersWithARangeThatTheCommandReadsBack)
{
    TPrinter printer;
    TPrintDialogSetup& setup = printer.dialog_setup;
    setup.min_page = setup.from_page = 1;
    setup.max_page = setup.to_page = 4;
    setup.print_range = prPageNums;
    setup.selection = true;
    t_scripted_responder dialogs;
    dialogs.expect_print("/tmp/kw-keep.pdf");
    // Pages 2 to 9 go past the four the dialog offers; they still come back unchanged.
    dialogs.expect_print_pages("/tmp/kw-pages.pdf", 2, 9);
    dialogs.expect_print_selection("/tmp/kw-selection.pdf");
    dialogs.expect_print_all("/tmp/kw-all.pdf");

    // Confirmed as it opened: the range stays.
    ASSERT_TRUE(run_print_dialog(printer));
    EXPECT_EQ(setup.print_range, prPageNums);
    EXPECT_EQ(setup.from_page, 1);
    EXPECT_EQ(setup.to_page, 4);
    // Answering with a file name marks the setup as printed to a file.
    EXPECT_TRUE(setup.printed_to_file);

    // Typed numbers beyond the offered pages reach the command as typed.
    ASSERT_TRUE(run_print_dialog(printer));
    EXPECT_EQ(setup.print_range, prPageNums);
    EXPECT_EQ(setup.from_page, 2);
    EXPECT_EQ(setup.to_page, 9);
    EXPECT_EQ(printer.device().outputFileName(), "/tmp/kw-pages.pdf");

    ASSERT_TRUE(run_print_dialog(printer));
    EXPECT_EQ(setup.print_range, prSelection);
    ASSERT_TRUE(run_print_dialog(printer));
    EXPECT_EQ(setup.print_range, prAllPages);
    EXPECT_EQ(printer.device().outputFileName(), "/tmp/kw-all.pdf");

    // Each record keeps what the dialog offered when it opened.
    ASSERT_EQ(dialogs.records().size(), 4u);
    EXPECT_EQ(dialogs.records()[0].print_setup.max_page, 4);
    EXPECT_EQ(dialogs.records()[0].print_setup.print_range, prPageNums);
    // Each dialog opens with what the run before it left: the third opened with pages up to 9, and
    // the fourth with the selection.
    EXPECT_EQ(dialogs.records()[2].print_setup.to_page, 9);
    EXPECT_EQ(dialogs.records()[3].print_setup.print_range, prSelection);
}

TEST(WindowStandIns, ARangeThatThePrintDialogDoesNotOfferFailsTheTest)
{
    TPrinter printer;
    // This dialog offers neither the selection nor page numbers, so answers asking for either fail
    // the test once.
    printer.dialog_setup.selection = false;
    printer.dialog_setup.page_numbers = false;
    EXPECT_NONFATAL_FAILURE(
        {
            t_scripted_responder dialogs;
            dialogs.expect_print_selection("/tmp/kw-selection.pdf");
            run_print_dialog(printer);
        },
        "does not offer the selection");
    EXPECT_NONFATAL_FAILURE(
        {
            t_scripted_responder dialogs;
            dialogs.expect_print_pages("/tmp/kw-pages.pdf", 1, 2);
            run_print_dialog(printer);
        },
        "does not offer page numbers");
}

#include <gtest/gtest.h>

#include <QMenu>

#include "ui/clipboard.h"
#include "ui/dialog_responder.h"
#include "ui/printer.h"
#include "scripted_responder.h"

TEST(WindowStandIns, TheClipboardCarriesUnicodeText)
{
    const QString text = QString::fromUtf8("Eiche \xC3\xB8 600\t400\r\n\xE6\x9D\xBF\t2");
    set_clipboard_text(text);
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
    dialogs.expect_popup("Export");
    dialogs.expect_popup();
    popup_menu_at(menu, QPoint(120, 40));
    popup_menu_at(menu, QPoint(0, 0));

    EXPECT_EQ(exported, 1);
    EXPECT_EQ(saved_as, 0);
    ASSERT_EQ(dialogs.records().size(), 2u);
    EXPECT_EQ(dialogs.records()[0].point, QPoint(120, 40));
    EXPECT_EQ(dialogs.records()[0].items, (QStringList{"Save As", "", "Export"}));
}

TEST(WindowStandIns, ThePrintDialogSetsThePrinterUpOrCancels)
{
    TPrinter printer;
    printer.set_title("PARTS");
    t_scripted_responder dialogs;
    dialogs.expect_print(QString());
    dialogs.expect_print("/tmp/kw-grid.pdf");
    EXPECT_FALSE(run_print_dialog(printer));
    EXPECT_TRUE(run_print_dialog(printer));
    EXPECT_EQ(printer.device().outputFileName(), "/tmp/kw-grid.pdf");
    EXPECT_EQ(dialogs.records().at(0).text, "PARTS");
}

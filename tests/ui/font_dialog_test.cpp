/*
 * Checks that the font dialog starts from the font it holds and changes it only on a confirmed
 * choice. The first scripted answer cancels and the second picks a bold 9-point Courier New.
 */
#include <gtest/gtest.h>

#include "ui/font_dialog.h"
#include "scripted_responder.h"

TEST(FontDialog, StartsAtItsFontAndTakesOnlyAConfirmedChoice)
{
    t_scripted_responder dialogs;
    QFont chosen("Courier New", 9);
    chosen.setBold(true);
    dialogs.expect_font();
    dialogs.expect_font(chosen);

    TFontDialog dialog;
    dialog.Font = QFont("Times New Roman", 12);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Font.family(), QString("Times New Roman"));
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Font, chosen);

    ASSERT_EQ(dialogs.records().size(), 2u);
    EXPECT_EQ(dialogs.records()[0].what, t_dialog_record::kind::font);
    EXPECT_EQ(dialogs.records()[0].font.pointSize(), 12);
    // The second showing is still offered Times New Roman, because the cancelled first showing
    // left Font alone.
    EXPECT_EQ(dialogs.records()[1].text, QString("Times New Roman"));
}

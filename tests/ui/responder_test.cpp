#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "ui/dialog_responder.h"
#include "ui/file_dialogs.h"
#include "scripted_responder.h"

TEST(ScriptedResponder, AnswersInOrderAndRecordsEveryText)
{
    t_scripted_responder dialogs;
    // The answers are queued in the order the calls below ask for them; expect_input(false)
    // cancels, so the last InputQuery returns false and leaves its string unchanged.
    dialogs.expect_message(mrNo);
    dialogs.expect_input(true, "Oak 18");
    dialogs.expect_show_message();
    dialogs.expect_input(false);

    EXPECT_EQ(MessageDlg("Save the changes?", mtConfirmation, mbYesNoCancel), mrNo);
    QString name = "Oak";
    EXPECT_TRUE(InputQuery("Material", "Name", name));
    EXPECT_EQ(name, "Oak 18");
    ShowMessage("Done");
    QString kept = "Beech";
    EXPECT_FALSE(InputQuery("Material", "Other name", kept));
    EXPECT_EQ(kept, "Beech");

    // For an input query the recorded text is its prompt ("Name"), not its caption, which the
    // record keeps separately.
    EXPECT_EQ(dialogs.texts(), (QStringList{"Save the changes?", "Name", "Done", "Other name"}));
    EXPECT_EQ(dialogs.records()[0].buttons, mbYesNoCancel);
    EXPECT_EQ(dialogs.records()[1].caption, "Material");
    EXPECT_TRUE(dialogs.all_answered());
}

TEST(ScriptedResponder, FailsTheTestOnADialogItDidNotExpect)
{
    // With nothing queued, the dialog fails the test and returns mrCancel.
    EXPECT_NONFATAL_FAILURE(
        {
            t_scripted_responder dialogs;
            EXPECT_EQ(MessageDlg("Surprise", mtWarning, mbOK), mrCancel);
        },
        "Unexpected message dialog: \"Surprise\"");
    // Only one failure is allowed here, so the message answer that the folder chooser did not
    // match must stay queued: "x" takes it and "y" takes the second.
    EXPECT_NONFATAL_FAILURE(
        {
            t_scripted_responder dialogs;
            dialogs.expect_message(mrOk);
            QString folder = "/tmp/";
            EXPECT_FALSE(SelectDirectory("Working folder", folder, true));
            dialogs.expect_message(mrOk);
            MessageDlg("x", mtWarning, mbOK);
            MessageDlg("y", mtWarning, mbOK);
        },
        "expected a message dialog but got a folder chooser");
    // An answer still queued when the responder is destroyed fails the test.
    EXPECT_NONFATAL_FAILURE(
        {
            t_scripted_responder dialogs;
            dialogs.expect_save("/tmp/a.xml");
        },
        "expected a save dialog that never came");
}

TEST(ScriptedResponder, RestoresTheResponderBeforeIt)
{
    // Whatever responder was current before any scripted one; each scripted responder must put
    // back the one it replaced.
    t_dialog_responder* program = &dialog_responder();
    {
        t_scripted_responder outer;
        {
            t_scripted_responder inner;
            EXPECT_EQ(&dialog_responder(), &inner);
        }
        EXPECT_EQ(&dialog_responder(), &outer);
    }
    EXPECT_EQ(&dialog_responder(), program);
}

TEST(FileDialogs, SaveDialogShowsItsSettingsAndTakesTheChoice)
{
    t_scripted_responder dialogs;
    // The save answer chooses the name "sheet" and filter 3, PNG. The empty name for the open
    // dialog cancels it, so its FileName keeps "old.xml".
    dialogs.expect_save("/work/results/sheet", 3);
    dialogs.expect_open(QString());

    TSaveDialog save;
    save.Title = "Save picture";
    save.InitialDir = "/work/results/";
    save.FileName = "Project_1";
    save.Filter = "JPEG|*.jpeg|Bitmap|*.bmp|PNG|*.png";
    save.FilterIndex = 2;
    save.DefaultExt = "bmp";
    save.OverwritePrompt = true;
    ASSERT_TRUE(save.Execute());
    // The name typed without an extension gets that of the type chosen.
    EXPECT_EQ(save.FileName, "/work/results/sheet.png");
    EXPECT_EQ(save.FilterIndex, 3);

    // The record keeps the settings the dialog opened with, such as filter index 2, not the
    // answer.
    const t_dialog_record& shown = dialogs.records().at(0);
    EXPECT_EQ(shown.what, t_dialog_record::kind::save);
    EXPECT_EQ(shown.caption, "Save picture");
    EXPECT_EQ(shown.initial_dir, "/work/results/");
    EXPECT_EQ(shown.file_name, "Project_1");
    EXPECT_EQ(shown.filter_index, 2);
    EXPECT_TRUE(shown.overwrite_prompt);

    TOpenDialog open;
    open.FileName = "old.xml";
    EXPECT_FALSE(open.Execute());
    EXPECT_EQ(open.FileName, "old.xml");
}

TEST(FileDialogs, FiltersBecomeQtNameFilters)
{
    struct row {
        const char* filter;
        QStringList expected;
    };
    // Each description|patterns pair becomes "description (patterns)", with ';' between patterns
    // turned into spaces; an empty pattern still gets empty parentheses.
    const row rows[] = {
        {"", {}},
        {"xml|*.xml", {"xml (*.xml)"}},
        {"JPEG|*.jpeg|Bitmap|*.bmp", {"JPEG (*.jpeg)", "Bitmap (*.bmp)"}},
        {"*.jpg;*.jpeg;*.bmp;*.png|*.jpg;*.jpeg;*.bmp;*.png",
         {"*.jpg;*.jpeg;*.bmp;*.png (*.jpg *.jpeg *.bmp *.png)"}},
        {"Odd|", {"Odd ()"}},
        // Descriptions that name their patterns show them once.
        {"XML (*.xml)|*.xml", {"XML (*.xml)"}},
        {"Tables (*.csv;*.txt)|*.csv;*.txt", {"Tables (*.csv *.txt)"}},
        {"Old (*.dat)|*.xml", {"Old (*.dat) (*.xml)"}},
    };
    for (const row& r : rows)
        EXPECT_EQ(qt_name_filters(r.filter), r.expected) << r.filter;
}

TEST(FileDialogs, DefaultExtensionOnlyForNamesWithout)
{
    // An extension is added only when the last path part has no dot: the dot in "a.d" belongs to a
    // folder, and an empty default adds nothing.
    EXPECT_EQ(with_default_extension("/a/b", "xml"), "/a/b.xml");
    EXPECT_EQ(with_default_extension("/a/b.csv", "xml"), "/a/b.csv");
    EXPECT_EQ(with_default_extension("/a.d/b", "xml"), "/a.d/b.xml");
    EXPECT_EQ(with_default_extension("/a/b", ""), "/a/b");
}

TEST(FileDialogs, DefaultExtensionFollowsTheChosenFileType)
{
    const QString tables = "Excel (*.xlsx;*.xls)|*.xlsx;*.xls|CSV|*.csv";
    struct row {
        QString filter;
        int index;
        QString default_ext;
        QString expected;
    };
    // The index counts from 1: for tables, 1 takes the first pattern of the first type, xlsx, and
    // 2 takes csv.
    const row rows[] = {
        {tables, 1, "xml", "xlsx"},
        {tables, 2, "xlsx", "csv"},
        // No specific extension, an index out of range, or no default
        // extension at all.
        {"All|*.*|Some|*.a?", 1, "txt", "txt"},
        {"All|*.*|Some|*.a?", 2, "txt", "txt"},
        {tables, 3, "xlsx", "xlsx"},
        {tables, 0, "xlsx", "xlsx"},
        {tables, 2, "", ""},
    };
    for (const row& r : rows)
        EXPECT_EQ(default_extension_for_filter(r.filter, r.index, r.default_ext), r.expected)
            << r.filter.toStdString() << " " << r.index;
}

TEST(ScriptedResponder, FolderChooserAndOpenedPages)
{
    t_scripted_responder dialogs;
    // The record keeps the folder the chooser opened at and whether it allowed creating one; the
    // answer replaces the caller's string only on success.
    dialogs.expect_folder("/data/new/");
    QString folder = "/data/old/";
    ASSERT_TRUE(SelectDirectory("Working folder", folder, true));
    EXPECT_EQ(folder, "/data/new/");
    EXPECT_EQ(dialogs.records().at(0).initial_dir, "/data/old/");
    EXPECT_TRUE(dialogs.records().at(0).allow_create);

    // Both calls are recorded in opened_urls, the document as a local-file URL.
    EXPECT_TRUE(open_web_page("https://example.invalid/help"));
    EXPECT_TRUE(open_document("/data/new/report.pdf"));
    ASSERT_EQ(dialogs.opened_urls().size(), 2u);
    EXPECT_EQ(dialogs.opened_urls()[0].toString(), "https://example.invalid/help");
    EXPECT_EQ(dialogs.opened_urls()[1].toLocalFile(), "/data/new/report.pdf");
}

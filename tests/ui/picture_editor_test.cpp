/*
 * Tests the picture editor dialog through a scripted responder. The responder plays the dialog's
 * modal run and the open, save and message boxes it raises. The tests check which picture the
 * dialog shows, that export and delete are enabled together, and what picture_file_name holds
 * afterwards. Sample pictures are written into a temporary folder created for each test. The last
 * test checks the model cut module's image lists: their counts and sizes, transparent corners,
 * painted content, and that no two pictures in the parts stock list are equal.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "ui/model_cut_vcl_module.h"
#include "ui/picture_editor_dlg.h"
#include "qt_printers.h"
#include "scripted_responder.h"
#include "translations/ui_language.h"

namespace {

class PictureEditor : public ::testing::Test {
protected:
    QTemporaryDir folder;
    Tf_PictureEditorDlg window;
    t_scripted_responder dialogs;

    void SetUp() override
    {
        // English texts are loaded so that captions such as "Open" and "Image" can be compared.
        load_ui_language("English");
        ASSERT_TRUE(folder.isValid());
    }

    QString sample(const QString& name, const char* format)
    {
        // A 12 by 8 picture in one colour, saved in the given format.
        QImage image(12, 8, QImage::Format_RGB32);
        image.fill(QColor(200, 120, 10));
        const QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path, format));
        return path;
    }

    // Fails the test whenever export and delete differ, then returns whether export is enabled.
    bool export_and_delete_enabled() const
    {
        EXPECT_EQ(window.tb_export->isEnabled(), window.tb_clear->isEnabled());
        return window.tb_export->isEnabled();
    }
};

TEST_F(PictureEditor, OpensEmptyWithExportAndDeleteDisabled)
{
    EXPECT_FALSE(window.tb_export->isEnabled());
    // Checks inside the script run while the dialog is showing.
    dialogs.expect_modal(mrOk, [this](TForm&) {
        EXPECT_TRUE(window.Image1->Picture.is_empty());
        EXPECT_FALSE(export_and_delete_enabled());
        EXPECT_EQ(window.tb_load->text(), "Open");
        EXPECT_EQ(window.windowTitle(), "Image");
    });
    EXPECT_EQ(window.ShowModal(), mrOk);
    EXPECT_TRUE(window.picture_file_name.isEmpty());
}

TEST_F(PictureEditor, ShowsTheCallersPictureAndDeleteLeavesNone)
{
    window.picture_file_name = sample("oak.bmp", "BMP");
    dialogs.expect_modal(mrOk, [this](TForm&) {
        EXPECT_FALSE(window.Image1->Picture.is_empty());
        EXPECT_TRUE(export_and_delete_enabled());
        // Delete clears the shown picture, and after OK picture_file_name is empty.
        window.tb_clear->click();
        EXPECT_FALSE(export_and_delete_enabled());
    });
    EXPECT_EQ(window.ShowModal(), mrOk);
    EXPECT_TRUE(window.picture_file_name.isEmpty());
}

TEST_F(PictureEditor, LoadedPngIsExportedAsPng)
{
    const QString png = sample("walnut.png", "PNG");
    dialogs.expect_modal(mrOk, [&](TForm&) {
        // Each open or save answer is queued just before the click that raises that dialog.
        dialogs.expect_open(png);
        window.tb_load->click();
        EXPECT_TRUE(export_and_delete_enabled());
        dialogs.expect_save(folder.filePath("copy"));
        window.tb_export->click();
    });
    window.ShowModal();
    EXPECT_EQ(window.picture_file_name, png);
    // Three records: the modal run, then the open dialog, then the save dialog.
    ASSERT_EQ(dialogs.records().size(), 3u);
    const t_dialog_record& open = dialogs.records()[1];
    EXPECT_EQ(open.caption, "Open");
    EXPECT_EQ(open.default_ext, "png");
    EXPECT_EQ(open.filter, "*.jpg;*.jpeg;*.bmp;*.png|*.jpg;*.jpeg;*.bmp;*.png");
    const t_dialog_record& save = dialogs.records()[2];
    EXPECT_EQ(save.caption, "Save");
    EXPECT_EQ(save.default_ext, "png");
    // The save dialog's filter and default extension follow the loaded PNG.
    EXPECT_EQ(save.filter, "Portable Network Graphics|*.png");
    EXPECT_TRUE(save.overwrite_prompt);
    // The save dialog gives the name its default extension.
    QFile written(folder.filePath("copy.png"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.read(4), QByteArray("\x89PNG", 4));
}

TEST_F(PictureEditor, UnreadablePictureChangesNothing)
{
    const QString good = sample("maple.jpg", "JPEG");
    const QString bad = folder.filePath("broken.png");
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    window.picture_file_name = good;
    // The failed load keeps the JPEG shown and export enabled, and the given file name stays.
    dialogs.expect_modal(mrCancel, [&](TForm&) {
        dialogs.expect_open(bad);
        dialogs.expect_message(mrOk);  // the error box of the failed load
        window.tb_load->click();
        EXPECT_TRUE(export_and_delete_enabled());
        EXPECT_EQ(window.Image1->Picture.picture_format(), TPicture::format::jpeg);
    });
    window.ShowModal();
    EXPECT_EQ(window.picture_file_name, good);
    // Record 2 is the message box, after the modal run and the open dialog.
    EXPECT_EQ(dialogs.records()[2].message_kind, mtError);
}

TEST(ImageListModule, FiveListsOfTheirSizes)
{
    Tdm_model_cut_vcl module;
    struct row {
        const TImageList& list;
        int count;
        int size;
    };
    // Each row gives a list, its picture count and its square size in pixels.
    for (const row& r : {row{module.imGrain, 3, 16}, row{module.il_parts_stock, 23, 16}, row{module.il_others, 6, 16},
                         row{module.ilMainToolbarEnabled, 8, 32}, row{module.ilMainToolbarDisabled, 8, 32}}) {
        EXPECT_EQ(r.list.Count(), r.count);
        for (int i = 0; i < r.list.Count(); ++i) {
            const QImage image = r.list.image(i).toImage();
            EXPECT_EQ(image.size(), QSize(r.size, r.size));
            // Drawn on a transparent ground, with something drawn.
            EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
            int painted = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    painted += image.pixelColor(x, y).alpha() > 0;
            // Needs more painted pixels than the side length, so a 16-pixel icon needs more than
            // 16, and a blank or nearly blank picture fails.
            EXPECT_GT(painted, r.size) << i;
        }
    }
    // No two pictures of a list look alike.
    for (int i = 0; i < module.il_parts_stock.Count(); ++i)
        for (int j = i + 1; j < module.il_parts_stock.Count(); ++j)
            EXPECT_NE(module.il_parts_stock.image(i).toImage(), module.il_parts_stock.image(j).toImage()) << i << j;
}

}  // namespace

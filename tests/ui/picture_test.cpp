/*
 * Tests save_bitmap_by_extension and TPicture. save_bitmap_by_extension chooses the format from
 * the file's extension and returns false when it cannot save. TPicture loads a file according to
 * its extension and remembers that format. It saves in that format whatever the target name, and
 * it throws t_picture_error on unreadable or unsaveable input while keeping what it held. Written
 * files are checked by their leading signature bytes.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "ui/picture.h"
#include "ui/save_bitmap.h"
#include "qt_printers.h"

namespace {

// An 8 by 6 picture with one white pixel, so it is not all one colour.
QImage sample_picture()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(QColor(10, 120, 200));
    image.setPixelColor(0, 0, Qt::white);
    return image;
}

// Returns empty bytes when the file cannot be opened, so a missing file fails any signature
// comparison.
QByteArray head_of(const QString& path, int bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(bytes);
}

}  // namespace

TEST(SaveBitmap, FormatFollowsTheLowerCaseExtension)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct row {
        const char* name;
        bool saved;
        QByteArray signature;
    };
    // Case is ignored for jpeg, png and bmp. The extensions .jpg and .gif, a name with no
    // extension, and a dot only in the folder name are all refused, and nothing is written for
    // them.
    const row rows[] = {
        {"sheet.jpeg", true, QByteArray("\xFF\xD8\xFF", 3)},
        {"sheet2.JPEG", true, QByteArray("\xFF\xD8\xFF", 3)},
        {"sheet.png", true, QByteArray("\x89PNG", 4)},
        {"sheet.Bmp", true, QByteArray("BM", 2)},
        {"sheet.jpg", false, QByteArray()},
        {"sheet.gif", false, QByteArray()},
        {"sheet", false, QByteArray()},
        {"dotted.folder/sheet", false, QByteArray()},
    };
    for (const row& r : rows) {
        const QString path = folder.filePath(r.name);
        EXPECT_EQ(save_bitmap_by_extension(sample_picture(), path), r.saved) << r.name;
        EXPECT_EQ(QFile::exists(path), r.saved) << r.name;
        if (r.saved) {
            EXPECT_EQ(head_of(path, static_cast<int>(r.signature.size())), r.signature) << r.name;
        }
    }
}

TEST(SaveBitmap, WriteErrorGivesFalseAndKeepsTheOldFile)
{
    QTemporaryDir folder;
    // A path inside a folder that does not exist gives false.
    EXPECT_FALSE(save_bitmap_by_extension(sample_picture(), folder.filePath("missing/sheet.png")));

    const QString path = folder.filePath("sheet.png");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // An empty image fails to save, and the existing file keeps its three bytes.
    EXPECT_FALSE(save_bitmap_by_extension(QImage(), path));
    EXPECT_EQ(head_of(path, 10), "old");
}

TEST(Picture, LoadsByExtensionAndSavesInItsOwnFormat)
{
    QTemporaryDir folder;
    const QString png = folder.filePath("logo.PNG");
    ASSERT_TRUE(sample_picture().save(png, "PNG"));

    TPicture picture;
    // The upper-case .PNG extension is still read as PNG.
    picture.load_from_file(png);
    EXPECT_EQ(picture.picture_format(), TPicture::format::png);
    EXPECT_EQ(picture.image().size(), QSize(8, 6));
    EXPECT_EQ(picture.default_extension(), "png");
    EXPECT_EQ(picture.file_filter(), "Portable Network Graphics|*.png");

    // Exported under another extension, still a PNG.
    const QString exported = folder.filePath("copy.bmp");
    // Saved under a .bmp name, yet the file starts with the PNG signature.
    picture.save_to_file(exported);
    EXPECT_EQ(head_of(exported, 4), QByteArray("\x89PNG", 4));

    const QString jpeg = folder.filePath("photo.jpg");
    ASSERT_TRUE(sample_picture().save(jpeg, "JPEG"));
    picture.load_from_file(jpeg);
    EXPECT_EQ(picture.picture_format(), TPicture::format::jpeg);
    EXPECT_EQ(picture.default_extension(), "jpg");
}

TEST(Picture, UnreadableFilesRaiseAndLeaveThePicture)
{
    QTemporaryDir folder;
    const QString png = folder.filePath("logo.png");
    ASSERT_TRUE(sample_picture().save(png, "PNG"));
    TPicture picture;
    picture.load_from_file(png);

    const QString damaged = folder.filePath("damaged.png");
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\x89PNG not really");
    }
    const QString unknown = folder.filePath("logo.tiff");
    ASSERT_TRUE(QFile::copy(png, unknown));
    // Damaged content, PNG data under the .tiff extension and a missing file each throw.
    for (const QString& path : {damaged, unknown, folder.filePath("absent.bmp")})
        EXPECT_THROW(picture.load_from_file(path), t_picture_error) << path.toStdString();
    // After the failed loads the picture is still the PNG.
    EXPECT_EQ(picture.picture_format(), TPicture::format::png);
    EXPECT_FALSE(picture.is_empty());

    EXPECT_THROW(picture.save_to_file(folder.filePath("missing/logo.png")), t_picture_error);
    picture.clear();
    // An empty picture cannot be saved, and after clear its default extension is empty.
    EXPECT_THROW(picture.save_to_file(folder.filePath("empty.png")), t_picture_error);
    EXPECT_TRUE(picture.default_extension().isEmpty());
}

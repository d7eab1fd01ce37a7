/*
 * Maps a file name's extension to one of three formats and reads the file with QImageReader told
 * that format. Saving encodes the picture in its own format into memory, then writes the bytes to
 * the file in one atomic write. Picture and format change together, and only after a read has
 * succeeded; a failure at any step raises t_picture_error.
 */
#include "ui/picture.h"

#include <QFileInfo>
#include <QImageReader>
#include <QBuffer>
#include <QFile>

#include "platform/atomic_file.h"

namespace {

// The Qt format name for each format; none has no name and yields null.
const char* qt_format_name(TPicture::format f)
{
    switch (f) {
    case TPicture::format::jpeg: return "JPEG";
    case TPicture::format::png: return "PNG";
    case TPicture::format::bmp: return "BMP";
    case TPicture::format::none: break;
    }
    return nullptr;
}

}  // namespace

TPicture::format picture_format_of_file(const QString& path)
{
    // suffix is the text after the last dot, so "photo.v2.JPEG" gives "jpeg", and a name with no
    // dot gives empty text and so none.
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg"))
        return TPicture::format::jpeg;
    if (extension == QLatin1String("png"))
        return TPicture::format::png;
    if (extension == QLatin1String("bmp"))
        return TPicture::format::bmp;
    return TPicture::format::none;
}

void TPicture::load_from_file(const QString& path)
{
    const format f = picture_format_of_file(path);
    if (f == format::none)
        throw t_picture_error("Unknown picture file extension (." + QFileInfo(path).suffix().toStdString() + ")");
    QImageReader reader(path, qt_format_name(f));
    QImage loaded = reader.read();
    if (loaded.isNull())
        throw t_picture_error("Cannot read the picture " + path.toStdString() + ": " +
                              reader.errorString().toStdString());
    // Assigned only after a successful read, so a failed load leaves image and format as they
    // were.
    image_ = std::move(loaded);
    format_ = f;
}

void TPicture::save_to_file(const QString& path) const
{
    if (is_empty())
        throw t_picture_error("There is no picture to save");
    // The whole file is encoded in memory first, so nothing is written when encoding fails.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image_.save(&buffer, qt_format_name(format_)) ||
        !write_file_atomically(QFile::encodeName(path).toStdString(), bytes.toStdString()))
        throw t_picture_error("Cannot save the picture " + path.toStdString());
}

void TPicture::assign(const QImage& image, format picture_format)
{
    image_ = image;
    // A null image never carries a format, which keeps is_empty, default_extension and file_filter
    // in step.
    format_ = image.isNull() ? format::none : picture_format;
}

void TPicture::clear()
{
    image_ = QImage();
    format_ = format::none;
}

QString TPicture::default_extension() const
{
    switch (format_) {
    case format::jpeg: return QStringLiteral("jpg");
    case format::png: return QStringLiteral("png");
    case format::bmp: return QStringLiteral("bmp");
    case format::none: break;
    }
    return QString();
}

QString TPicture::file_filter() const
{
    switch (format_) {
    case format::jpeg: return QStringLiteral("JPEG Image File|*.jpg;*.jpeg");
    case format::png: return QStringLiteral("Portable Network Graphics|*.png");
    case format::bmp: return QStringLiteral("Bitmaps|*.bmp");
    case format::none: break;
    }
    return QString();
}

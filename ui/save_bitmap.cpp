/*
 * Encodes the picture in memory first and only then hands the bytes to an atomic write, so a
 * failed encode leaves any existing file untouched.
 */
#include "ui/save_bitmap.h"

#include <QBuffer>
#include <QFile>

#include "platform/atomic_file.h"

namespace {

// The last "." of the name and what follows it, unless a folder separator
// comes after that dot.
QString extension_of(const QString& file_name)
{
    const qsizetype dot = file_name.lastIndexOf(u'.');
    // A dot before the last slash belongs to a folder: "dir.v2/file" has no extension.
    if (dot < 0 || file_name.indexOf(u'/', dot) >= 0)
        return QString();
    return file_name.mid(dot);
}

}  // namespace

bool save_bitmap_by_extension(const QImage& bitmap, const QString& file_name)
{
    const QString extension = extension_of(file_name).toLower();
    const char* format = nullptr;
    if (extension == QLatin1String(".jpeg"))
        format = "JPEG";
    else if (extension == QLatin1String(".png"))
        format = "PNG";
    else if (extension == QLatin1String(".bmp"))
        format = "BMP";
    // Any other extension leaves format null, and save_image_in_format then returns false.
    return save_image_in_format(bitmap, file_name, format);
}

bool save_image_in_format(const QImage& bitmap, const QString& file_name, const char* format)
{
    if (!format || bitmap.isNull())
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // JPEG, the only format here that starts with 'J', is written at quality 90; the others pass
    // -1, Qt's default.
    if (!bitmap.save(&buffer, format, format[0] == 'J' ? 90 : -1))
        return false;
    // The name is turned into the file system's encoding for the platform writer.
    return write_file_atomically(QFile::encodeName(file_name).toStdString(), bytes.toStdString());
}

/*
 * Finds and replaces the logo file in a folder, taking the image format from the name's extension
 * and deleting every other logo name only after a successful write.
 */
#include "app/logo_files.h"

#include <QFile>
#include <QFileInfo>

#include "ui/save_bitmap.h"

namespace {

// The formats by extension; ".jpg" is JPEG too, since it is one of the
// logo names.
const char* format_of(const QString& name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == QLatin1String("bmp"))
        return "BMP";
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "JPEG";
    if (suffix == QLatin1String("png"))
        return "PNG";
    // An unknown extension gives no format.
    return nullptr;
}

}  // namespace

QString find_logo_file(const QString& folder)
{
    // The first existing name in list order wins, so a folder that holds two gives the earlier
    // one.
    for (const char* name : logo_file_names)
        if (QFileInfo::exists(folder + QLatin1String(name)))
            return QLatin1String(name);
    return QString();
}

bool replace_logo_file(const QString& folder, const QString& name, const QImage& picture)
{
    // Returns before any deletion when the write fails, which keeps the old logo; an empty name
    // skips the write, and the loop then deletes all four names.
    if (!name.isEmpty() && !save_image_in_format(picture, folder + name, format_of(name)))
        return false;
    for (const char* other : logo_file_names)
        if (name != QLatin1String(other))
            QFile::remove(folder + QLatin1String(other));
    return true;
}

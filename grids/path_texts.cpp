/*
 * Takes the text after the last "/" or "\", or the whole path when neither occurs, and that name's
 * upper-case extension from its last dot.
 */
#include "grids/path_texts.h"

#include <algorithm>

QString file_name_part(const QString& path)
{
    return path.mid(std::max(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1);
}

QString upper_extension(const QString& path)
{
    const QString name = file_name_part(path);
    const qsizetype dot = name.lastIndexOf('.');
    return dot >= 0 ? name.mid(dot).toUpper() : QString();
}

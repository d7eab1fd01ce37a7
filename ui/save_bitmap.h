#pragma once
// Saves a picture in the format its file name's extension names, compared
// in lower case in the order ".jpeg", ".png", ".bmp"; the name is used as
// given. Any other extension (".jpg" too) writes nothing. False on that and
// on any write error; nothing is reported here. The file is replaced only
// once the new one is complete.

#include <QImage>
#include <QString>

bool save_bitmap_by_extension(const QImage& bitmap, const QString& file_name);
// The same in the given format ("BMP", "JPEG", "PNG"; JPEG at quality 90),
// whatever the name's extension.
bool save_image_in_format(const QImage& bitmap, const QString& file_name, const char* format);

#pragma once
// The parts of a file path that the import and the swatches look at. Both
// separators count, "/" and "\", since names come from foreign files too.

#include <QString>

// What follows the last separator.
QString file_name_part(const QString& path);
// The extension of the file name with its dot, in upper case; empty when
// the name has none.
QString upper_extension(const QString& path);

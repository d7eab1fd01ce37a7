#pragma once
// The company logo lives in the working folder under one of four names;
// the folder keeps at most one of them.

#include <QImage>
#include <QString>

// "logo.bmp", "logo.jpg", "logo.jpeg", "logo.png", in the order they are
// looked for.
inline constexpr const char* logo_file_names[] = {"logo.bmp", "logo.jpg", "logo.jpeg", "logo.png"};

// The first of the names that exists in the folder (ending with "/"), as a
// bare name; empty when none does.
QString find_logo_file(const QString& folder);

// Writes picture under name (a bare name, its format from its extension)
// through a temporary file and a rename, and only then deletes the other
// logo names. An empty name deletes every logo. When the picture cannot be
// written, nothing is deleted, so the old logo stays: false.
bool replace_logo_file(const QString& folder, const QString& name, const QImage& picture);

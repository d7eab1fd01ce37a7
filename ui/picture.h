#pragma once
// A picture loaded and saved by file extension, which keeps the format it
// was loaded in: JPEG (".jpg", ".jpeg"), PNG (".png") and bitmap (".bmp").
// Loading a file of another extension, or a damaged file, and a failed
// save raise t_picture_error and leave the picture as it was.

#include <QImage>
#include <QString>
#include <stdexcept>

class t_picture_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TPicture {
public:
    enum class format { none, jpeg, png, bmp };

    bool is_empty() const { return image_.isNull(); }
    const QImage& image() const { return image_; }
    format picture_format() const { return format_; }

    void load_from_file(const QString& path);
    // Writes the picture in its own format, whatever the name's extension.
    void save_to_file(const QString& path) const;
    void assign(const QImage& image, format picture_format);
    void clear();

    // The extension (without the dot) and the dialog filter that belong to
    // the picture's format; empty for an empty picture.
    QString default_extension() const;
    QString file_filter() const;

private:
    QImage image_;
    format format_ = format::none;
};

// The picture format that a file name's extension names, case ignored.
TPicture::format picture_format_of_file(const QString& path);

#pragma once
// The picture files of products. A product's picture is an image file in
// its catalogue's picture folder, found by the product's name: the folder,
// the name, and one of the extensions ".jpg", ".jpeg", ".png" and ".bmp",
// always tried in that order; the first file that exists is the picture,
// later ones of the same name are ignored except by the delete.
//
// Names come from the user and from catalogue and project files alike, so
// every path made here passes the name through
// replace_invalid_file_name_chars first: no name, whatever it holds, can
// reach outside the picture folder. For names typed through the editors,
// which are valid file names already, this changes nothing.
//
// Folders are UTF-8 paths ending with "/"; names are the products' names as
// they stand in the grid (the callers trim them). No function here shows a
// message: the editors decide what the user hears.

#include <array>
#include <string>
#include <string_view>

inline constexpr std::array<std::string_view, 4> product_picture_extensions = {".jpg", ".jpeg", ".png", ".bmp"};

// The folder, the name made safe for a file name, and the extension.
std::string product_picture_path(const std::string& folder, std::u16string_view name, std::string_view extension);

// The product's picture file; empty when it has none (or no name).
std::string find_product_picture(const std::string& folder, std::u16string_view name);

// The product was renamed: the first existing picture of the old name moves
// to the new name with the same extension; nothing else moves. Nothing
// moves when the old name has no picture, when both names give the same
// file, or when a file of the new name with that extension already exists
// (it is never replaced). True when a file moved.
bool move_product_picture(const std::string& folder, std::u16string_view old_name, std::u16string_view new_name);

// Every file of the name with each of the four extensions is deleted;
// failures are ignored.
void delete_product_pictures(const std::string& folder, std::u16string_view name);

// The extension of a chosen file in small letters (".png"), or empty when
// it is none of the four.
std::string picture_extension_of(const std::string& path);

// Whether the chosen file is the product's own picture (the same file, by
// whatever path it was reached).
bool is_own_product_picture(const std::string& folder, std::u16string_view name, const std::string& chosen_path);

enum class t_picture_write_outcome {
    unchanged,  // the chosen file is the product's own picture
    written,
    failed,     // nothing written, nothing deleted
};

struct t_picture_write_result {
    t_picture_write_outcome outcome = t_picture_write_outcome::failed;
    // The file that holds, or was to hold, the picture.
    std::string path;
};

// The user chose a new picture file for the product; bytes are that file's
// contents, already known to load as an image. The chosen file being the
// product's own picture changes nothing. Otherwise the bytes are written
// under a temporary name in the folder and renamed to folder + name + the
// chosen extension in small letters, and only then are the product's files
// of the other extensions deleted: a failed write leaves every file as it
// was. The bytes are written as they are, never re-encoded.
t_picture_write_result write_product_picture(const std::string& folder, std::u16string_view name,
                                             const std::string& chosen_path, const std::string& bytes);

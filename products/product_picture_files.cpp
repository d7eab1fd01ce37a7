/*
 * Finds, writes, moves and deletes product picture files. Each is named after the product, with
 * invalid file name characters replaced, plus one of the known extensions. A lookup takes the
 * first existing file in the order of product_picture_extensions. A move refuses when anything is
 * already at the target, and a successful write removes the product's files under the other
 * extensions, so later lookups find the new picture.
 */
#include "products/product_picture_files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "core/base/my_w_string.h"
#include "platform/atomic_file.h"
#include "platform/file_names.h"

namespace {

namespace fs = std::filesystem;

// Any error from the check, a missing file included, counts as no file.
bool is_file(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(fs::path(path), error);
}

// Anything at the path at all, a dangling link included: a move must not
// land on it.
bool something_at(const std::string& path)
{
    struct stat info{};
    return ::lstat(path.c_str(), &info) == 0;
}

// Compares file identity rather than spelling, so two paths to one file match; an error, such as a
// missing file, counts as different.
bool same_file(const std::string& a, const std::string& b)
{
    std::error_code error;
    return fs::equivalent(fs::path(a), fs::path(b), error) && !error;
}

// Renames without ever replacing a file already at to; false when one is
// there or the rename fails.
bool rename_without_replacing(const std::string& from, const std::string& to)
{
#ifdef RENAME_NOREPLACE
    // With RENAME_NOREPLACE the kernel itself refuses when the target exists, with no gap between
    // the check and the rename.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // Only EINVAL or ENOSYS (flag or call unsupported) lead to the fallback; any other error,
    // EEXIST included, is a failure.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    // A file system that cannot refuse for us: look first.
    if (something_at(to))
        return false;
    return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

// The folder is prepended as given, with no separator added: folder "/p/", name "Desk" and
// extension ".png" give "/p/Desk.png".
std::string product_picture_path(const std::string& folder, std::u16string_view name, std::string_view extension)
{
    std::u16string safe(name);
    replace_invalid_file_name_chars(safe);
    std::string path = folder;
    path += my_w_string(std::move(safe)).to_utf8().str();
    path += extension;
    return path;
}

// An empty name has no picture; otherwise the first extension with a regular file wins.
std::string find_product_picture(const std::string& folder, std::u16string_view name)
{
    if (name.empty())
        return {};
    for (const std::string_view extension : product_picture_extensions) {
        std::string path = product_picture_path(folder, name, extension);
        if (is_file(path))
            return path;
    }
    return {};
}

// Moves only the first picture found for old_name. Returns false when either name is empty, when
// no picture exists, when both names map to the same path (names differing only in replaced
// characters) or when the target is taken.
bool move_product_picture(const std::string& folder, std::u16string_view old_name, std::u16string_view new_name)
{
    if (old_name.empty() || new_name.empty())
        return false;
    for (const std::string_view extension : product_picture_extensions) {
        const std::string from = product_picture_path(folder, old_name, extension);
        if (!is_file(from))
            continue;
        const std::string to = product_picture_path(folder, new_name, extension);
        if (to == from)
            return false;
        return rename_without_replacing(from, to);
    }
    return false;
}

void delete_product_pictures(const std::string& folder, std::u16string_view name)
{
    if (name.empty())
        return;
    for (const std::string_view extension : product_picture_extensions) {
        const std::string path = product_picture_path(folder, name, extension);
        // Only files: a folder that happens to carry the name stays.
        if (is_file(path))
            std::remove(path.c_str());
    }
}

// Only the suffix of the file name is read, not the folder part, and only ASCII A to Z are
// lowered: "Photo.JPG" gives ".jpg" if that is a known extension, while a name without a dot, or
// with an unknown suffix, gives empty.
std::string picture_extension_of(const std::string& path)
{
    const std::string file_name = fs::path(path).filename().string();
    const std::size_t dot = file_name.rfind('.');
    if (dot == std::string::npos)
        return {};
    std::string extension = file_name.substr(dot);
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    for (const std::string_view known : product_picture_extensions)
        if (extension == known)
            return extension;
    return {};
}

// True only when the picture already stored for name is the very file chosen, so choosing it again
// writes nothing.
bool is_own_product_picture(const std::string& folder, std::u16string_view name, const std::string& chosen_path)
{
    const std::string own = find_product_picture(folder, name);
    return !own.empty() && !chosen_path.empty() && same_file(own, chosen_path);
}

t_picture_write_result write_product_picture(const std::string& folder, std::u16string_view name,
                                             const std::string& chosen_path, const std::string& bytes)
{
    t_picture_write_result result;
    const std::string extension = picture_extension_of(chosen_path);
    // Returns the default-constructed result when the name is empty or the chosen file has no
    // known extension.
    if (name.empty() || extension.empty())
        return result;
    // Set before the checks, so a failed write still reports the path it aimed at.
    result.path = product_picture_path(folder, name, extension);
    if (is_own_product_picture(folder, name, chosen_path)) {
        result.path = find_product_picture(folder, name);
        result.outcome = t_picture_write_outcome::unchanged;
        return result;
    }
    // A path that is something else than a file (a folder of that name)
    // is no place for the picture: the write fails there and nothing goes.
    if (something_at(result.path) && !is_file(result.path))
        return result;
    if (!write_file_atomically(result.path, bytes))
        return result;
    result.outcome = t_picture_write_outcome::written;
    // The other extensions' files go only after a successful write: writing Desk.png drops an
    // older Desk.jpg, so the list-order lookup cannot pick the stale picture.
    for (const std::string_view other : product_picture_extensions) {
        if (other == extension)
            continue;
        const std::string path = product_picture_path(folder, name, other);
        if (is_file(path))
            std::remove(path.c_str());
    }
    return result;
}

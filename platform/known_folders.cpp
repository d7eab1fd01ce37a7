/*
 * Finds the user's Documents folder from an override variable, the desktop's user-dirs.dirs file
 * or the home folder, and makes a temporary folder private to the current user. Every folder
 * returned ends with "/"; empty text means none was found or, for the temporary folder, that it
 * could not be made or was refused. documents_folder reads the file and hands its text to
 * documents_folder_from_user_dirs, which touches no file, so the parsing can be tested on text
 * alone. The temporary folder's name is built in one place, so private_temporary_folder_name gives
 * the same path that private_temporary_folder creates and checks.
 */
#include "platform/known_folders.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string environment_text(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// Empty text stays empty rather than becoming "/", so "no folder" passes through unchanged.
std::string with_trailing_slash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

// A lone "/" is kept, so the root never becomes empty; "/home/u//" becomes "/home/u".
std::string without_trailing_slashes(std::string folder)
{
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return std::string();
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string documents_folder_from_user_dirs(const std::string& user_dirs_text, const std::string& home)
{
    std::istringstream lines(user_dirs_text);
    std::string line;
    std::string found;
    bool seen = false;
    while (std::getline(lines, line)) {
        // Trimming first lets indented lines and CR LF line ends still match the name.
        line = trimmed(line);
        const std::string name = "XDG_DOCUMENTS_DIR=";
        if (line.compare(0, name.size(), name) != 0)
            continue;
        std::string value = line.substr(name.size());
        // The file's format: a double-quoted path, "$HOME/..." or absolute.
        if (value.size() < 2 || value.front() != '"' || value.back() != '"')
            continue;
        value = value.substr(1, value.size() - 2);
        // "$HOME" counts only as a whole path part: "$HOME/Docs" becomes home + "/Docs", while
        // "$HOMEWORK/x" is neither expanded nor absolute and is skipped.
        if (value.compare(0, 5, "$HOME") == 0 && (value.size() == 5 || value[5] == '/')) {
            if (home.empty())
                continue;
            value = home + value.substr(5);
        } else if (value.empty() || value.front() != '/') {
            continue;
        }
        found = value;  // the last definition counts, as for the shell
        seen = true;
    }
    if (!seen)
        return std::string();
    // Trailing slashes are stripped on both sides, so "$HOME/" still equals a home of "/home/u".
    if (without_trailing_slashes(found) == without_trailing_slashes(home))
        return std::string();
    return with_trailing_slash(found);
}

std::string documents_folder()
{
    const std::string redirected = environment_text("KERFWISE_DOCUMENTS");
    if (!redirected.empty())
        return with_trailing_slash(redirected);
    const std::string home = environment_text("HOME");
    std::string config = environment_text("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is treated as unset.
    if (config.empty() || config.front() != '/')
        config = home.empty() ? std::string() : home + "/.config";
    if (!config.empty()) {
        std::ifstream file(with_trailing_slash(config) + "user-dirs.dirs");
        // A missing or unreadable file, or one that yields no folder, falls through to
        // ~/Documents.
        if (file) {
            std::stringstream text;
            text << file.rdbuf();
            const std::string folder = documents_folder_from_user_dirs(text.str(), home);
            if (!folder.empty())
                return folder;
        }
    }
    if (home.empty())
        return std::string();
    return with_trailing_slash(home) + "Documents/";
}

namespace {

std::string private_folder_name_in(const std::string& parent)
{
    // The user id keeps users of one parent apart: uid 1000 gives "kerfwise-1000/".
    return with_trailing_slash(parent) + "kerfwise-" + std::to_string(::getuid()) + "/";
}

std::string temporary_parent()
{
    std::string parent = environment_text("TMPDIR");
    if (parent.empty() || parent.front() != '/')
        parent = "/tmp";
    return parent;
}

}  // namespace

std::string private_temporary_folder_in(const std::string& parent)
{
    if (parent.empty())
        return std::string();
    const std::string folder = private_folder_name_in(parent);
    const std::string path = without_trailing_slashes(folder);
    // An existing entry is no error here; whether it may be used is judged after opening it.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return std::string();
    // Judge what is there now through a descriptor, so that the folder
    // checked is the folder kept: no link is followed.
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::string();
    struct stat status {};
    // The entry must be a directory owned by this user; a link in the last path part already made
    // open fail.
    bool ours = ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::getuid();
    // 077 covers every group and other permission bit: a mode of 0755 becomes 0700, and a failing
    // chmod refuses the folder.
    if (ours && (status.st_mode & 077) != 0)
        ours = ::fchmod(fd, 0700) == 0;
    ::close(fd);
    return ours ? folder : std::string();
}

std::string private_temporary_folder()
{
    return private_temporary_folder_in(temporary_parent());
}

std::string private_temporary_folder_name()
{
    return private_folder_name_in(temporary_parent());
}

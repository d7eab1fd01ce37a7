#include "platform/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

bool write_all(int fd, const std::string& bytes)
{
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// Opens a new file beside the target; its name is unique within the process
// by a counter and across processes by the pid.
int create_temporary_beside(const std::string& path, std::string& temporary)
{
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The file a save through path really replaces: a symbolic link is followed
// to its target (which may not exist yet), so the link itself stays.
std::string file_behind_links(const std::string& path)
{
    namespace fs = std::filesystem;
    fs::path current(path);
    std::error_code error;
    for (int depth = 0; depth < 40 && fs::is_symlink(fs::symlink_status(current, error)); ++depth) {
        fs::path target = fs::read_symlink(current, error);
        if (error)
            break;
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return current.string();
}

// Why the last failed write of this thread failed (an errno value).
thread_local int last_write_error = 0;

bool failed_with(int error)
{
    last_write_error = error;
    return false;
}

}  // namespace

int last_atomic_write_error()
{
    return last_write_error;
}

bool file_mode_allows_replacing(unsigned mode)
{
    return S_ISREG(mode) && (mode & S_IWUSR) != 0;
}

namespace {

bool may_replace(const std::string& path, const struct stat& old_file)
{
    return file_mode_allows_replacing(old_file.st_mode) && ::access(path.c_str(), W_OK) == 0;
}

}  // namespace

bool file_may_be_replaced(const std::string& given_path)
{
    const std::string path = file_behind_links(given_path);
    struct stat old_file{};
    return ::stat(path.c_str(), &old_file) != 0 || may_replace(path, old_file);
}

bool write_file_atomically(const std::string& given_path, const std::string& bytes)
{
    const std::string path = file_behind_links(given_path);
    // The rename needs only the folder's permission; the file's own is
    // checked here, as writing into it in place would.
    struct stat old_file{};
    const bool replacing = ::stat(path.c_str(), &old_file) == 0;
    if (replacing && !may_replace(path, old_file)) {
        if (S_ISDIR(old_file.st_mode))
            return failed_with(EISDIR);
        // A mode without the owner's write bit refuses even the superuser,
        // whom access() would let through.
        const bool refused_by_mode = !file_mode_allows_replacing(old_file.st_mode);
        return failed_with(refused_by_mode || ::access(path.c_str(), W_OK) == 0 ? EACCES : errno);
    }
    std::string temporary;
    int fd = create_temporary_beside(path, temporary);
    if (fd < 0)
        return failed_with(errno);
    // A file saved over keeps its permissions (and owner, where allowed).
    if (replacing) {
        ::fchmod(fd, old_file.st_mode & 07777);
        if (::fchown(fd, old_file.st_uid, old_file.st_gid) != 0) {
            // Only the owner's group or root may give the file away; the
            // new file then stays the caller's.
        }
    }
    bool ok = write_all(fd, bytes) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok) {
        if (std::rename(temporary.c_str(), path.c_str()) == 0) {
            last_write_error = 0;
            return true;
        }
        error = errno;
    }
    std::remove(temporary.c_str());
    return failed_with(error);
}

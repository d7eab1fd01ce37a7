#include "platform/single_instance_lock.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/registry.h"

std::string t_single_instance_lock::default_path()
{
    return t_registry::store_folder() + "kerfwise.lock";
}

t_single_instance_lock::outcome t_single_instance_lock::acquire()
{
    if (held())
        return outcome::acquired;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
    if (!folder.empty())
        std::filesystem::create_directories(folder, error);
    // O_NOFOLLOW: a link planted in the program folder cannot make us open
    // (and create) some other file.
    const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return outcome::unavailable;
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const bool taken = errno == EWOULDBLOCK;
        ::close(fd);
        return taken ? outcome::held_elsewhere : outcome::unavailable;
    }
    fd_ = fd;
    return outcome::acquired;
}

void t_single_instance_lock::release()
{
    if (fd_ < 0)
        return;
    // Closing the only descriptor of the open file drops the lock; the file
    // itself stays, so that the next copy locks the same one.
    ::close(fd_);
    fd_ = -1;
}

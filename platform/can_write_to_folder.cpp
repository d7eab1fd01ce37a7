/*
 * Tests a folder by creating and then deleting a randomly named empty file in it. It reports the
 * system's error text on failure and an empty string on success.
 */
#include "platform/can_write_to_folder.h"

#include <cerrno>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <unistd.h>

bool can_write_to_folder(const std::string& folder)
{
    return folder_write_refusal(folder).empty();
}

std::string folder_write_refusal(const std::string& folder)
{
    const std::size_t first = folder.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string::npos)
        return "No folder is named";
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 20; ++attempt) {
        // The name is appended directly to the folder text, so the folder must end with its
        // separator.
        const std::string probe = folder + "test" + std::to_string(random() % 1000000000u) + ".txt";
        // O_EXCL: a file that happens to carry the name is never touched.
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            ::unlink(probe.c_str());
            return std::string();
        }
        if (errno != EEXIST)
            return std::strerror(errno);
    }
    // Twenty name collisions in a row report the EEXIST text.
    return std::strerror(EEXIST);
}

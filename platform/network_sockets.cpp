/*
 * Lists this process's sockets through the links in /proc/self/fd, each known by the number in the
 * link's target, and shuts down connected TCP sockets missing from an earlier list. A caller takes
 * open_socket_ids before starting work, then passes that set to shut_down_connections_not_in to
 * end only the connections opened since. Each call walks the descriptor folder afresh.
 */
#include "platform/network_sockets.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <netinet/in.h>
#include <sys/socket.h>

namespace {

namespace fs = std::filesystem;

// The descriptor's socket identity ("socket:[1234]"), or 0 for anything
// that is not a socket.
unsigned long socket_id_of(const fs::path& descriptor_link)
{
    std::error_code error;
    const std::string target = fs::read_symlink(descriptor_link, error).string();
    // An unreadable link, or a target without the "socket:[" prefix such as a file or pipe, gives
    // 0.
    if (error || target.rfind("socket:[", 0) != 0)
        return 0;
    // Skips the eight prefix characters; strtoul stops at the closing bracket.
    return std::strtoul(target.c_str() + 8, nullptr, 10);
}

template <typename Visit>
void for_each_socket(Visit visit)
{
    std::error_code error;
    for (fs::directory_iterator it("/proc/self/fd", error), end; !error && it != end; it.increment(error)) {
        const unsigned long id = socket_id_of(it->path());
        if (id != 0)
            visit(std::atoi(it->path().filename().c_str()), id);
    }
}

bool is_connected_tcp(int fd)
{
    int value = 0;
    socklen_t length = sizeof value;
    if (::getsockopt(fd, SOL_SOCKET, SO_TYPE, &value, &length) != 0 || value != SOCK_STREAM)
        return false;
    length = sizeof value;
    if (::getsockopt(fd, SOL_SOCKET, SO_DOMAIN, &value, &length) != 0 || (value != AF_INET && value != AF_INET6))
        return false;
    sockaddr_storage peer{};
    socklen_t peer_length = sizeof peer;
    // getpeername succeeds only when there is a peer, so listening and unconnected sockets are
    // left alone.
    return ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peer_length) == 0;
}

}  // namespace

std::set<unsigned long> open_socket_ids()
{
    std::set<unsigned long> ids;
    for_each_socket([&](int, unsigned long id) { ids.insert(id); });
    return ids;
}

int shut_down_connections_not_in(const std::set<unsigned long>& known)
{
    int count = 0;
    for_each_socket([&](int fd, unsigned long id) {
        // The descriptor is looked at once more just before: one that was
        // closed and reused meanwhile is left alone.
        if (known.count(id) == 0 && is_connected_tcp(fd) &&
            socket_id_of("/proc/self/fd/" + std::to_string(fd)) == id && ::shutdown(fd, SHUT_RDWR) == 0)
            ++count;
    });
    return count;
}

#include "platform/network_sockets.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A listening socket on 127.0.0.1 and one connection to it, both ends.
struct loopback_pair {
    int listener = -1, client = -1, server = -1;

    loopback_pair()
    {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        EXPECT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
        EXPECT_EQ(::listen(listener, 1), 0);
        EXPECT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
        client = ::socket(AF_INET, SOCK_STREAM, 0);
        EXPECT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&address), length), 0);
        server = ::accept(listener, nullptr, nullptr);
    }
    ~loopback_pair()
    {
        for (int fd : {server, client, listener})
            if (fd >= 0)
                ::close(fd);
    }
};

}  // namespace

TEST(NetworkSockets, OnlyConnectionsOpenedSinceTheSnapshotAreShutDown)
{
    loopback_pair earlier;
    const std::set<unsigned long> before = open_socket_ids();
    EXPECT_GE(before.size(), 3u);
    loopback_pair later;
    int unix_pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, unix_pair), 0);

    // Both ends of the new connection; not its listener, not a local
    // socket pair, nothing that was open before.
    EXPECT_EQ(shut_down_connections_not_in(before), 2);
    char byte = 0;
    EXPECT_EQ(::read(later.client, &byte, 1), 0);
    EXPECT_EQ(::read(later.server, &byte, 1), 0);
    ASSERT_EQ(::write(earlier.client, "x", 1), 1);
    EXPECT_EQ(::read(earlier.server, &byte, 1), 1);
    ASSERT_EQ(::write(unix_pair[0], "y", 1), 1);
    EXPECT_EQ(::read(unix_pair[1], &byte, 1), 1);
    // The descriptors stay open for their owners.
    EXPECT_EQ(::close(later.client), 0);
    later.client = -1;
    ::close(unix_pair[0]);
    ::close(unix_pair[1]);
}

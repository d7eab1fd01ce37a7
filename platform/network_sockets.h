#pragma once
// The network connections of this process, seen from the operating system.
// A request that a library runs in a thread of its own cannot always be
// stopped through the library: a thread that never stops reading does not
// see a request to stop. Ending its connection underneath it does: its next
// read finds the end of the stream, and it winds up as after any broken
// connection.

#include <set>

// The sockets that this process has open now, each by its identity (which,
// unlike a descriptor number, is never reused while the socket lives).
std::set<unsigned long> open_socket_ids();

// Shuts down, both ways, every connected TCP socket of this process (IPv4
// or IPv6) whose identity is not among known; the descriptors stay open for
// their owners to close. Returns how many were shut down.
int shut_down_connections_not_in(const std::set<unsigned long>& known);

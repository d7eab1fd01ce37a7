#pragma once
// One HTTP GET that waits for its answer, for the update check.
//
// The request always goes to the server (no cache is read or written, and
// the request asks proxies not to answer from theirs), through the proxy the
// system is configured with, with the given User-Agent header. Of the answer
// only the first max_bytes are kept: the reading goes on until that many
// have arrived or the answer ends, and the rest is never read.
//
// The call returns when the answer is in, or fails after timeout_ms counted
// from the start, whatever the server does meanwhile (also one that sends
// header lines without end: the connection is ended underneath the network
// thread, so that nothing waits for it). While it waits, events
// are handled (windows repaint, a loopback server in the same thread gets
// its turn); the caller disables whatever must not start meanwhile.
//
// Failures, in the classes the update check reports:
// - cannot_connect: the address is not a valid http or https address, no
//   connection or no answer came (refused, unknown host, proxy or TLS
//   failure), or the time-out struck;
// - cannot_read: the server answered, but with an error status (not 2xx
//   after redirects), or the answer broke off before its end;
// - empty_answer: the server answered with success and no bytes.

#include <QByteArray>
#include <QUrl>

enum class t_http_get_failure { none, cannot_connect, cannot_read, empty_answer };

struct t_http_get_options {
    QByteArray user_agent;
    qsizetype max_bytes = 512;
    int timeout_ms = 10000;
};

struct t_http_get_result {
    t_http_get_failure failure = t_http_get_failure::none;
    // The first bytes of the answer; empty on failure.
    QByteArray bytes;
};

t_http_get_result http_get_first_bytes(const QUrl& url, const t_http_get_options& options);

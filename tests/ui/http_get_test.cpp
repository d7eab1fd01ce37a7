/*
 * Tests http_get_first_bytes against servers on the loopback address. A successful answer yields
 * at most its first 512 bytes, and anything else yields a single failure class within the time-out
 * set in the options. A scripted loopback server plays whole, split, empty, error and broken-off
 * answers through a parameterised suite, and other tests cover the user agent, cache headers,
 * time-outs and bad addresses. A raw-socket server in its own thread streams header lines without
 * end, to show that the time-out also bounds the header phase. Each test makes a
 * t_no_proxy_for_loopback before its first request.
 */
#include "ui/http_get.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <atomic>
#include <cerrno>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "../case_names.h"
#include "loopback_http_server.h"

// Found by argument lookup, so it stays beside the enum's namespace.
void PrintTo(t_http_get_failure failure, std::ostream* os)
{
    // Indexed by the enum's value, so the names must stay in its order: none, cannot_connect,
    // cannot_read, empty_answer.
    static const char* const names[] = {"none", "cannot_connect", "cannot_read", "empty_answer"};
    *os << names[int(failure)];
}

namespace {

// Fills count bytes by cycling through a to z, so the first 512 bytes of bytes_of(600) equal
// bytes_of(512).
QByteArray bytes_of(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += char('a' + i % 26);
    return bytes;
}

// AsksTheServerItselfWithTheUserAgent checks that the server receives this user agent.
t_http_get_options options_with_timeout(int timeout_ms)
{
    t_http_get_options options;
    options.user_agent = "Kerfwise";
    options.timeout_ms = timeout_ms;
    return options;
}

// One answer case: a name, a script that sets the server's answer before the request, the expected
// failure class and the expected bytes.
struct answer_case {
    const char* what;
    std::function<void(t_loopback_http_server&)> script;
    t_http_get_failure failure;
    QByteArray bytes;
};

// gtest prints a case by its name alone.
void PrintTo(const answer_case& c, std::ostream* os)
{
    *os << c.what;
}

class HttpGetAnswer : public ::testing::TestWithParam<answer_case> {};

TEST_P(HttpGetAnswer, GivesTheFirstBytesOrTheFailureClass)
{
    t_no_proxy_for_loopback no_proxy;
    t_loopback_http_server server;
    GetParam().script(server);
    const t_http_get_result result =
        http_get_first_bytes(QUrl(server.address() + "kwf5_version.txt"), options_with_timeout(5000));
    EXPECT_EQ(result.failure, GetParam().failure);
    EXPECT_EQ(result.bytes, GetParam().bytes);
    // A single request, so no case retries after a failure.
    EXPECT_EQ(server.requests().size(), 1);
}

// The cases cover the 512-byte cap (600 bytes keep 512, whether sent at once or as 300 and 300
// with a pause), an empty body giving empty_answer, and 404 and 500 giving cannot_read with no
// bytes even for a 600-byte page. An answer broken off after "5.18" also gives cannot_read.
INSTANTIATE_TEST_SUITE_P(
    Loopback, HttpGetAnswer,
    ::testing::Values(
        answer_case{"short answer", [](auto& s) { s.answer_with("5.18.22.0\r\n"); }, t_http_get_failure::none,
                    "5.18.22.0\r\n"},
        answer_case{"exactly 512 bytes", [](auto& s) { s.answer_with(bytes_of(512)); }, t_http_get_failure::none,
                    bytes_of(512)},
        answer_case{"600 bytes keep the first 512", [](auto& s) { s.answer_with(bytes_of(600)); },
                    t_http_get_failure::none, bytes_of(512)},
        // The answer is gathered over several network reads, not cut at
        // the first one.
        answer_case{"answer in pieces",
                    [](auto& s) { s.answer_in_pieces({"5.1", "8.2", "2.0"}, 30); }, t_http_get_failure::none,
                    "5.18.22.0"},
        answer_case{"600 bytes in pieces keep the first 512",
                    [](auto& s) { s.answer_in_pieces({bytes_of(300), bytes_of(600).mid(300)}, 30); },
                    t_http_get_failure::none, bytes_of(512)},
        answer_case{"empty answer", [](auto& s) { s.answer_with(""); }, t_http_get_failure::empty_answer, ""},
        answer_case{"not found", [](auto& s) { s.answer_with("<html>Not found</html>", 404); },
                    t_http_get_failure::cannot_read, ""},
        answer_case{"server error with a long page", [](auto& s) { s.answer_with(bytes_of(600), 500); },
                    t_http_get_failure::cannot_read, ""},
        answer_case{"answer broken off", [](auto& s) { s.break_off("5.18", 40); }, t_http_get_failure::cannot_read,
                    ""}),
    described_case_name<answer_case>);

TEST(HttpGet, AsksTheServerItselfWithTheUserAgent)
{
    t_no_proxy_for_loopback no_proxy;
    t_loopback_http_server server;
    server.answer_with("5.18.22.0");
    for (int i = 0; i < 2; ++i)
        http_get_first_bytes(QUrl(server.address() + "kwf5_version.txt"), options_with_timeout(5000));
    // Both requests reached the server: nothing answered from a cache.
    ASSERT_EQ(server.requests().size(), 2);
    // The request line and headers are read from the last request the server received.
    EXPECT_TRUE(server.requests().back().startsWith("GET /kwf5_version.txt HTTP/1.1\r\n"));
    EXPECT_EQ(server.last_header("User-Agent"), "Kerfwise");
    EXPECT_EQ(server.last_header("Cache-Control"), "no-cache");
    EXPECT_EQ(server.last_header("Pragma"), "no-cache");
}

TEST(HttpGet, NothingListeningCannotConnect)
{
    t_no_proxy_for_loopback no_proxy;
    // A port with nothing listening gives cannot_connect and no bytes.
    const t_http_get_result result = http_get_first_bytes(
        QUrl(t_loopback_http_server::unused_address() + "kwf5_version.txt"), options_with_timeout(5000));
    EXPECT_EQ(result.failure, t_http_get_failure::cannot_connect);
    EXPECT_TRUE(result.bytes.isEmpty());
}

TEST(HttpGet, ServerThatNeverAnswersEndsAtTheTimeOut)
{
    t_no_proxy_for_loopback no_proxy;
    t_loopback_http_server server;
    // The server records the request but never answers, so only the 300 ms time-out ends the wait,
    // and it counts as cannot_connect.
    server.never_answer();
    QElapsedTimer clock;
    clock.start();
    const t_http_get_result result =
        http_get_first_bytes(QUrl(server.address() + "kwf5_version.txt"), options_with_timeout(300));
    EXPECT_EQ(result.failure, t_http_get_failure::cannot_connect);
    EXPECT_EQ(server.requests().size(), 1);
    // Well before any time-out of the system's own.
    EXPECT_LT(clock.elapsed(), 20000);
}

TEST(HttpGet, StalledAnswerEndsAtTheTimeOut)
{
    t_no_proxy_for_loopback no_proxy;
    t_loopback_http_server server;
    // The second piece would come only after a pause of 60000. The 300 ms time-out ends the
    // request as cannot_connect and drops any piece already received.
    server.answer_in_pieces({"5.18", ".22.0"}, 60000);
    const t_http_get_result result =
        http_get_first_bytes(QUrl(server.address() + "kwf5_version.txt"), options_with_timeout(300));
    EXPECT_EQ(result.failure, t_http_get_failure::cannot_connect);
    EXPECT_TRUE(result.bytes.isEmpty());
}

// A server on 127.0.0.1 in a thread of its own that starts an answer and
// then sends header lines for as long as anyone reads them, as fast as
// they are read: it never waits for the code under test.
class t_endless_header_server {
public:
    // The value-initialised address has port 0, so the system picks a free port, which getsockname
    // reads back. The serving thread starts last, once the listener is ready.
    t_endless_header_server()
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listener_, 4) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("the loopback server cannot listen");
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }

    // stop_ is set before the join. The 20 ms poll steps in ready see it soon, so the thread ends
    // after at most one step and a send.
    ~t_endless_header_server()
    {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }

    // Copying is deleted because the thread holds this object's pointer.
    t_endless_header_server(const t_endless_header_server&) = delete;
    t_endless_header_server& operator=(const t_endless_header_server&) = delete;

    QString address() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port_); }
    long lines_sent() const { return lines_sent_; }

private:
    // Waits for the descriptor in short steps, so that stop_ is seen soon.
    bool ready(int fd, short events) const
    {
        // Polls in 20 ms steps and retries on EINTR. Another error or a stop gives false, and so
        // does a ready result without the wanted event, such as POLLHUP alone.
        pollfd wanted{fd, events, 0};
        while (!stop_) {
            const int n = ::poll(&wanted, 1, 20);
            if (n > 0)
                return (wanted.revents & events) != 0;
            if (n < 0 && errno != EINTR)
                return false;
        }
        return false;
    }

    bool send_all(int fd, const std::string& bytes)
    {
        // Non-blocking sends resume at the offset sent so far, and EAGAIN or EINTR wait for the
        // socket again. MSG_NOSIGNAL makes a closed peer an error return instead of a SIGPIPE.
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            if (!ready(fd, POLLOUT))
                return false;
            const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && errno != EAGAIN && errno != EINTR)
                return false;
            if (n > 0)
                sent += static_cast<std::size_t>(n);
        }
        return true;
    }

    void serve()
    {
        // Serves one client at a time and floods it until a send fails, which happens once the
        // client goes away or stop_ is set. It then closes the client and waits for the next one.
        while (ready(listener_, POLLIN)) {
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            bool open = send_all(client, "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n");
            for (long i = 0; open; ++i) {
                // Every line is a distinct header, "X-Filler-0: " then 60 letters then CRLF, 74
                // bytes for i = 0. No blank line ever ends the header block.
                open = send_all(client, "X-Filler-" + std::to_string(i) + ": " + std::string(60, 'a') + "\r\n");
                // Counts only the lines sent in full.
                lines_sent_ += open ? 1 : 0;
            }
            ::close(client);
        }
    }

    int listener_ = -1;
    quint16 port_ = 0;
    // Both atomics are shared between the test thread and the serving thread.
    std::atomic<bool> stop_{false};
    std::atomic<long> lines_sent_{0};
    std::thread thread_;
};

TEST(HttpGet, EndlessHeaderLinesEndAtTheTimeOut)
{
    t_no_proxy_for_loopback no_proxy;
    t_endless_header_server server;
    constexpr int timeout_ms = 1000;
    QElapsedTimer clock;
    clock.start();
    const t_http_get_result result =
        http_get_first_bytes(QUrl(server.address() + "kwf5_version.txt"), options_with_timeout(timeout_ms));
    const qint64 elapsed = clock.elapsed();
    // A time-out while headers are still arriving counts as cannot_connect, like the other
    // time-outs.
    EXPECT_EQ(result.failure, t_http_get_failure::cannot_connect);
    EXPECT_TRUE(result.bytes.isEmpty());
    // The headers did flow all along: it was the time-out that ended it.
    EXPECT_GT(server.lines_sent(), 100);
    // The whole request, headers included, ends at the time-out, with room
    // for a loaded machine but not for a second wait after it.
    EXPECT_LT(elapsed, timeout_ms + 2500);
}

TEST(HttpGet, AddressesThatAreNotWebAddressesCannotConnect)
{
    // An empty string, text with no scheme, a file address and an http address with no host each
    // give cannot_connect.
    for (const char* address : {"", "not an address", "file:///etc/hostname", "http:///kwf5_version.txt"}) {
        const t_http_get_result result = http_get_first_bytes(QUrl(address), options_with_timeout(5000));
        EXPECT_EQ(result.failure, t_http_get_failure::cannot_connect) << address;
    }
}

}  // namespace

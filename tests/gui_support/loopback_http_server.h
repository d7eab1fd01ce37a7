#pragma once
// A small HTTP server on 127.0.0.1 for tests of requests that the program
// makes itself. It runs in the test's own thread: it gets its turn while the
// code under test waits in an event loop. Each request is answered as the
// test scripted it, and its head is kept for the test to look at.
//
//   t_loopback_http_server server;
//   server.answer_with("5.18.22.0");
//   get(server.address() + "kwf5_version.txt");

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTcpServer>
#include <functional>

class QTcpSocket;

class t_loopback_http_server {
public:
    t_loopback_http_server();
    ~t_loopback_http_server();
    t_loopback_http_server(const t_loopback_http_server&) = delete;
    t_loopback_http_server& operator=(const t_loopback_http_server&) = delete;

    // "http://127.0.0.1:<port>/".
    QString address() const;

    // The answer to every request: the status and the body, sent in pieces
    // gap_ms apart when there is more than one.
    void answer_with(const QByteArray& body, int status = 200);
    void answer_in_pieces(const QList<QByteArray>& pieces, int gap_ms);
    // Takes the request and sends nothing, keeping the connection open.
    void never_answer();
    // Announces announced_length bytes, sends only the given ones and
    // closes the connection.
    void break_off(const QByteArray& sent, int announced_length);

    // Runs when a request has arrived, before it is answered.
    std::function<void()> on_request;
    // The head of every request so far (request line and header lines).
    const QList<QByteArray>& requests() const { return requests_; }
    // The value of a header of the last request, empty when missing.
    QByteArray last_header(const QByteArray& name) const;

    // An address where nothing listens.
    static QString unused_address();

private:
    enum class mode { answer, never_answer, break_off };

    void take_connection();
    void answer(QTcpSocket* socket);

    QTcpServer server_;
    mode mode_ = mode::answer;
    int status_ = 200;
    QList<QByteArray> pieces_;
    int gap_ms_ = 0;
    int announced_length_ = 0;
    QList<QByteArray> requests_;
};

// Keeps requests to the loopback server away from a proxy that the
// environment may name, for the life of the object.
class t_no_proxy_for_loopback {
public:
    t_no_proxy_for_loopback();
    ~t_no_proxy_for_loopback();
    t_no_proxy_for_loopback(const t_no_proxy_for_loopback&) = delete;
    t_no_proxy_for_loopback& operator=(const t_no_proxy_for_loopback&) = delete;

private:
    bool had_value_;
    QByteArray old_value_;
};
